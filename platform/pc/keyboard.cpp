/*
 * Turns scan codes into key words in the BIOS ring. send latches a code and raises the keyboard
 * interrupt, whose handler reads the code from the data port. The BIOS handler keeps track of
 * prefix and modifier keys and stores other presses for read_key. Until the handler has both
 * acknowledged the code and ended the interrupt through write, send drops whatever comes next.
 */
#include "platform/pc/keyboard.h"

#include <string_view>
#include <utility>

#include "hostapi/ascii.h"
#include "hostapi/bios.h"

namespace makcen::platform::pc {
namespace {

using namespace std::string_view_literals;
namespace ring = bios::key_ring;
namespace shift = bios::shift;

// By make code, up to the space bar.
constexpr auto plain_keys =
    "\0\0331234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0*\0 "sv;
constexpr auto shifted_keys =
    "\0\033!@#$%^&*()_+\b\0QWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?\0*\0 "sv;
// The tables are indexed by make code, with 0 for no character: 0x02 gives '1' or '!'. They must
// be string views, since a plain C string would end at the first entry.
static_assert(plain_keys.size() == scan::caps_lock && shifted_keys.size() == scan::caps_lock);

void set_bits(Byte& flags, Byte bits, bool on) {
  flags = low_byte(on ? flags | bits : flags & ~bits);
}

constexpr Byte keypad_minus = 0x4A;
constexpr Byte keypad_plus = 0x4E;

// Ctrl gives a character with letters only, and the keypad has no NumLock.
Byte character_of(Byte key, Byte flags) {
  // These two lie beyond the tables, so they must be handled before the size check. No modifier
  // changes them.
  if (key == keypad_minus) return '-';
  if (key == keypad_plus) return '+';
  if (key >= plain_keys.size() || flags & shift::alt) return 0;
  const Byte plain = low_byte(plain_keys[key]);
  const bool letter = ascii::is_lower(plain);
  if (flags & shift::ctrl) return letter ? ascii::to_control(plain) : 0;
  const bool shifted = (flags & shift::either) != 0;
  const bool inverted = letter && flags & shift::caps_lock;
  // Caps Lock turns Shift round for letters only. With it on, 0x1E gives 'A' alone and 'a' with
  // Shift, while 0x02 still gives '1'.
  return shifted != inverted ? low_byte(shifted_keys[key]) : plain;
}

// The keypad's Enter and slash carry the prefix as their scan byte, other grey keys as their
// character.
Word key_word(Byte key, bool extended) {
  // The scan code goes in the high byte and the character in the low one: 0x1E without modifiers
  // becomes 0x1E61.
  if (!extended) return make_word(key, character_of(key, bios::shift_flags()));
  const Byte character = character_of(key, 0);
  return character ? make_word(bios::extended_prefix, character)
                   : make_word(key, bios::extended_prefix);
}

}  // namespace

Keyboard::Keyboard() {
  // Equal head and tail mean an empty ring.
  store16(ring::head(), ring::begin);
  store16(ring::tail(), ring::begin);
}

void Keyboard::send(Byte scan_code) {
  if (unacknowledged_ || in_service_) return;
  data_ = scan_code;
  // Set before the interrupt, because the handler clears them while it runs. Set afterwards, they
  // would block every later code.
  unacknowledged_ = in_service_ = true;
  Registers interrupted;
  interrupt(Interrupt::keyboard, interrupted);
}

void Keyboard::tap(Byte make_code) {
  send(make_code);
  send(make_code | scan::released);
}

std::optional<Word> Keyboard::read_key() {
  const Word head = load16(ring::head());
  if (head == load16(ring::tail())) return std::nullopt;
  store16(ring::head(), ring::after(head));
  // The head is an offset into the BIOS data area, not an index within the ring.
  return load16(&bios_data_area()[head]);
}

Byte Keyboard::read(Port port) const {
  switch (port) {
    case Port::keyboard_data: return data_;
    case Port::system_control: return system_control_;
    default: return 0;
  }
}

void Keyboard::write(Port port, Byte value) {
  if (port == Port::interrupt_controller && value == end_of_interrupt) in_service_ = false;
  if (port != Port::system_control) return;
  // Keeps only the bits that go from 0 to 1: 0x83 after 0x03 raises 0x80, and writing 0x83 again
  // raises nothing. So an acknowledgement needs its bit low first, and a speaker pulse is counted
  // once.
  const int raised = value & ~std::exchange(system_control_, value);
  if (raised & system_control::keyboard_acknowledge) unacknowledged_ = false;
  if (raised & system_control::speaker) ++speaker_pulses_;
}

void Keyboard::bios_interrupt() {
  bios_take(read(Port::keyboard_data));
  bios::finish_keyboard_interrupt();
}

void Keyboard::bios_take(Byte scan_code) {
  // The flag now tells whether this code is a prefix, and extended whether the one before was.
  const bool extended = std::exchange(after_prefix_, scan_code == bios::extended_prefix);
  if (after_prefix_) return;
  const bool down = !(scan_code & scan::released);
  const Byte key = low_byte(scan_code & ~scan::released);
  // Comes before the test for a press, as modifiers need their releases too.
  if (track_modifier(key, extended, down)) return;
  if (down && !ring::full()) ring::store(key_word(key, extended));
}

bool Keyboard::track_modifier(Byte key, bool extended, bool down) {
  Byte& flags = bios::shift_flags();
  switch (key) {
    case scan::left_shift:
    case scan::right_shift:
      // With the prefix it is no key but the keyboard's own padding around a grey key.
      if (!extended) set_bits(flags, key == scan::left_shift ? shift::left : shift::right, down);
      return true;
    case scan::ctrl:
    case scan::alt: {
      const Byte bit = key == scan::ctrl ? shift::ctrl : shift::alt;
      set_bits(extended ? right_keys_ : left_keys_, bit, down);
      // The common flag stays on until both sides are up: with both Ctrl keys held, releasing the
      // right one leaves it set.
      set_bits(flags, bit, (left_keys_ | right_keys_) & bit);
      set_bits(bios::held_keys(), bios::left_alt_held, left_keys_ & shift::alt);
      return true;
    }
    case scan::caps_lock:
      if (down) flags ^= shift::caps_lock;
      return true;
    default: return false;
  }
}

}  // namespace makcen::platform::pc
