#include "sim/sim_desktop.h"

#include <algorithm>
#include <sstream>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/form.h"

namespace zembrin {

namespace {

// The generic code that answers for a left or right modifier key, or 0.
int GenericOf(int vk) {
  switch (vk) {
    case vk::kLShift:
    case vk::kRShift:
      return vk::kShift;
    case vk::kLControl:
    case vk::kRControl:
      return vk::kControl;
    case vk::kLMenu:
    case vk::kRMenu:
      return vk::kMenu;
    default:
      return 0;
  }
}

// A generic modifier sent as a key event acts as its left key.
int SpecificOf(int vk) {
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

std::size_t Slot(int vk) { return static_cast<std::size_t>(vk & 0xFF); }

}  // namespace

SimDesktop::SimDesktop(const TimerHost& clock, ScreenRect screen) : clock_(clock), screen_(screen) {
  cursor_ = {screen.left + screen.width / 2, screen.top + screen.height / 2};
}

void SimDesktop::SetCursorPos(int x, int y) {
  LetPointerGoIfDue();
  if (PointerHeld()) {
    // Moves one after another wait as one: the last.
    if (!held_pointer_events_.empty() && held_pointer_events_.back().kind == EventKind::Move) {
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
  if (hold_after_press_ > 0 && ClientAtCursor() != 0) {
    pointer_held_until_ = clock_.Now() + hold_after_press_;
  }
}

void SimDesktop::LetPointerGoIfDue() {
  if (!PointerHeld() || clock_.Now() < pointer_held_until_) return;
  pointer_held_until_ = -1;
  std::size_t i = 0;
  // A press carried out now may start a hold of its own, which keeps the rest waiting.
  for (; i < held_pointer_events_.size() && !PointerHeld(); ++i) {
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
  held_pointer_events_.erase(held_pointer_events_.begin(),
                             held_pointer_events_.begin() + static_cast<std::ptrdiff_t>(i));
}

std::int16_t SimDesktop::GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  ++async_queries[Slot(vk)];
  const bool down = ReportedDown(vk);
  const bool latched = latched_[Slot(vk)];
  latched_[Slot(vk)] = false;
  return static_cast<std::int16_t>((down ? 0x8000 : 0) | (latched ? 1 : 0));
}

bool SimDesktop::AnyKeyDownOrPressed() { return AnyKeyDownOrPressedAmong(std::bitset<256>().set()); }

bool SimDesktop::AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) {
  for (int vk = 0; vk < 256; ++vk) {
    if (codes[Slot(vk)] && (ReportedDown(vk) || latched_[Slot(vk)])) return true;
  }
  return false;
}

std::int16_t SimDesktop::GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  const bool down = ReportedDown(vk);
  const bool toggled = toggled_[Slot(vk)];
  if (down) return static_cast<std::int16_t>(toggled ? -127 : -128);
  return static_cast<std::int16_t>(toggled ? 1 : 0);
}

bool SimDesktop::ReportedDown(int vk) const {
  if (vk == vk::kShift) return ReportedDown(vk::kLShift) || ReportedDown(vk::kRShift);
  if (vk == vk::kControl) return ReportedDown(vk::kLControl) || ReportedDown(vk::kRControl);
  if (vk == vk::kMenu) return ReportedDown(vk::kLMenu) || ReportedDown(vk::kRMenu);
  return vk >= 0 && vk <= 255 && down_[Slot(vk)] && !own_[Slot(vk)];
}

bool SimDesktop::IsDown(int vk) const {
  if (vk == vk::kShift) return down_[vk::kLShift] || down_[vk::kRShift];
  if (vk == vk::kControl) return down_[vk::kLControl] || down_[vk::kRControl];
  if (vk == vk::kMenu) return down_[vk::kLMenu] || down_[vk::kRMenu];
  return vk >= 0 && vk <= 255 && down_[Slot(vk)];
}

void SimDesktop::Press(EventSource source, int vk) {
  std::size_t k = Slot(vk);
  // A key that is down already makes no new press, whoever pressed it first: a key held down
  // repeating, or the user's press of a key the program holds, which the program never sees.
  if (down_[k]) return;
  // A key typed into another program's grab is no key of the user's for the program.
  const bool user = source == EventSource::User && !keyboard_grabbed_;
  // A key toggles when it goes down. The generic modifier goes down with the first of its two
  // keys that shows in the key state, so it toggles only then.
  if (int generic = GenericOf(vk)) {
    if (!ReportedDown(generic)) toggled_[Slot(generic)] = !toggled_[Slot(generic)];
    if (user) latched_[Slot(generic)] = true;
  }
  toggled_[k] = !toggled_[k];
  // The program's own presses act on the windows but never show in the key state it queries:
  // they neither latch nor count as down. Their releases still end the key's down state.
  own_[k] = !user;
  if (user) latched_[k] = true;
  down_[k] = true;
}

void SimDesktop::Release(int vk) {
  down_[Slot(vk)] = false;
  own_[Slot(vk)] = false;
  held_by_program_[Slot(vk)] = false;
}

void SimDesktop::ReleaseHeld() {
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
    Release(vk);
    Record(source, EventKind::KeyUp, vk);
    return;
  }
  bool ctrl = IsDown(vk::kControl);
  Press(source, vk);
  if (source == EventSource::Program) held_by_program_[Slot(vk)] = true;
  Record(source, EventKind::KeyDown, vk);
  // Keys go to the foreground window, unless another program holds the keyboard; a board there
  // undoes its last stroke on Ctrl+Z.
  if (vk == vk::kZ && ctrl && !keyboard_grabbed_) {
    if (RecordingBoard* board = BoardOf(foreground_)) {
      if (!board->strokes.empty()) board->strokes.pop_back();
      ++board->undo_count;
      // Undo in the middle of a stroke drops that stroke; the rest of the drag draws nothing.
      if (drawing_on_ == board) drawing_on_ = nullptr;
    }
  }
  if (source == EventSource::Program && vk == fail_key_down_) {
    fail_key_down_ = 0;
    throw TickFailure("key press failed");
  }
}

void SimDesktop::UserMove(int x, int y) { MoveTo(EventSource::User, x, y); }
void SimDesktop::UserLeftDown() { ButtonDown(EventSource::User); }
void SimDesktop::UserLeftUp() { ButtonUp(EventSource::User); }

void SimDesktop::UserRightDown() {
  Press(EventSource::User, vk::kRButton);
  Record(EventSource::User, EventKind::RightDown);
}

void SimDesktop::UserRightUp() {
  Release(vk::kRButton);
  Record(EventSource::User, EventKind::RightUp);
}

void SimDesktop::MoveTo(EventSource source, int x, int y) {
  x = std::clamp(x, screen_.left, screen_.left + screen_.width - 1);
  y = std::clamp(y, screen_.top, screen_.top + screen_.height - 1);
  cursor_ = {x, y};
  Record(source, EventKind::Move);
  if (drawing_on_ != nullptr && down_[vk::kLButton]) {
    std::vector<ScreenPoint>& points = drawing_on_->strokes.back().points;
    if (points.empty() || !(points.back() == cursor_)) points.push_back(cursor_);
  }
}

void SimDesktop::ButtonDown(EventSource source) {
  bool was_down = down_[vk::kLButton];
  Press(source, vk::kLButton);
  if (source == EventSource::Program) held_by_program_[vk::kLButton] = true;
  Record(source, EventKind::LeftDown);
  if (was_down) return;
  drawing_on_ = BoardOf(ClientAtCursor());
  if (drawing_on_ != nullptr) drawing_on_->strokes.push_back(Stroke{{cursor_}});
}

void SimDesktop::ButtonUp(EventSource source) {
  Release(vk::kLButton);
  Record(source, EventKind::LeftUp);
  drawing_on_ = nullptr;
}

void SimDesktop::Record(EventSource source, EventKind kind, int vk) {
  log_.push_back(SimEvent{clock_.Now(), source, kind, cursor_.x, cursor_.y, vk});
}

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
  if (given != w.given) w.moved.reset();
  w.given = given;
  // The frame's corner in twips, as the form gives it.
  const int across = frame.left + frame.right;
  const int down = frame.top + frame.bottom;
  int left = given.x - (form.CentredAcross ? across / 2 : across) * kTwipsPerPixel;
  int top = given.y - (form.CentredDown ? down / 2 : 0) * kTwipsPerPixel;
  if (w.moved) {
    left = w.moved->x * kTwipsPerPixel;
    top = w.moved->y * kTwipsPerPixel;
  }
  const int width = form.GivenWidth() + across * kTwipsPerPixel;
  const int height = form.GivenHeight() + down * kTwipsPerPixel;
  w.rect = ScreenRect{left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                      height / kTwipsPerPixel};
  w.title_bar = frame.top;
  if (framed && form.Visible()) w.form->StandsAt(left, top, width, height);
}

void SimDesktop::UserMoveWindow(WindowId window, int left, int top) {
  Window* w = Find(window);
  if (w == nullptr || w->form == nullptr) return;
  w->moved = ScreenPoint{left, top};
  PlaceForm(*w);
}

void SimDesktop::FormClosed(Form& form) { RemoveWindow(form.Handle()); }

void SimDesktop::FormChanged(Form& form) {
  if (Window* w = Find(form.Handle())) {
    const bool raise = form.Topmost() && !w->topmost;
    w->topmost = form.Topmost();
    if (raise) Restack(w->id);
  }
  if (Window* w = Find(form.Handle())) {
    w->title = form.Caption->empty() ? form.Name() : form.Caption.get();
    PlaceForm(*w);
  }
}

int SimDesktop::CaptionWidth(const Form& form, const Label& label) {
  (void)form;
  return static_cast<int>(label.Caption->size()) * kCharacterTwips;
}

RecordingBoard& SimDesktop::AddBoard(const std::string& title, ScreenRect rect) {
  auto board = std::make_unique<RecordingBoard>();
  board->id = AddWindow(title, rect);
  boards_.push_back(std::move(board));
  return *boards_.back();
}

std::vector<WindowId> SimDesktop::TopLevelWindows() {
  std::vector<WindowId> ids;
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
  if (Find(window) == nullptr) return;
  foreground_ = window;
  RaiseWindow(window);
}

void SimDesktop::RaiseWindow(WindowId window) { Restack(window); }

void SimDesktop::Restack(WindowId window) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const Window& w) { return w.id == window; });
  if (it == windows_.end()) return;
  const Window moved = *it;
  windows_.erase(it);
  auto at = windows_.begin();
  if (!moved.topmost) {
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
  for (const Window& popup : popups_) {
    if (popup.rect.Contains(cursor_.x, cursor_.y)) return 0;
  }
  for (const Window& w : windows_) {
    if (!w.rect.Contains(cursor_.x, cursor_.y)) continue;
    return cursor_.y >= w.rect.top + w.title_bar ? w.id : 0;
  }
  return 0;
}

bool SimDesktop::ClientUnderCursor(WindowId window) {
  LetPointerGoIfDue();
  return window != 0 && ClientAtCursor() == window;
}

void SimDesktop::SetTitleBar(WindowId window, int height) {
  if (Window* w = Find(window)) w->title_bar = height;
}

WindowId SimDesktop::AddPopup(ScreenRect rect) {
  const WindowId id = next_id_++;
  popups_.insert(popups_.begin(), Window{id, "", true, rect});
  return id;
}

void SimDesktop::RemovePopup(WindowId popup) {
  std::erase_if(popups_, [&](const Window& w) { return w.id == popup; });
}

RecordingBoard* SimDesktop::BoardOf(WindowId window) {
  for (auto& board : boards_) {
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
  return true;
}

void SimDesktop::SetClipboardPicture(const Picture& picture) { clipboard = picture.key; }

}  // namespace zembrin
