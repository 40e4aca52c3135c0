#include "nation/keyboard.h"

#include <atomic>
#include <utility>

#include "hostapi/bios.h"
#include "hostapi/runtime.h"
#include "nation/state.h"

namespace makcen::nation {
namespace {

namespace shift = bios::shift;

constexpr Byte scan_f1 = 0x3B;
constexpr Byte scan_f4 = 0x3E;
constexpr unsigned wrong_letter_tone = 3;

void spin(unsigned turns) {
  // The fence costs nothing, but keeps the compiler from dropping the loop.
  for (unsigned turn = 0; turn < turns; ++turn) std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Tones 1 to 4. They sound with interrupts off, so they are timed by counting.
void nation_tone(unsigned n) {
  const unsigned periods = 4 * n + 12;
  const unsigned half_period = ((n ^ 3) + 3) * 256;
  const Byte before = read_port(Port::system_control);
  const Byte quiet = low_byte(before & ~(system_control::timer_gate | system_control::speaker));
  for (unsigned period = 0; period < periods; ++period) {
    write_port(Port::system_control, quiet | system_control::speaker);
    spin(half_period);
    write_port(Port::system_control, quiet);
    spin(half_period);
  }
  write_port(Port::system_control, before);
}

// A key on its way through the handler.
struct Key {
  bool held(Byte modifier) const { return (flags & modifier) != 0; }
  bool has_us_layout() const {
    return mode == KeyboardMode::us || (mode == KeyboardMode::digit_row && scan > scan_equals);
  }

  Byte scan;
  Byte flags;
  KeyboardMode mode;
};

DeadKey dead_key_of(const Key& key) {
  if (key.mode == KeyboardMode::us) return DeadKey::none;
  const bool shifted = key.held(shift::either);
  if (key.scan == scan_equals) return shifted ? DeadKey::caron : DeadKey::acute;
  if (key.scan == scan_grave) return shifted ? DeadKey::circumflex : DeadKey::dieresis;
  return DeadKey::none;
}

void store_key(Byte scan, Byte character) {
  bios::key_ring::store(make_word(scan, nation_from_kam(state.cp_header, character)));
  state.kbd_dead_key = DeadKey::none;
}

void store_letter(const Key& key, Byte letter) {
  if (key.mode == KeyboardMode::qwertz && (letter == 'y' || letter == 'z')) letter ^= 'y' ^ 'z';
  if (key.held(shift::ctrl)) return store_key(key.scan, ascii::to_control(letter));
  if (key.held(shift::either) != key.held(shift::caps_lock)) letter = ascii::to_upper(letter);

  if (state.kbd_dead_key != DeadKey::none) {
    const Compositions& accent = dead_key_table[static_cast<Byte>(state.kbd_dead_key)];
    const std::size_t found = accent.letters.find(static_cast<char>(letter));
    if (found != std::string_view::npos) return store_key(0, low_byte(accent.results[found]));
    nation_tone(wrong_letter_tone);
  }
  store_key(key.scan, letter);
}

void store_symbol(const Key& key, Byte index) {
  const SymbolLayout& layout = key.has_us_layout() ? kbd_symbols_us : kbd_symbols_sk;
  const std::string_view row = key.held(shift::either) ? layout.shifted : layout.unshifted;
  store_key(key.scan, low_byte(row[index - std::size_t{first_symbol_index}]));
}

// Ctrl+Alt+F1 to F4.
bool take_mode_switch(Byte scan) {
  if (scan < scan_f1 || scan > scan_f4) return false;
  const Byte mode = low_byte(scan - scan_f1 + 1);
  state.kbd_mode = KeyboardMode{mode};
  nation_tone(mode);
  state.kbd_dead_key = DeadKey::none;
  return true;
}

// False leaves the key to the BIOS.
bool take_key(Key key) {
  constexpr Byte ctrl_alt = shift::ctrl | shift::alt;
  if ((key.flags & (ctrl_alt | shift::either)) == ctrl_alt) return take_mode_switch(key.scan);
  if (key.held(shift::alt)) {
    if (bios::held_keys() & bios::left_alt_held) return false;
    // The right Alt reaches the layout that the key does not have in this mode.
    key.mode = key.has_us_layout() ? KeyboardMode::qwerty : KeyboardMode::us;
  }

  const Byte previous = std::exchange(state.kbd_prev_scan, key.scan);
  if (previous == bios::extended_prefix || key.scan >= scan_code_end) return false;

  if (const DeadKey dead_key = dead_key_of(key); dead_key != DeadKey::none) {
    state.kbd_dead_key = dead_key;
    return true;
  }

  // A full ring swallows even the keys that are the BIOS's, the left Shift and Ctrl among them.
  if (bios::key_ring::full()) return true;

  const Byte entry = kbd_scan_table[key.scan];
  if (ascii::is_lower(entry)) {
    store_letter(key, entry);
    return true;
  }
  if (entry == 0 || key.held(shift::ctrl)) return false;
  store_symbol(key, entry);
  return true;
}

void nation_chain_vector(Handler saved, Registers& registers) { saved(registers); }

void nation_int09_handler(Registers& interrupted) {
  if (take_key({read_port(Port::keyboard_data), bios::shift_flags(), state.kbd_mode})) {
    bios::finish_keyboard_interrupt();
  } else {
    nation_chain_vector(state.saved_int09, interrupted);
  }
}

void nation_kbd_unhook() { dos::set_vector(Interrupt::keyboard, state.saved_int09); }

void nation_int21_handler(Registers& call) {
  if (is_program_end(call)) {
    dos::set_vector(Interrupt::dos, state.saved_int21);
    nation_kbd_unhook();
  }
  nation_chain_vector(state.saved_int21, call);
}

}  // namespace

void nation_kbd_hook() { dos::set_vector(Interrupt::keyboard, nation_int09_handler); }

std::optional<KeyboardMode> nation_kbd_set_mode(int parameter) {
  const Parameter wanted = nation_get_param(parameter, kind::numeric | may_be_absent);
  if (wanted.rejected()) return std::nullopt;
  if (wanted.absent()) return state.kbd_mode;
  const Word number = low_word(wanted.number());
  if (number > static_cast<Word>(KeyboardMode::digit_row)) return std::nullopt;

  const KeyboardMode previous = std::exchange(state.kbd_mode, KeyboardMode{low_byte(number)});
  if (state.kbd_mode == KeyboardMode::unhooked) {
    nation_kbd_unhook();
  } else {
    nation_kbd_hook();
  }
  return previous;
}

void SETCPKEYB() {
  const auto previous = nation_kbd_set_mode(1);
  _retni(signed_word(previous ? static_cast<int>(*previous) : -1));
}

int nation_init_dos_hook(int /*unused*/) {
  state.saved_int21 = dos::hook_vector(Interrupt::dos, nation_int21_handler);
  return 0;
}

int nation_init_kbd_vector(int /*unused*/) {
  state.saved_int09 = dos::get_vector(Interrupt::keyboard);
  return 0;
}

}  // namespace makcen::nation
