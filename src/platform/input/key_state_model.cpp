#include "platform/input/key_state_model.h"

#include <algorithm>

namespace zembrin {

int GenericModifierOf(int vk) {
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

namespace {

std::size_t Code(int vk) { return static_cast<std::size_t>(vk & 0xFF); }

bool HasCode(int vk) { return vk > 0 && vk < 256; }

}  // namespace

void KeyStateModel::OwnPressSent(std::size_t slot, std::uint64_t request) {
  if (slot < kSlots) own_sent_[slot].push_back(request);
}

bool KeyStateModel::OwnPress(std::size_t slot, std::uint64_t serial) {
  // The server makes the events of a sent press while it handles the request, so they carry that
  // request's number. A press of a slot that is down already on the device the program's presses
  // come from makes no event (a key the user holds through the same device, as a remote desktop or
  // an on-screen keyboard types): an event of the slot from a later request shows that such a
  // press will never come back, and were it kept, the user's next press would be taken for it.
  std::vector<std::uint64_t>& sent = own_sent_[slot];
  std::erase_if(sent, [serial](std::uint64_t request) { return request < serial; });
  if (sent.empty() || sent.front() != serial) return false;
  sent.erase(sent.begin());
  return true;
}

KeyStateModel::FocusKind KeyStateModel::FocusNow() const {
  if (focus_rule_) return focus_rule_(focus_);
  return focus_ == kFocusUnknown ? FocusKind::kElsewhere : FocusKind::kReadsKeys;
}

void KeyStateModel::Count(Slot& slot) {
  slot.counted = true;
  ++down_count_[Code(slot.vk)];
  latched_[Code(slot.vk)] = true;
  if (const int generic = GenericModifierOf(slot.vk)) latched_[Code(generic)] = true;
}

void KeyStateModel::Uncount(Slot& slot) {
  if (!slot.counted) return;
  slot.counted = false;
  --down_count_[Code(slot.vk)];
}

bool KeyStateModel::Pressed(std::size_t slot_index, int vk, std::uint64_t serial) {
  if (slot_index >= kSlots) return false;
  const bool own = OwnPress(slot_index, serial);
  Slot& slot = slots_[slot_index];
  last_press_ = kNoSlot;
  if (slot.down) return own;  // a key held down repeating, or down already by another's press
  slot.down = true;
  slot.vk = vk;
  if (!HasCode(vk)) return own;
  const bool key = slot_index < kButtonBase;
  const FocusKind focus = FocusNow();
  const bool counts = !own && focus != FocusKind::kOwnText &&
                      (!key || (focus == FocusKind::kReadsKeys && grab_ != Grab::kAnother));
  const int generic = GenericModifierOf(vk);
  if (key) {
    last_press_ = slot_index;
    last_latched_before_ = latched_[Code(vk)];
    last_generic_latched_before_ = generic != 0 && latched_[Code(generic)];
  }
  // A key toggles as it goes down; the generic modifier with the first of its keys that counts.
  if (generic != 0 && !DownNow(generic)) toggled_[Code(generic)] = !toggled_[Code(generic)];
  toggled_[Code(vk)] = !toggled_[Code(vk)];
  if (counts) Count(slot);
  return own;
}

void KeyStateModel::Released(std::size_t slot_index, std::uint64_t serial) {
  if (slot_index >= kSlots) return;
  static_cast<void>(OwnPress(slot_index, serial));
  last_press_ = kNoSlot;
  Slot& slot = slots_[slot_index];
  if (slot.down) Uncount(slot);
  slot = Slot{};
}

void KeyStateModel::FocusMoved(WindowId window) {
  focus_ = window;
  last_press_ = kNoSlot;
}

void KeyStateModel::KeyboardGrabBegan(bool by_another, bool holds_the_focus_window) {
  grab_ = by_another ? Grab::kAnother : Grab::kOwn;
  if (by_another && holds_the_focus_window && last_press_ != kNoSlot) {
    // The key heard right before set off another program's passive grab (a window manager's or
    // a desktop's hot key): it was typed into that grab.
    Slot& slot = slots_[last_press_];
    if (slot.down && slot.counted) {
      Uncount(slot);
      latched_[Code(slot.vk)] = last_latched_before_;
      if (const int generic = GenericModifierOf(slot.vk)) {
        latched_[Code(generic)] = last_generic_latched_before_;
      }
    }
  }
  last_press_ = kNoSlot;
}

void KeyStateModel::KeyboardGrabEnded() {
  grab_ = Grab::kNone;
  last_press_ = kNoSlot;
}

void KeyStateModel::HeldAlready(std::size_t slot_index, int vk) {
  if (slot_index >= kSlots || slots_[slot_index].down) return;
  const std::size_t before = last_press_;
  // Down now, but no press since the last query.
  const bool latched = HasCode(vk) && latched_[Code(vk)];
  const int generic = GenericModifierOf(vk);
  const bool generic_latched = generic != 0 && latched_[Code(generic)];
  Pressed(slot_index, vk, 0);
  if (HasCode(vk)) latched_[Code(vk)] = latched;
  if (generic != 0) latched_[Code(generic)] = generic_latched;
  last_press_ = before;
}

void KeyStateModel::NotHeld(std::size_t slot_index) {
  if (slot_index < kSlots && slots_[slot_index].down) Released(slot_index, 0);
}

bool KeyStateModel::DownNow(int vk) const {
  if (vk == vk::kShift) return DownNow(vk::kLShift) || DownNow(vk::kRShift);
  if (vk == vk::kControl) return DownNow(vk::kLControl) || DownNow(vk::kRControl);
  if (vk == vk::kMenu) return DownNow(vk::kLMenu) || DownNow(vk::kRMenu);
  return HasCode(vk) && down_count_[Code(vk)] > 0;
}

std::int16_t KeyStateModel::AsyncState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  const bool down = DownNow(vk);
  const bool latched = latched_[Code(vk)];
  latched_[Code(vk)] = false;
  return static_cast<std::int16_t>((down ? 0x8000 : 0) | (latched ? 1 : 0));
}

std::int16_t KeyStateModel::SyncState(int vk) const {
  return SyncState(vk, vk >= 0 && vk < 256 && toggled_[Code(vk)]);
}

std::int16_t KeyStateModel::SyncState(int vk, bool toggled) const {
  if (vk < 0 || vk > 255) return 0;
  const bool down = DownNow(vk);
  if (down) return static_cast<std::int16_t>(toggled ? -127 : -128);
  return static_cast<std::int16_t>(toggled ? 1 : 0);
}

bool KeyStateModel::AnyDownOrLatched(const std::bitset<256>& codes) const {
  for (int vk = 1; vk < 256; ++vk) {
    if (codes[Code(vk)] && (DownNow(vk) || latched_[Code(vk)])) return true;
  }
  return false;
}

}  // namespace zembrin
