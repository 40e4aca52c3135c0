/*
 * Answers the video BIOS calls of a text-mode adapter. Each call is matched to one service, and a
 * mode set or a glyph load changes the glyph table together with the BIOS's record of the
 * character height. That height is kept in the BIOS variable alone, so glyph() reads it back from
 * there to know how many rows to show.
 */
#include "platform/pc/adapter.h"

#include <algorithm>
#include <utility>

namespace makcen::platform::pc {
namespace {

using bios::Video;

constexpr Word colour_equipment = 0x20;

Byte height_of(const std::vector<Byte>& font) {
  return low_byte(font.size() / bios::glyphs_per_font);
}

// Only the character-generator services are told apart by AL.
Video service_of(const Registers& call) {
  // AL counts only when AH is that of load_glyphs. Otherwise it is cleared, so a mode set with AL
  // = 3 still matches Video::set_mode. A service that matches no case leaves the registers as they
  // were.
  const bool has_subfunction = call.ah() == high_byte(static_cast<Word>(Video::load_glyphs));
  return Video{has_subfunction ? call.ax : make_word(call.ah(), 0)};
}

}  // namespace

Adapter::Adapter(AdapterSetup setup) : setup_(std::move(setup)) { set_mode(setup_.mode); }

Word Adapter::equipment() const {
  return setup_.monochrome ? bios::monochrome_equipment : colour_equipment;
}

Bytes Adapter::glyph(Byte code) const {
  // The height is read from a BIOS variable, so it is held to the 32 rows that a cell has: 40
  // would give 32.
  return Bytes(generator_[code])
      .first(std::min<std::size_t>(bios::character_height(), cell_height));
}

void Adapter::bios_interrupt(Registers& call) {
  switch (service_of(call)) {
    case Video::set_mode: set_mode(call.al()); break;
    case Video::set_cursor_shape: cursor.shape = call.cx; break;
    case Video::set_cursor_position: cursor.position = call.dx; break;
    case Video::read_cursor:
      call.cx = cursor.shape;
      call.dx = cursor.position;
      break;
    case Video::select_font_block: font_block = low_byte(call.bx); break;
    case Video::load_glyphs:
      call.carry = !load_glyphs(call.dx, call.cx, high_byte(call.bx), call.source);
      break;
    case Video::font_information: describe_font(call); break;
  }
}

void Adapter::set_mode(Byte mode) {
  // The keep bit travels inside the mode number. It is taken out before the mode is recorded, and
  // goes into the video control byte instead.
  const Byte keep = mode & bios::keep_video_memory;
  if (!keep) screen.clear();
  bios::video_mode() = mode ^ keep;
  bios::video_control() = low_byte((bios::video_control() & ~bios::keep_video_memory) | keep);
  cursor.position = 0;
  font_block = 0;

  generator_ = {};
  // Set before the search, so the height holds even when no ROM font has it; the glyphs then stay
  // blank.
  set_character_height(setup_.character_height);
  for (const auto& [selector, font] : setup_.rom_fonts) {
    if (height_of(font) != setup_.character_height) continue;
    load_glyphs(0, bios::glyphs_per_font, height_of(font), font);
    break;
  }
}

// The BIOS fits the cursor to the new cell, whatever shape it had.
void Adapter::set_character_height(Byte height) {
  bios::character_height() = height;
  cursor.shape = make_word(low_byte(height - 2), low_byte(height - 1));
}

bool Adapter::load_glyphs(std::size_t first_code, std::size_t count, Byte height, Bytes glyphs) {
  if (height == 0 || height > cell_height) return false;
  // Both checks come before the first copy, so a refused load changes neither glyphs nor height.
  // 128 glyphs of 16 rows need 2048 bytes.
  if (first_code + count > generator_.size() || count * height > glyphs.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    std::ranges::copy(glyphs.subspan(i * height, height), generator_[first_code + i].begin());
  }
  set_character_height(height);
  return true;
}

void Adapter::describe_font(Registers& call) const {
  const auto font = setup_.rom_fonts.find(high_byte(call.bx));
  const bool found = font != setup_.rom_fonts.end();
  // An unknown selector is answered with height 0 and no data, not with the carry flag.
  call.cx = found ? height_of(font->second) : 0;
  call.source = found ? Bytes(font->second) : Bytes();
}

}  // namespace makcen::platform::pc
