// The BIOS services and data-area fields in use, each named once: video, printer status and the
// keyboard's flags and ring.
#pragma once

#include "hostapi/machine.h"

namespace makcen::inline hostapi {
namespace bios {

namespace detail {

inline Registers call(Interrupt number, Registers registers) {
  interrupt(number, registers);
  return registers;
}

}  // namespace detail

// ---- Video

inline Byte& video_mode() { return bios_data_area()[0x49]; }
inline Byte& character_height() { return bios_data_area()[0x85]; }
inline Byte& video_control() { return bios_data_area()[0x87]; }

// In a mode number: do not clear the screen. In video_control: the last mode set did not.
inline constexpr Byte keep_video_memory = 0x80;

// Both bits are set in the equipment word when the machine started in monochrome.
inline constexpr Word monochrome_equipment = 0x30;

inline constexpr std::size_t glyphs_per_font = 256;
inline constexpr Byte rom_font_8x14 = 2;
inline constexpr Byte rom_font_8x8 = 3;
inline constexpr Byte rom_font_8x16 = 6;

// AX of INT 10h. The mode set takes the mode in AL.
enum class Video : Word {
  set_mode = 0x0000,
  set_cursor_shape = 0x0100,
  set_cursor_position = 0x0200,
  read_cursor = 0x0300,
  select_font_block = 0x1103,
  load_glyphs = 0x1110,
  font_information = 0x1130,
};

inline Registers video_call(Video service, Registers registers = {}) {
  registers.ax |= static_cast<Word>(service);
  return detail::call(Interrupt::video, registers);
}

struct Cursor {
  Word position;  // row and column, on page 0
  Word shape;     // first and last scan line
};

struct Font {
  Byte height;
  Bytes glyphs;  // glyphs_per_font of them, one byte a pixel row
};

inline Word equipment() { return detail::call(Interrupt::equipment, {}).ax; }

inline void set_video_mode(Byte mode) { video_call(Video::set_mode, {.ax = mode}); }
inline void set_cursor_shape(Word shape) { video_call(Video::set_cursor_shape, {.cx = shape}); }
inline void set_cursor_position(Word at) { video_call(Video::set_cursor_position, {.dx = at}); }

inline Cursor read_cursor() {
  const Registers answer = video_call(Video::read_cursor);
  return {.position = answer.dx, .shape = answer.cx};
}

inline Font rom_font(Byte selector) {
  const Registers answer = video_call(Video::font_information, {.bx = make_word(selector, 0)});
  return {.height = low_byte(answer.cx), .glyphs = answer.source};
}

// Loads every whole glyph of the bytes into block 0. The height must not be 0.
inline bool load_glyphs(Byte first_code, Byte height, Bytes glyphs) {
  return !video_call(Video::load_glyphs, {.bx = make_word(height, 0),
                                          .cx = low_word(glyphs.size() / height),
                                          .dx = first_code,
                                          .source = glyphs})
              .carry;
}

// Shows block 0 whatever a character's attribute.
inline void select_font_block_0() { video_call(Video::select_font_block); }

// ---- Printers

inline constexpr Byte parallel_status_call = 0x02;  // AH of INT 17h

namespace status {
inline constexpr Byte timed_out = 0x01;
inline constexpr Byte io_error = 0x08;
inline constexpr Byte selected = 0x10;
inline constexpr Byte paper_out = 0x20;
inline constexpr Byte acknowledge = 0x40;
inline constexpr Byte not_busy = 0x80;
inline constexpr Byte ready = not_busy | selected;
}  // namespace status

inline Byte printer_status(Word port) {
  return detail::call(Interrupt::printer, {.ax = make_word(parallel_status_call, 0), .dx = port})
      .ah();
}

// ---- Keyboard

inline Byte& shift_flags() { return bios_data_area()[0x17]; }
inline Byte& held_keys() { return bios_data_area()[0x18]; }

namespace shift {
inline constexpr Byte right = 0x01;
inline constexpr Byte left = 0x02;
inline constexpr Byte either = left | right;
inline constexpr Byte ctrl = 0x04;
inline constexpr Byte alt = 0x08;
inline constexpr Byte caps_lock = 0x40;
}  // namespace shift

inline constexpr Byte left_alt_held = 0x02;  // in held_keys

// The scan code that precedes those of the grey keys and of the right Ctrl and Alt.
inline constexpr Byte extended_prefix = 0xE0;

// The ring of key words. Head and tail hold offsets in the data area; one slot always stays free.
namespace key_ring {

inline constexpr Word begin = 0x1E;
inline constexpr Word end = 0x3E;

inline Byte* head() { return &bios_data_area()[0x1A]; }
inline Byte* tail() { return &bios_data_area()[0x1C]; }

inline Word after(Word place) { return place + 2 >= end ? begin : low_word(place + 2); }
inline bool full() { return after(load16(tail())) == load16(head()); }

// The ring must not be full.
inline void store(Word key) {
  const Word place = load16(tail());
  store16(&bios_data_area()[place], key);
  store16(tail(), after(place));
}

}  // namespace key_ring

// What a keyboard handler owes the hardware when it does not pass the key on.
inline void finish_keyboard_interrupt() {
  const Byte control = read_port(Port::system_control);
  write_port(Port::system_control, control | system_control::keyboard_acknowledge);
  write_port(Port::system_control, control);
  write_port(Port::interrupt_controller, end_of_interrupt);
}

}  // namespace bios
}  // namespace makcen::inline hostapi
