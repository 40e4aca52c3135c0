#include "nation/font.h"

#include <algorithm>
#include <array>
#include <optional>

#include "hostapi/bios.h"
#include "nation/state.h"

namespace makcen::nation {
namespace {

using bios::glyphs_per_font;

// In saved_video_mode. It doubles as the bit that makes the mode set at exit keep the screen.
constexpr Byte font_loaded = bios::keep_video_memory;

constexpr Byte least_height = 14;
constexpr Byte greatest_height = 24;
constexpr std::size_t half_font = glyphs_per_font / 2;

// The top pixel rows of a glyph, by Accent.
constexpr std::array<Byte, 4> accent_overlays[] = {
    {0x00, 0x00, 0x00, 0x00},  // no_accent
    {0x6C, 0x38, 0x10, 0x00},  // caron_high
    {0x00, 0x6C, 0x38, 0x10},  // caron_low
    {0x0C, 0x18, 0x00, 0x00},  // acute_high
    {0x00, 0x06, 0x0C, 0x18},  // acute_low
    {0x6C, 0x00, 0x00, 0x00},  // dieresis_high
    {0x00, 0x00, 0x6C, 0x6C},  // dieresis_low
    {0x06, 0x06, 0x02, 0x04},  // apostrophe
    {0x10, 0x28, 0x10, 0x00},  // ring_high
    {0x00, 0x38, 0x6C, 0x38},  // ring_low
    {0x7C, 0xC6, 0x00, 0x00},  // circumflex_high
    {0x00, 0x10, 0x38, 0x6C},  // circumflex_low
};

// Only two heights have a standard selector; an adapter may offer others from selector 8 up.
std::optional<bios::Font> find_rom_font(Byte height) {
  constexpr Byte first_extra_selector = 8;
  constexpr Byte selector_end = 0x80;
  Byte selector = first_extra_selector;
  if (height == 14) selector = bios::rom_font_8x14;
  if (height == 16) selector = bios::rom_font_8x16;
  for (; selector < selector_end; ++selector) {
    const bios::Font font = bios::rom_font(selector);
    if (font.height == height) return font;
  }
  return std::nullopt;
}

void draw_glyph(Byte code, const bios::Font& rom, MutableBytes glyph) {
  const auto letter = nation_to_kam(state.cp_header, code);
  const Byte base = letter ? tab_base_letter[*letter] : code;
  std::ranges::copy(rom.glyphs.subspan(base * glyph.size(), glyph.size()), glyph.begin());

  const auto& overlay = accent_overlays[letter ? tab_accent_index[*letter] : Byte{no_accent}];
  for (std::size_t row = 0; row < overlay.size(); ++row) {
    if (base == 'i') glyph[row] = 0;  // the accent takes the place of the dot
    glyph[row] |= overlay[row];
  }
}

bool nation_synthesise_font() {
  if ((bios::equipment() & bios::monochrome_equipment) == bios::monochrome_equipment) return false;
  const Byte height = bios::character_height();
  if (height < least_height || height > greatest_height) return false;
  const auto rom = find_rom_font(height);
  if (!rom) return false;

  std::array<Byte, half_font * greatest_height> buffer;
  const MutableBytes upper_half = std::span(buffer).first(half_font * height);
  for (std::size_t i = 0; i < half_font; ++i) {
    draw_glyph(low_byte(half_font + i), *rom, upper_half.subspan(i * height, height));
  }

  // The exit does not undo a failed operation, so the letters go last, and only after a success.
  const bool loaded = bios::load_glyphs(0, height, rom->glyphs.first(upper_half.size())) &&
                      bios::load_glyphs(half_font, height, upper_half);
  bios::select_font_block_0();
  return loaded;
}

// An image is a series of sections, each a height byte and 256 glyphs. The one that fits the screen
// may be cut short.
bool load_font_image(Bytes image) {
  const Byte screen_height = bios::character_height();
  if (screen_height == 0) return false;

  while (!image.empty()) {
    const Byte height = image.front();
    image = image.subspan(1);
    const Bytes glyphs = image.first(std::min(image.size(), glyphs_per_font * height));
    if (height == screen_height) {
      const bool loaded = bios::load_glyphs(0, height, glyphs);
      bios::select_font_block_0();
      return loaded;
    }
    image = image.subspan(glyphs.size());
  }
  return false;
}

}  // namespace

bool nation_load_font(int parameter) {
  state.saved_cursor_shape = bios::read_cursor().shape;
  const Parameter choice =
      nation_get_param(parameter, kind::character | kind::logical | may_be_absent);
  if (choice.rejected()) return false;
  if (choice.is(kind::logical) && !choice.logical()) return true;

  const bool has_image = choice.is(kind::character) && !choice.text().empty();
  if (!(has_image ? load_font_image(choice.text()) : nation_synthesise_font())) return false;
  bios::set_cursor_shape(state.saved_cursor_shape);
  state.saved_video_mode |= font_loaded;
  return true;
}

void SETCPFONT() { _retl(nation_load_font(1)); }

int nation_init_video_mode(int /*unused*/) {
  state.saved_video_mode = bios::video_mode();
  return 0;
}

void nation_exit_restore_font() {
  if (!(state.saved_video_mode & font_loaded)) return;
  state.saved_cursor_pos = bios::read_cursor().position;
  bios::set_video_mode(state.saved_video_mode);
  bios::video_control() &= low_byte(~bios::keep_video_memory);
  bios::set_cursor_position(state.saved_cursor_pos);
}

}  // namespace makcen::nation
