// The simulated desktop of tests and tools: a screen, a cursor kept on it, a key-state model with
// the press latches, top-level windows, an event log with times, and recording boards that keep
// the strokes drawn on them.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/input/key_state_model.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/window_system.h"
#include "sim/sim_dialogs.h"

namespace zembrin {

enum class EventSource { Program, User };

enum class EventKind { Move, LeftDown, LeftUp, RightDown, RightUp, KeyDown, KeyUp };

struct SimEvent {
  std::int64_t time;
  EventSource source;
  EventKind kind;
  int x;  // the cursor after a move, or where a button event acted
  int y;
  int vk;  // key events only
};

struct Stroke {
  std::vector<ScreenPoint> points;  // one point: a dot
};

// A board window that draws while the left button is held over it and undoes its last stroke
// on Ctrl+Z while it is the foreground window.
class RecordingBoard {
 public:
  WindowId id = 0;
  std::vector<Stroke> strokes;
  int undo_count = 0;
};

// The program's own windows appear in the window list too: the simulated desktop is also the
// window system of the forms.
class SimDesktop : public Desktop, public WindowSystem, public ScreenCapture {
 public:
  explicit SimDesktop(const TimerHost& clock, ScreenRect screen = {0, 0, 1920, 1080});

  // The whole platform on this desktop: its windows, its scripted dialogs and its capture, with
  // the timers of `timers`.
  Platform PlatformWith(TimerHost& timers) { return {*this, timers, *this, dialogs, *this}; }
  SimDialogs dialogs;

  // Desktop
  void SetCursorPos(int x, int y) override;
  bool GetCursorPos(ScreenPoint& point) override;
  void LeftButtonDown() override;
  void LeftButtonUp() override;
  std::int16_t GetAsyncKeyState(int vk) override;
  std::int16_t GetKeyState(int vk) override;
  bool AnyKeyDownOrPressed() override;
  bool AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) override;
  // How often the program has asked for each code's asynchronous state.
  std::array<int, 256> async_queries{};
  void KeyDown(int vk) override;
  void KeyUp(int vk) override;
  void ReleaseHeld() override;
  std::vector<WindowId> TopLevelWindows() override;
  std::string WindowTitle(WindowId window) override;
  bool WindowExists(WindowId window) override;
  bool WindowEnabled(WindowId window) override;
  WindowId ForegroundWindow() override { return foreground_; }
  void ActivateWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void MaximizeWindow(WindowId window) override;
  bool ClientUnderCursor(WindowId window) override;
  bool KeyboardGrabbedByAnother() override { return keyboard_grabbed_; }
  void SetBoardWindow(WindowId window) override { board_ = window; }
  ScreenRect Screen() override { return primary_.width > 0 ? primary_ : screen_; }
  ScreenRect WholeScreen() override { return screen_; }
  // Makes part of the screen the primary monitor (the screen stays what the cursor can reach).
  void SetPrimaryMonitor(ScreenRect monitor) { primary_ = monitor; }
  void ActivateUsLayout() override { ++layout_activations; }
  // ScreenCapture. The colour key changes nothing on the simulated screen (the form model keeps
  // its own). A capture is a picture named by its area; the clipboard keeps the key of the last
  // picture put on it ("" when it is empty).
  void MakeColorKeyTransparent(WindowId window, std::uint32_t key) override {
    (void)window;
    (void)key;
  }
  bool CaptureArea(const ScreenRect& area, Picture* picture) override;
  void ClearClipboard() override { clipboard.clear(); }
  void SetClipboardPicture(const Picture& picture) override;
  std::string clipboard;

  // WindowSystem: an opened form gets a window at the front, which takes the focus. A topmost
  // form stays above every window that is not.
  WindowId FormOpened(Form& form) override;
  void FormClosed(Form& form) override;
  void FormChanged(Form& form) override;
  // The simulated screen's font: every character of a caption is 8 pixels wide, whatever its size.
  int CaptionWidth(const Form& form, const Label& label) override;
  static constexpr int kCharacterTwips = 8 * kTwipsPerPixel;
  bool IsOwnDialog(WindowId window) override { return own_dialogs_.count(window) > 0; }

  // What the user does.
  void UserMove(int x, int y);
  void UserKeyDown(int vk);
  void UserKeyUp(int vk);
  void UserTap(int vk) {
    UserKeyDown(vk);
    UserKeyUp(vk);
  }
  void UserLeftDown();
  void UserLeftUp();
  void UserRightDown();
  void UserRightUp();
  // Another program holds the keyboard grabbed (a menu, a password prompt) until called again
  // with false: every key, the user's and the program's, goes to it, and none counts.
  void GrabKeyboardByAnother(bool grabbed);
  // Another program holds the pointer grabbed (an open menu or drop-down list) until called again
  // with false: a press goes to it wherever the cursor stands, and no board draws.
  void GrabPointerByAnother(bool grabbed) { pointer_grabbed_ = grabbed; }
  // The frame the simulated window manager puts around every form's window that has one (not a
  // borderless or see-through one), in pixels: none unless set. A framed window stands as on the
  // real desktop: its frame's top edge at its form's top and its right edge at its form's right
  // edge, or centred where its form centres it, the form's size inside; the title bar is the top.
  struct FrameEdges {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  void SetFormFrame(FrameEdges frame) { form_frame_ = frame; }
  // The user drags a form's window by its frame: its outer corner goes to (left, top). It stays
  // there until its form is given another place.
  void UserMoveWindow(WindowId window, int left, int top);
  // Makes the cursor query fail until called again with false.
  void FailCursorQueries(bool fail) { fail_cursor_queries_ = fail; }
  // A window manager that takes the pointer at each press of the program's on a window and lets
  // it go `ms` later, as one that focuses a window on a click holds the pointer frozen until it
  // has handled the press (0: none, the default). Meanwhile the pointer stays where it was
  // pressed, and what the program sends it waits: at the first query or event after the end of
  // the hold, its moves and button events happen in order, the moves before each button event
  // merged into the last of them, as a server keeps the motion of a frozen pointer.
  void HoldPointerAfterPresses(int ms) { hold_after_press_ = ms; }
  // The program's next press of `vk` goes down and then fails (TickFailure), as a step that
  // breaks off half-way.
  void FailProgramKeyDown(int vk) { fail_key_down_ = vk; }

  // Windows. A new window comes to the front and becomes the foreground window.
  WindowId AddWindow(const std::string& title, ScreenRect rect, bool enabled = true);
  void RemoveWindow(WindowId window);
  // A message box or file dialog of the program: a window of its own that shows no form. It
  // stays the program's after it is removed.
  WindowId AddOwnDialog(const std::string& title, ScreenRect rect) {
    const WindowId id = AddWindow(title, rect);
    own_dialogs_.insert(id);
    return id;
  }
  // No window is the foreground window, as when the window manager gives the focus to none.
  void ClearForeground() { foreground_ = 0; }
  void SetWindowTitle(WindowId window, const std::string& title);
  // Gives the window a window manager's title bar: its top `height` pixels are not its client
  // area.
  void SetTitleBar(WindowId window, int height);
  // An override-redirect window (a notification, a menu): above every window, never listed,
  // never focused.
  WindowId AddPopup(ScreenRect rect);
  void RemovePopup(WindowId popup);
  bool IsMaximized(WindowId window) const;
  RecordingBoard& AddBoard(const std::string& title, ScreenRect rect);
  RecordingBoard& Board(std::size_t i = 0) { return *boards_.at(i); }

  ScreenPoint Cursor() const { return cursor_; }
  // Whether the key is down, whoever pressed it (what a window receiving it would see).
  bool IsDown(int vk) const;

  // The log, and the log as a transcript: "M98,195 D M100,193 U K+162 K-162"; with times each
  // token is prefixed with its time and a colon ("50:M98,195").
  const std::vector<SimEvent>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  std::string Transcript(EventSource source = EventSource::Program, bool times = false) const;

  int layout_activations = 0;

 private:
  struct Window {
    WindowId id;
    std::string title;
    bool enabled;
    ScreenRect rect;
    bool maximized = false;
    int title_bar = 0;
    bool topmost = false;
    // A form's window: its form, the place it was last given (twips), and where the user put its
    // frame's corner since (pixels).
    Form* form = nullptr;
    ScreenPoint given{};
    std::optional<ScreenPoint> moved = std::nullopt;
  };
  // Places a form's window as the form gives and the user moved it, and tells the form.
  void PlaceForm(Window& w);
  FrameEdges form_frame_;
  // Puts the window at the front of its layer: topmost windows stay above all others.
  void Restack(WindowId window);

  void KeyEvent(EventSource source, int vk, bool down);
  void Press(EventSource source, int vk);
  void Release(int vk);
  void Record(EventSource source, EventKind kind, int vk = 0);
  void MoveTo(EventSource source, int x, int y);
  void ButtonDown(EventSource source);
  void ButtonUp(EventSource source);
  // The program's moves and button events while the window manager holds the pointer.
  struct HeldPointerEvent {
    EventKind kind;  // Move, LeftDown or LeftUp
    int x = 0, y = 0;
  };
  // Carries out what waited for the pointer, once the hold has ended.
  void LetPointerGoIfDue();
  // The press that just went down on a window starts a hold, where the window manager takes one.
  void HoldPointerAfterPress();
  bool PointerHeld() const { return pointer_held_until_ >= 0; }
  Window* Find(WindowId window);
  const Window* Find(WindowId window) const;
  // The window whose client area is under the cursor with nothing above it there; 0 on a
  // pop-up, a title bar or no window, and while another program holds the pointer.
  WindowId ClientAtCursor() const;
  RecordingBoard* BoardOf(WindowId window);

  const TimerHost& clock_;
  ScreenRect screen_;
  ScreenRect primary_;
  ScreenPoint cursor_;
  bool fail_cursor_queries_ = false;
  int hold_after_press_ = 0;
  std::int64_t pointer_held_until_ = -1;  // -1: the pointer is free
  std::vector<HeldPointerEvent> held_pointer_events_;
  bool keyboard_grabbed_ = false;
  bool pointer_grabbed_ = false;
  int fail_key_down_ = 0;
  // The keys as the program's queries see them; each event gets the next number.
  KeyStateModel keys_;
  std::uint64_t serial_ = 0;
  WindowId board_ = 0;
  std::array<bool, 256> held_by_program_{};  // pressed by the program and not released since
  std::vector<Window> windows_;              // front to back
  std::set<WindowId> own_dialogs_;
  std::vector<Window> popups_;  // above all windows, front to back
  WindowId foreground_ = 0;
  WindowId next_id_ = 0x100;
  std::vector<std::unique_ptr<RecordingBoard>> boards_;
  RecordingBoard* drawing_on_ = nullptr;  // the board of the stroke being drawn
  std::vector<SimEvent> log_;
};

}  // namespace zembrin
