// How wide a caption shows: a label that sizes itself to its caption takes the width its window
// paints the caption in, with the window's own font and rendering.
#pragma once

namespace zembrin {

class Form;
class Label;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width in twips of the label's caption on one line, blanks included, as the window of
  // `form` paints it in the label's font.
  virtual int CaptionWidth(const Form& form, const Label& label) = 0;
};

}  // namespace zembrin
