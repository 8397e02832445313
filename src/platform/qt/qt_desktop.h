// The real desktop as the program sees it: the X11 desktop for the cursor, keys and windows, with
// what only the real windows can do: the see-through colour key of the program's own windows, the
// picture of a screen area and the clipboard.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

class QtWindowSystem;

class QtDesktop : public Desktop {
 public:
  QtDesktop(Desktop& base, QtWindowSystem& windows) : base_(base), windows_(windows) {}

  void SetCursorPos(int x, int y) override { base_.SetCursorPos(x, y); }
  bool GetCursorPos(ScreenPoint& point) override { return base_.GetCursorPos(point); }
  void LeftButtonDown() override { base_.LeftButtonDown(); }
  void LeftButtonUp() override { base_.LeftButtonUp(); }
  std::int16_t GetAsyncKeyState(int vk) override { return base_.GetAsyncKeyState(vk); }
  std::int16_t GetKeyState(int vk) override { return base_.GetKeyState(vk); }
  void KeyDown(int vk) override { base_.KeyDown(vk); }
  void KeyUp(int vk) override { base_.KeyUp(vk); }
  void ReleaseHeld() override { base_.ReleaseHeld(); }
  std::vector<WindowId> TopLevelWindows() override { return base_.TopLevelWindows(); }
  std::string WindowTitle(WindowId window) override { return base_.WindowTitle(window); }
  bool WindowExists(WindowId window) override { return base_.WindowExists(window); }
  bool WindowEnabled(WindowId window) override { return base_.WindowEnabled(window); }
  WindowId ForegroundWindow() override { return base_.ForegroundWindow(); }
  void ActivateWindow(WindowId window) override { base_.ActivateWindow(window); }
  void RaiseWindow(WindowId window) override { base_.RaiseWindow(window); }
  void MaximizeWindow(WindowId window) override { base_.MaximizeWindow(window); }
  ScreenRect Screen() override { return base_.Screen(); }
  ScreenRect WholeScreen() override { return base_.WholeScreen(); }
  void ActivateUsLayout() override { base_.ActivateUsLayout(); }

  void MakeColorKeyTransparent(WindowId window, std::uint32_t key) override;
  // The screen as it shows now; a see-through window that frames the area shows nothing inside
  // it, so the picture holds what lies beneath.
  bool CaptureArea(const ScreenRect& area, Picture* picture) override;
  void ClearClipboard() override;
  void SetClipboardPicture(const Picture& picture) override;

 private:
  Desktop& base_;
  QtWindowSystem& windows_;
};

}  // namespace zembrin
