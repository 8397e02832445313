// What only the real windows can do: the see-through colour key of the program's own windows,
// the picture of a screen area and the clipboard.
#pragma once

#include "platform/screen_capture.h"

namespace zembrin {

class QtWindowSystem;

class QtScreenCapture : public ScreenCapture {
 public:
  explicit QtScreenCapture(QtWindowSystem& windows) : windows_(windows) {}

  void MakeColorKeyTransparent(WindowId window, std::uint32_t key) override;
  // The screen as it shows now; a see-through window that frames the area shows nothing inside
  // it, so the picture holds what lies beneath.
  bool CaptureArea(const ScreenRect& area, Picture* picture) override;
  void ClearClipboard() override;
  void SetClipboardPicture(const Picture& picture) override;

 private:
  QtWindowSystem& windows_;
};

}  // namespace zembrin
