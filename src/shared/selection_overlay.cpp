#include "shared/selection_overlay.h"

namespace zembrin {

namespace {
constexpr std::uint32_t kSeeThroughRed = Rgb(255, 0, 0);
constexpr int kFrameInset = 5;  // twips
}  // namespace

Form2::Form2(ScreenCapture& capture) : Form("Form2"), capture_(capture) {
  SetBackColor(kSeeThroughRed);
  ResetControls();
  AddControl(Shape1, "Shape1");
}

void Form2::ResetControls() {
  Shape1 = Shape();
  Shape1.BorderColor = Rgb(128, 128, 128);
  Shape1.Dotted = true;
  ColorKey.reset();
}

void Form2::SetWidth(int twips) {
  Form::SetWidth(twips);
  OnResize();
}

void Form2::SetHeight(int twips) {
  Form::SetHeight(twips);
  OnResize();
}

void MakeColorKeyTransparent(ScreenCapture& capture, Form& window, std::uint32_t key) {
  capture.MakeColorKeyTransparent(window.Handle(), key);
}

void Form2::OnLoad() {
  MakeTopmost(*this);
  ColorKey = kSeeThroughRed;
  MakeColorKeyTransparent(capture_, *this, kSeeThroughRed);
}

void Form2::OnResize() {
  // A frame narrower or lower than nothing cannot be: that step is skipped, and the frame keeps
  // its previous size.
  if (Width() - 2 * kFrameInset >= 0) Shape1.Width = Width() - 2 * kFrameInset;
  if (Height() - 2 * kFrameInset >= 0) Shape1.Height = Height() - 2 * kFrameInset;
  Shape1.Left = kFrameInset;
  Shape1.Top = kFrameInset;
}

}  // namespace zembrin
