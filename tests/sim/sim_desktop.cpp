/*
 * Simulates the desktop the program runs on: stacked windows, one cursor, the key state, and
 * boards that record strokes. Input from the program and from the user goes through the same
 * steps, KeyEvent, MoveTo, ButtonDown and ButtonUp, which tell the two apart by source and log
 * each event at the clock's time. The program's pointer calls can be held back after a press and
 * are then carried out in order once the clock reaches the end of the hold. The stacking order
 * decides what a click hits, while the foreground window, kept separately, decides where keys go.
 */
#include "sim/sim_desktop.h"

#include <algorithm>
#include <sstream>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/form.h"

namespace zembrin {

namespace {

// A generic modifier sent as a key event acts as its left key.
int SpecificOf(int vk) {
  // KeyEvent maps presses and releases alike, so a press of generic Control is ended by a release
  // of either the generic or the left code.
  switch (vk) {
    case vk::kShift:
      return vk::kLShift;
    case vk::kControl:
      return vk::kLControl;
    case vk::kMenu:
      return vk::kLMenu;
    default:
      return vk;
  }
}

// Keeps the low eight bits, so 256 would share the slot of 0; GetAsyncKeyState refuses such codes
// before it gets here.
std::size_t Slot(int vk) { return static_cast<std::size_t>(vk & 0xFF); }

// The model's slot of a code: the mouse buttons follow the keyboard's codes, as on X11.
std::size_t ModelSlot(int vk) {
  // Press, Release and IsDown all have to use this mapping, or a button pressed in one slot would
  // be looked up in another.
  if (vk == vk::kLButton || vk == vk::kRButton || vk == vk::kMButton) {
    return KeyStateModel::kButtonBase + static_cast<std::size_t>(vk);
  }
  return Slot(vk);
}

}  // namespace

SimDesktop::SimDesktop(const TimerHost& clock, ScreenRect screen) : clock_(clock), screen_(screen) {
  cursor_ = {screen.left + screen.width / 2, screen.top + screen.height / 2};
  // The rule keeps a pointer to this desktop, so the desktop must stay at its address as long as
  // the key model may call it.
  keys_.SetFocusRule([this](WindowId window) {
    // Once the board is named, keys typed into another program's window are typed there.
    if (window == 0 || board_ == 0 || window == board_ || own_dialogs_.count(window) > 0) {
      return KeyStateModel::FocusKind::kReadsKeys;
    }
    // Of the remaining windows only the program's own forms read keys; a window already removed
    // counts as elsewhere.
    const Window* w = Find(window);
    return w != nullptr && w->form != nullptr ? KeyStateModel::FocusKind::kReadsKeys
                                              : KeyStateModel::FocusKind::kElsewhere;
  });
}

void SimDesktop::SetCursorPos(int x, int y) {
  // Events whose hold has run out go first, or this move would overtake them.
  LetPointerGoIfDue();
  if (PointerHeld()) {
    // Moves one after another wait as one: the last.
    if (!held_pointer_events_.empty() && held_pointer_events_.back().kind == EventKind::Move) {
      // Moves to 10,10 and then 20,20 leave only 20,20 waiting. A press between them ends the
      // merging, so it still happens at the right place.
      held_pointer_events_.back() = {EventKind::Move, x, y};
    } else {
      held_pointer_events_.push_back({EventKind::Move, x, y});
    }
    return;
  }
  MoveTo(EventSource::Program, x, y);
}

bool SimDesktop::GetCursorPos(ScreenPoint& point) {
  LetPointerGoIfDue();
  if (fail_cursor_queries_) return false;
  // During a hold this is where the cursor stands, not where the waiting moves will take it.
  point = cursor_;
  return true;
}

void SimDesktop::LeftButtonDown() {
  LetPointerGoIfDue();
  if (PointerHeld()) {
    held_pointer_events_.push_back({EventKind::LeftDown});
    return;
  }
  ButtonDown(EventSource::Program);
  // The hold starts after the press has acted, so the press itself is never delayed by it.
  HoldPointerAfterPress();
}

void SimDesktop::LeftButtonUp() {
  LetPointerGoIfDue();
  if (PointerHeld()) {
    held_pointer_events_.push_back({EventKind::LeftUp});
    return;
  }
  ButtonUp(EventSource::Program);
}

void SimDesktop::HoldPointerAfterPress() {
  // A press on a title bar, a popup or nothing at all starts no hold, and neither does one while
  // the pointer is grabbed.
  if (hold_after_press_ > 0 && ClientAtCursor() != 0) {
    pointer_held_until_ = clock_.Now() + hold_after_press_;
  }
}

void SimDesktop::LetPointerGoIfDue() {
  // The end of the hold is exclusive: a press at 1000 with a hold of 200 lets the pointer go at
  // exactly 1200.
  if (!PointerHeld() || clock_.Now() < pointer_held_until_) return;
  // Ended before the loop, which runs only while the pointer is free.
  pointer_held_until_ = -1;
  std::size_t i = 0;
  // A press carried out now may start a hold of its own, which keeps the rest waiting.
  for (; i < held_pointer_events_.size() && !PointerHeld(); ++i) {
    // The events are carried out directly, not through the public calls, which could put them back
    // in this same list.
    const HeldPointerEvent& e = held_pointer_events_[i];
    if (e.kind == EventKind::Move) {
      MoveTo(EventSource::Program, e.x, e.y);
    } else if (e.kind == EventKind::LeftDown) {
      ButtonDown(EventSource::Program);
      HoldPointerAfterPress();
    } else {
      ButtonUp(EventSource::Program);
    }
  }
  // Only the events carried out are removed. If a press, a release and a move wait and the press
  // starts a new hold, i is 1 and the other two stay.
  held_pointer_events_.erase(held_pointer_events_.begin(),
                             held_pointer_events_.begin() + static_cast<std::ptrdiff_t>(i));
}

std::int16_t SimDesktop::GetAsyncKeyState(int vk) {
  // Codes outside the table read as up and are not counted as queries.
  if (vk < 0 || vk > 255) return 0;
  ++async_queries[Slot(vk)];
  return keys_.AsyncState(vk);
}

bool SimDesktop::AnyKeyDownOrPressed() {
  return AnyKeyDownOrPressedAmong(std::bitset<256>().set());
}

bool SimDesktop::AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) {
  return keys_.AnyDownOrLatched(codes);
}

std::int16_t SimDesktop::GetKeyState(int vk) { return keys_.SyncState(vk); }

bool SimDesktop::IsDown(int vk) const {
  // A generic modifier is down while either of its sides is.
  if (vk == vk::kShift) return IsDown(vk::kLShift) || IsDown(vk::kRShift);
  if (vk == vk::kControl) return IsDown(vk::kLControl) || IsDown(vk::kRControl);
  if (vk == vk::kMenu) return IsDown(vk::kLMenu) || IsDown(vk::kRMenu);
  return vk >= 0 && vk <= 255 && keys_.SlotDown(ModelSlot(vk));
}

void SimDesktop::GrabKeyboardByAnother(bool grabbed) {
  // KeyEvent reads this: while it is set, Ctrl+Z is still pressed and logged, but no board undoes
  // anything.
  keyboard_grabbed_ = grabbed;
  // Taken as it comes, not set off by the key typed last.
  keys_.OtherEvent();
  if (grabbed) {
    keys_.KeyboardGrabBegan(true);
  } else {
    keys_.KeyboardGrabEnded();
  }
}

void SimDesktop::Press(EventSource source, int vk) {
  // The key typed where the focus is now.
  if (keys_.Focus() != foreground_) keys_.FocusMoved(foreground_);
  // One serial number names both the notice of the program's own press and the press itself. The
  // notice goes first, so the model knows the press as the program's when it comes.
  const std::uint64_t serial = ++serial_;
  // The program's own presses act on the windows but never show in the key state it queries:
  // they neither latch nor count as down. Their releases still end the key's down state.
  if (source == EventSource::Program) keys_.OwnPressSent(ModelSlot(vk), serial);
  keys_.Pressed(ModelSlot(vk), vk, serial);
}

void SimDesktop::Release(int vk) {
  keys_.Released(ModelSlot(vk), ++serial_);
  // Cleared whoever releases the key, so after a user's release ReleaseHeld does not release it
  // once more.
  held_by_program_[Slot(vk)] = false;
}

void SimDesktop::ReleaseHeld() {
  // The mouse button goes through ButtonUp, so that the stroke ends and a button event is logged,
  // not a key event. That also clears its mark, and the loop below passes over it.
  if (held_by_program_[vk::kLButton]) ButtonUp(EventSource::Program);
  for (int vk = 0; vk < 256; ++vk) {
    if (held_by_program_[Slot(vk)]) KeyEvent(EventSource::Program, vk, false);
  }
}

void SimDesktop::KeyDown(int vk) { KeyEvent(EventSource::Program, vk, true); }
void SimDesktop::KeyUp(int vk) { KeyEvent(EventSource::Program, vk, false); }
void SimDesktop::UserKeyDown(int vk) { KeyEvent(EventSource::User, vk, true); }
void SimDesktop::UserKeyUp(int vk) { KeyEvent(EventSource::User, vk, false); }

void SimDesktop::KeyEvent(EventSource source, int vk, bool down) {
  vk = SpecificOf(vk);
  if (!down) {
    // The state changes before the event is logged, and a release is accepted even if the key was
    // not down.
    Release(vk);
    Record(source, EventKind::KeyUp, vk);
    return;
  }
  bool ctrl = IsDown(vk::kControl);
  Press(source, vk);
  // Only the program's presses are remembered for ReleaseHeld; a key the user holds stays down.
  if (source == EventSource::Program) held_by_program_[Slot(vk)] = true;
  Record(source, EventKind::KeyDown, vk);
  // Keys go to the foreground window, unless another program holds the keyboard; a board there
  // undoes its last stroke on Ctrl+Z.
  if (vk == vk::kZ && ctrl && !keyboard_grabbed_) {
    if (RecordingBoard* board = BoardOf(foreground_)) {
      if (!board->strokes.empty()) board->strokes.pop_back();
      // Counts the request even if the board had no stroke left to remove.
      ++board->undo_count;
      // Undo in the middle of a stroke drops that stroke; the rest of the drag draws nothing.
      if (drawing_on_ == board) drawing_on_ = nullptr;
    }
  }
  // The failure comes after the press has taken effect: the key is down, logged and marked as
  // held, so ReleaseHeld can still let it go. Resetting the code first makes it fail only once.
  if (source == EventSource::Program && vk == fail_key_down_) {
    fail_key_down_ = 0;
    throw TickFailure("key press failed");
  }
}

void SimDesktop::UserMove(int x, int y) { MoveTo(EventSource::User, x, y); }
void SimDesktop::UserLeftDown() { ButtonDown(EventSource::User); }
void SimDesktop::UserLeftUp() { ButtonUp(EventSource::User); }

void SimDesktop::UserRightDown() {
  // The right button changes the key state and the log only; boards do not react to it.
  Press(EventSource::User, vk::kRButton);
  Record(EventSource::User, EventKind::RightDown);
}

void SimDesktop::UserRightUp() {
  Release(vk::kRButton);
  Record(EventSource::User, EventKind::RightUp);
}

void SimDesktop::MoveTo(EventSource source, int x, int y) {
  // The last reachable column of a screen 1920 wide starting at 0 is 1919; positions beyond an
  // edge stop on it.
  x = std::clamp(x, screen_.left, screen_.left + screen_.width - 1);
  y = std::clamp(y, screen_.top, screen_.top + screen_.height - 1);
  cursor_ = {x, y};
  Record(source, EventKind::Move);
  if (drawing_on_ != nullptr && IsDown(vk::kLButton)) {
    // The stroke exists while drawing_on_ is set: ButtonDown adds one, and an undo on that board
    // clears the pointer when it removes it.
    std::vector<ScreenPoint>& points = drawing_on_->strokes.back().points;
    // A move that leaves the cursor in place adds no second point.
    if (points.empty() || !(points.back() == cursor_)) points.push_back(cursor_);
  }
}

void SimDesktop::ButtonDown(EventSource source) {
  // Read before the press changes it. A second press while the button is down is logged but starts
  // no new stroke.
  bool was_down = IsDown(vk::kLButton);
  Press(source, vk::kLButton);
  if (source == EventSource::Program) held_by_program_[vk::kLButton] = true;
  Record(source, EventKind::LeftDown);
  if (was_down) return;
  drawing_on_ = BoardOf(ClientAtCursor());
  // The stroke starts with the cursor's own point, so a click without a move leaves a stroke of
  // one point.
  if (drawing_on_ != nullptr) drawing_on_->strokes.push_back(Stroke{{cursor_}});
}

void SimDesktop::ButtonUp(EventSource source) {
  Release(vk::kLButton);
  Record(source, EventKind::LeftUp);
  // Any release ends the stroke, whether the program or the user sent it.
  drawing_on_ = nullptr;
}

void SimDesktop::Record(EventSource source, EventKind kind, int vk) {
  // MoveTo sets the cursor before it records, so a move is logged with the place it ended at.
  log_.push_back(SimEvent{clock_.Now(), source, kind, cursor_.x, cursor_.y, vk});
}

// Prints the events of one source in order: a move to 10,20 followed by a click reads "M10,20 D
// U". With times each event gets its moment in front, as in "500:D".
std::string SimDesktop::Transcript(EventSource source, bool times) const {
  std::ostringstream out;
  bool first = true;
  for (const SimEvent& e : log_) {
    if (e.source != source) continue;
    if (!first) out << ' ';
    first = false;
    if (times) out << e.time << ':';
    switch (e.kind) {
      case EventKind::Move:
        out << 'M' << e.x << ',' << e.y;
        break;
      case EventKind::LeftDown:
        out << 'D';
        break;
      case EventKind::LeftUp:
        out << 'U';
        break;
      case EventKind::RightDown:
        out << "RD";
        break;
      case EventKind::RightUp:
        out << "RU";
        break;
      case EventKind::KeyDown:
        out << "K+" << e.vk;
        break;
      case EventKind::KeyUp:
        out << "K-" << e.vk;
        break;
    }
  }
  return out.str();
}

WindowId SimDesktop::AddWindow(const std::string& title, ScreenRect rect, bool enabled) {
  WindowId id = next_id_++;
  windows_.push_back(Window{id, title, enabled, rect});
  Restack(id);
  // The new window takes the keys even where a topmost window still stands in front of it.
  foreground_ = id;
  return id;
}

void SimDesktop::RemoveWindow(WindowId window) {
  // Let go of the board before it is destroyed.
  if (drawing_on_ != nullptr && drawing_on_->id == window) drawing_on_ = nullptr;
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                [&](const Window& w) { return w.id == window; }),
                 windows_.end());
  boards_.erase(std::remove_if(boards_.begin(), boards_.end(),
                               [&](const auto& b) { return b->id == window; }),
                boards_.end());
  // If the removed window had the keys, the one now in front gets them, or 0 when none is left.
  if (foreground_ == window) foreground_ = windows_.empty() ? 0 : windows_.front().id;
}

void SimDesktop::SetWindowTitle(WindowId window, const std::string& title) {
  if (Window* w = Find(window)) w->title = title;
}

bool SimDesktop::IsMaximized(WindowId window) const {
  const Window* w = Find(window);
  return w != nullptr && w->maximized;
}

WindowId SimDesktop::FormOpened(Form& form) {
  const WindowId id = AddWindow(form.Caption->empty() ? form.Name() : form.Caption.get(), {});
  Window* w = Find(id);
  // The window points at the form from here until FormClosed, so the form must live at least that
  // long.
  w->form = &form;
  PlaceForm(*w);
  return id;
}

void SimDesktop::PlaceForm(Window& w) {
  const Form& form = *w.form;
  // The pure red of a see-through window is the colour key: such a window has no frame.
  const bool framed = form.Border != BorderStyle::None && form.BackColor() != 0x0000FF;
  const FrameEdges frame = framed ? form_frame_ : FrameEdges{};
  const ScreenPoint given{form.GivenLeft(), form.GivenTop()};
  // A place the user dragged the window to holds only until the form gives a different position.
  if (given != w.given) w.moved.reset();
  w.given = given;
  // The frame's corner in twips, as the form gives it.
  const int across = frame.left + frame.right;
  const int down = frame.top + frame.bottom;
  // The given size is the inside of the window, so the frame shifts it. With 8 pixels of frame
  // across, 15 twips each, a given left of 3000 becomes 2940 if the form is centred and 2880 if
  // not.
  int left = given.x - (form.CentredAcross ? across / 2 : across) * kTwipsPerPixel;
  int top = given.y - (form.CentredDown ? down / 2 : 0) * kTwipsPerPixel;
  // A dragged window stands exactly where the user put it, with no correction for the frame.
  if (w.moved) {
    left = w.moved->x * kTwipsPerPixel;
    top = w.moved->y * kTwipsPerPixel;
  }
  const int width = form.GivenWidth() + across * kTwipsPerPixel;
  const int height = form.GivenHeight() + down * kTwipsPerPixel;
  w.rect = ScreenRect{left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                      height / kTwipsPerPixel};
  w.title_bar = frame.top;
  // Tells a framed, visible form its real place and size in twips, frame included.
  if (framed && form.Visible()) w.form->StandsAt(left, top, width, height);
}

void SimDesktop::UserMoveWindow(WindowId window, int left, int top) {
  Window* w = Find(window);
  // Only windows that belong to a form can be dragged; boards and plain windows stay put.
  if (w == nullptr || w->form == nullptr) return;
  w->moved = ScreenPoint{left, top};
  PlaceForm(*w);
}

void SimDesktop::FormClosed(Form& form) { RemoveWindow(form.Handle()); }

void SimDesktop::FormChanged(Form& form) {
  if (Window* w = Find(form.Handle())) {
    // Raised only when the form becomes topmost, so later changes to it do not reorder the
    // windows.
    const bool raise = form.Topmost() && !w->topmost;
    w->topmost = form.Topmost();
    if (raise) Restack(w->id);
  }
  // Looked up again because Restack takes the window out of the list and puts a copy back, so the
  // earlier pointer may now refer to another window.
  if (Window* w = Find(form.Handle())) {
    w->title = form.Caption->empty() ? form.Name() : form.Caption.get();
    PlaceForm(*w);
  }
}

int SimDesktop::CaptionWidth(const Form& form, const Label& label) {
  (void)form;
  // Each character counts the same, blanks included, so tests can work out widths from the
  // caption's length.
  return static_cast<int>(label.Caption->size()) * kCharacterTwips;
}

RecordingBoard& SimDesktop::AddBoard(const std::string& title, ScreenRect rect) {
  // Allocated on its own, so the returned reference stays valid when more boards are added; it
  // ends when the window is removed.
  auto board = std::make_unique<RecordingBoard>();
  board->id = AddWindow(title, rect);
  boards_.push_back(std::move(board));
  return *boards_.back();
}

std::vector<WindowId> SimDesktop::TopLevelWindows() {
  std::vector<WindowId> ids;
  // The order is the stacking order, front to back.
  for (const Window& w : windows_) ids.push_back(w.id);
  return ids;
}

std::string SimDesktop::WindowTitle(WindowId window) {
  const Window* w = Find(window);
  return w != nullptr ? w->title : "";
}

bool SimDesktop::WindowExists(WindowId window) { return Find(window) != nullptr; }

bool SimDesktop::WindowEnabled(WindowId window) {
  const Window* w = Find(window);
  return w != nullptr && w->enabled;
}

void SimDesktop::ActivateWindow(WindowId window) {
  // An unknown window changes nothing, so the foreground never moves to a window that does not
  // exist.
  if (Find(window) == nullptr) return;
  foreground_ = window;
  RaiseWindow(window);
}

void SimDesktop::RaiseWindow(WindowId window) { Restack(window); }

void SimDesktop::Restack(WindowId window) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const Window& w) { return w.id == window; });
  if (it == windows_.end()) return;
  // Copied before the erase, which destroys the original.
  const Window moved = *it;
  windows_.erase(it);
  auto at = windows_.begin();
  if (!moved.topmost) {
    // An ordinary window goes in front of the other ordinary ones but behind all topmost ones:
    // with T topmost over A and B, raising B gives T, B, A.
    at = std::find_if(windows_.begin(), windows_.end(), [](const Window& w) { return !w.topmost; });
  }
  windows_.insert(at, moved);
}

void SimDesktop::MaximizeWindow(WindowId window) {
  if (Window* w = Find(window)) {
    w->maximized = true;
    w->rect = screen_;
  }
}

SimDesktop::Window* SimDesktop::Find(WindowId window) {
  for (Window& w : windows_) {
    if (w.id == window) return &w;
  }
  return nullptr;
}

const SimDesktop::Window* SimDesktop::Find(WindowId window) const {
  for (const Window& w : windows_) {
    if (w.id == window) return &w;
  }
  return nullptr;
}

WindowId SimDesktop::ClientAtCursor() const {
  // While the pointer is grabbed, no window gets the click.
  if (pointer_grabbed_) return 0;
  for (const Window& popup : popups_) {
    if (popup.rect.Contains(cursor_.x, cursor_.y)) return 0;
  }
  for (const Window& w : windows_) {
    if (!w.rect.Contains(cursor_.x, cursor_.y)) continue;
    // The first window that contains the cursor decides, even if only its title bar is hit; those
    // below are not asked. With a top of 100 and a bar of 30, y 129 gives 0 and y 130 gives the
    // window.
    return cursor_.y >= w.rect.top + w.title_bar ? w.id : 0;
  }
  return 0;
}

bool SimDesktop::ClientUnderCursor(WindowId window) {
  // Waiting moves that are due may change what lies under the cursor, so they go first.
  LetPointerGoIfDue();
  return window != 0 && ClientAtCursor() == window;
}

void SimDesktop::SetTitleBar(WindowId window, int height) {
  if (Window* w = Find(window)) w->title_bar = height;
}

WindowId SimDesktop::AddPopup(ScreenRect rect) {
  const WindowId id = next_id_++;
  // Popups take their number from the same counter but stay out of the window list, so they
  // neither take the foreground nor show among the top-level windows.
  popups_.insert(popups_.begin(), Window{id, "", true, rect});
  return id;
}

void SimDesktop::RemovePopup(WindowId popup) {
  std::erase_if(popups_, [&](const Window& w) { return w.id == popup; });
}

RecordingBoard* SimDesktop::BoardOf(WindowId window) {
  for (auto& board : boards_) {
    // 0 stands for no window, so it never matches a board.
    if (board->id == window && window != 0) return board.get();
  }
  return nullptr;
}

bool SimDesktop::CaptureArea(const ScreenRect& area, Picture* picture) {
  *picture = Picture{"screen " + std::to_string(area.left) + "," + std::to_string(area.top) + " " +
                         std::to_string(area.width) + "x" + std::to_string(area.height),
                     area.width,
                     area.height,
                     {}};
  // Every capture succeeds, but the picture has no pixels: its key only spells out the area, such
  // as "screen 10,20 300x200".
  return true;
}

// Only the key is kept, which is enough to tell which picture was copied.
void SimDesktop::SetClipboardPicture(const Picture& picture) { clipboard = picture.key; }

}  // namespace zembrin
