// The state of the user's keys and buttons as the program's queries see it, kept from the events a
// desktop hears in the order the server made them: presses and releases, the program's own presses
// known by the request that sent them, where the keyboard focus went and which keyboard grabs began
// and ended. Each press is judged by what was in force when it was made, however late it is read:
// it counts as the user's only when it is not the program's own, no other program held the
// keyboard grabbed, and the focus was on a window whose keys the program reads (the board, the
// program's own windows that take no typed text, or no window at all).
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/desktop.h"

namespace zembrin {

class KeyStateModel {
 public:
  // Slots: the 256 key codes of the keyboard, then the pointer buttons 1 to 7.
  static constexpr std::size_t kButtonBase = 256;
  static constexpr std::size_t kSlots = kButtonBase + 8;
  // The focus as a window no event has named: it left a window for one the desktop does not hear.
  static constexpr WindowId kFocusUnknown = ~WindowId{0};

  // What a press made while the focus is on a window means to the program.
  enum class FocusKind {
    kReadsKeys,  // the board, a window of the program's that takes no typed text, or none
    kOwnText,    // a window of the program's that takes typed text: neither keys nor buttons count
    kElsewhere,  // another program's window: its keys are typed there; buttons still count
  };
  // Tells what the focus on `window` (0: no window, kFocusUnknown) means, asked at each press.
  // Without it, every window reads keys but one not known.
  void SetFocusRule(std::function<FocusKind(WindowId)> rule) { focus_rule_ = std::move(rule); }

  // The program sent a press of the slot with request number `request`: the press heard with that
  // number is its own.
  void OwnPressSent(std::size_t slot, std::uint64_t request);
  // A press or release heard, made while the server handled request number `serial`. `vk` is the
  // virtual key of the slot (0 when it has none). A press of a slot that is down already is no new
  // press, whoever made it. Returns whether the press was the program's own.
  bool Pressed(std::size_t slot, int vk, std::uint64_t serial);
  void Released(std::size_t slot, std::uint64_t serial);
  // The focus moved to `window` (0: no window, kFocusUnknown: one the desktop does not hear).
  void FocusMoved(WindowId window);
  WindowId Focus() const { return focus_; }
  // A keyboard grab began, held by another program or by the program itself; it ended. A grab of
  // a window that holds the focus window (the root, say) is how a key that another program grabbed
  // passively takes the keyboard as it goes down (a window manager's or a desktop's hot key): if
  // it begins right behind a press, that press was typed into it. A grab of any other window is
  // another program's own doing, whenever it comes.
  void KeyboardGrabBegan(bool by_another, bool holds_the_focus_window = false);
  void KeyboardGrabEnded();
  bool KeyboardGrabbed() const { return grab_ != Grab::kNone; }
  bool KeyboardGrabbedByAnother() const { return grab_ == Grab::kAnother; }
  // Any other event was heard: a grab that begins after it was not set off by the last press.
  void OtherEvent() { last_press_ = kNoSlot; }
  // The state read afresh: the slot is down (held since before; no press since the last query),
  // or up.
  void HeldAlready(std::size_t slot, int vk);
  void NotHeld(std::size_t slot);

  // The asynchronous state: bit 15 down now, bit 0 went down since the last asynchronous query of
  // the code, which this query clears. 16, 17, 18 answer for either Shift, Ctrl and Alt key.
  std::int16_t AsyncState(int vk);
  // The synchronous state: -128 down, -127 down and toggled, 1 toggled, 0 neither. The second
  // form takes the toggle from the caller, for a lock the desktop knows itself (Caps Lock).
  std::int16_t SyncState(int vk) const;
  std::int16_t SyncState(int vk, bool toggled) const;
  bool DownNow(int vk) const;
  // Whether some code among `codes` is down now or latched.
  bool AnyDownOrLatched(const std::bitset<256>& codes) const;
  // Whether the slot is down, whoever pressed it.
  bool SlotDown(std::size_t slot) const { return slot < kSlots && slots_[slot].down; }

 private:
  static constexpr std::size_t kNoSlot = kSlots;
  struct Slot {
    bool down = false;
    bool counted = false;
    int vk = 0;
  };
  enum class Grab { kNone, kOwn, kAnother };

  bool OwnPress(std::size_t slot, std::uint64_t serial);
  void Count(Slot& slot);
  void Uncount(Slot& slot);

  std::array<Slot, kSlots> slots_{};
  std::array<std::vector<std::uint64_t>, kSlots> own_sent_{};
  std::array<int, 256> down_count_{};
  std::array<bool, 256> latched_{};
  std::array<bool, 256> toggled_{};
  std::function<FocusKind(WindowId)> focus_rule_;
  FocusKind FocusNow() const;
  WindowId focus_ = 0;
  Grab grab_ = Grab::kNone;
  // The last press heard while no other event came after it, and the latches it set.
  std::size_t last_press_ = kNoSlot;
  bool last_latched_before_ = false;
  bool last_generic_latched_before_ = false;
};

// The code that answers for either key of a modifier (16, 17, 18), or 0.
int GenericModifierOf(int vk);

}  // namespace zembrin
