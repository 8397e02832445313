// What only the real windows can do for the program: make the key colour of one of its own
// windows see-through, take a picture of a screen area, and put a picture on the clipboard.
#pragma once

#include <cstdint>

#include "platform/desktop.h"

namespace zembrin {

struct Picture;

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // Makes every pixel of one of the program's own windows (by the handle its form reports) in
  // the key colour (0x00BBGGRR) see-through.
  virtual void MakeColorKeyTransparent(WindowId window, std::uint32_t key) = 0;
  // A picture of the screen area as it shows now; false when none could be taken.
  virtual bool CaptureArea(const ScreenRect& area, Picture* picture) = 0;
  virtual void ClearClipboard() = 0;
  virtual void SetClipboardPicture(const Picture& picture) = 0;
};

}  // namespace zembrin
