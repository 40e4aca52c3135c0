// An enhanced keyboard, the ports that its interrupt touches, and its BIOS with the US layout.
#pragma once

#include <cstddef>
#include <optional>

#include "hostapi/machine.h"

namespace makcen::platform::pc {

// Make codes of the keys that change other keys.
namespace scan {
inline constexpr Byte ctrl = 0x1D;
inline constexpr Byte left_shift = 0x2A;
inline constexpr Byte right_shift = 0x36;
inline constexpr Byte alt = 0x38;
inline constexpr Byte caps_lock = 0x3A;
inline constexpr Byte released = 0x80;  // turns a make code into its break code
}  // namespace scan

class Keyboard {
 public:
  Keyboard();

  // Puts a scan code on the data port and raises INT 09h. The code is lost unless the handler of
  // the one before has acknowledged it and ended the interrupt.
  void send(Byte scan_code);

  // Presses and releases a key.
  void tap(Byte make_code);

  // Takes the oldest key word out of the BIOS ring.
  static std::optional<Word> read_key();

  // How often the speaker's membrane has been pushed out.
  std::size_t speaker_pulses() const { return speaker_pulses_; }

  void bios_interrupt();
  Byte read(Port port) const;
  void write(Port port, Byte value);

 private:
  void bios_take(Byte scan_code);
  bool track_modifier(Byte key, bool extended, bool down);

  Byte data_ = 0;
  Byte system_control_ = 0;
  bool unacknowledged_ = false;
  bool in_service_ = false;
  std::size_t speaker_pulses_ = 0;

  bool after_prefix_ = false;
  Byte right_keys_ = 0;  // Ctrl and Alt, as in the shift flags
  Byte left_keys_ = 0;
};

}  // namespace makcen::platform::pc
