// The selection overlay: a borderless window with a red background, red made see-through, so that
// only its dotted grey rectangle Shape1 shows while the right button frames symbols on the board.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/screen_capture.h"
#include "platform/toolkit/form.h"

namespace zembrin {

// Every pixel of the window in the key colour (0x00BBGGRR) becomes see-through.
void MakeColorKeyTransparent(ScreenCapture& capture, Form& window, std::uint32_t key);

class Form2 : public Form {
 public:
  explicit Form2(ScreenCapture& capture);

  // The colour that is see-through on this window, from its load on.
  std::optional<std::uint32_t> ColorKey;

  // The dotted grey frame, in twips from the window's top-left corner.
  Shape Shape1;

  // The size setters of the overlay run its resize steps, as a window does when its size changes.
  void SetWidth(int twips);
  void SetHeight(int twips);
  // A click on the overlay closes it.
  void Click() override { Close(); }

 protected:
  void OnLoad() override;
  void OnResize() override;
  void ResetControls() override;

 private:
  ScreenCapture& capture_;
};

}  // namespace zembrin
