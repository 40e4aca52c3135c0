// A text-mode video adapter and its BIOS: one display page and one block of glyphs.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "hostapi/bios.h"
#include "platform/pc/rom_font.h"

namespace makcen::platform::pc {

struct AdapterSetup {
  Byte mode = 3;
  Byte character_height = 16;  // a mode set loads the ROM font of this height
  bool monochrome = false;
  RomFonts rom_fonts = default_rom_fonts();
};

class Adapter {
 public:
  explicit Adapter(AdapterSetup setup);

  void bios_interrupt(Registers& call);
  Word equipment() const;

  // What the character generator shows for a code, one byte a pixel row.
  Bytes glyph(Byte code) const;

  bios::Cursor cursor{};
  Byte font_block = 0;
  std::string screen;  // video memory, which a mode set clears unless told to keep it

 private:
  static constexpr std::size_t cell_height = 32;

  void set_mode(Byte mode);
  void set_character_height(Byte height);
  bool load_glyphs(std::size_t first_code, std::size_t count, Byte height, Bytes glyphs);
  void describe_font(Registers& call) const;

  AdapterSetup setup_;
  std::array<std::array<Byte, cell_height>, bios::glyphs_per_font> generator_{};
};

}  // namespace makcen::platform::pc
