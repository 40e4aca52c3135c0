/*
 * Builds the adapter's fonts from glyphs drawn as text. pixel_row cuts one row of one glyph out of
 * the strips and packs it into a byte, and make_font places these bytes in cells of the wanted
 * height. The three fonts share the same drawings and differ only in cell height and top margin.
 * Codes without a drawing of their own get the hollow box, which is the last glyph of the last
 * strip.
 */
#include "platform/pc/rom_font.h"

#include <cstddef>
#include <string_view>

#include "hostapi/bios.h"

namespace makcen::platform::pc {
namespace {

// Glyphs in a strip start 6 columns apart, 5 drawn and 1 blank. The sixteenth starts at column 90
// and has no blank after it, so each row of a strip is 95 characters long. Trailing blanks must
// stay: a row cut short inside a glyph would yield fewer pixels and push them to the right.
constexpr std::size_t drawn_width = 5;
// Capitals stand in rows 0 to 6. Rows 7 and 8 hold what hangs below the line, such as the tails of
// g and y, and the underscore in row 7.
constexpr std::size_t drawn_height = 9;
constexpr std::size_t glyphs_per_strip = 16;
// The strips follow the character codes from here on without a gap, so a glyph's place is computed
// from its code alone. Six strips of 16 cover 0x20 to 0x7F.
constexpr std::size_t first_drawn = 0x20;
// Both the end of the printable codes and the place of the box drawing, at index 95: strip 5,
// column 90.
constexpr std::size_t hollow_box = 0x7F;

// clang-format off
constexpr std::string_view strips[][drawn_height] = {
 {"        #    # #          #   ##  #  #      #      #   #                                      #",
  "        #    # #   # #   #### ##  # # #     #     #     #   # # #   #                        # ",
  "        #         ##### # #      #  # #           #     #    ###    #                        # ",
  "        #          # #   ###    #    #            #     #   ##### #####       #####         #  ",
  "        #         #####   # #  #    # # #         #     #    ###    #                      #   ",
  "                   # #  ####  #  ## #  #          #     #   # # #   #                      #   ",
  "        #                 #   #  ##  ## #          #   #                  #           #   #    ",
  "                                                                          #                    ",
  "                                                                         #                     "},
 {" ###    #    ###  ####  #  #  #####  ###  #####  ###   ###                                 ### ",
  "#   #  ##   #   #     # #  #  #     #         # #   # #   #                #         #    #   #",
  "#   # # #       #     # #  #  #     #        #  #   # #   #   #     #     #   #####   #       #",
  "# # #   #     ##   ###  ##### ####  ####     #   ###   ####              #             #    ## ",
  "#   #   #    #        #    #      # #   #   #   #   #     #               #   #####   #     #  ",
  "#   #   #   #         #    #      # #   #   #   #   #     #                #         #         ",
  " ###  ##### ##### ####     #  ####   ###    #    ###   ###    #     #                       #  ",
  "                                                                    #                          ",
  "                                                                   #                           "},
 {" ###    #   ####   #### ####  ##### #####  #### #   # #####   ### #   # #     #   # #   #  ### ",
  "#   #  # #  #   # #     #   # #     #     #     #   #   #       # #   # #     ## ## ##  # #   #",
  "# ### #   # #   # #     #   # #     #     #     #   #   #       # #  #  #     # # # ##  # #   #",
  "# # # #   # ####  #     #   # ####  ####  #  ## #####   #       # ###   #     #   # # # # #   #",
  "# ### ##### #   # #     #   # #     #     #   # #   #   #       # #  #  #     #   # #  ## #   #",
  "#     #   # #   # #     #   # #     #     #   # #   #   #   #   # #   # #     #   # #  ## #   #",
  " #### #   # ####   #### ####  ##### #      #### #   # #####  ###  #   # ##### #   # #   #  ### ",
  "                                                                                               ",
  "                                                                                               "},
 {"####   ###  ####   #### ##### #   # #   # #   # #   # #   # #####  ###  #      ###    #        ",
  "#   # #   # #   # #       #   #   # #   # #   #  # #  #   #     #  #     #       #   # #       ",
  "#   # #   # #   # #       #   #   # #   # #   #  # #   # #     #   #     #       #  #   #      ",
  "#   # #   # #   #  ###    #   #   #  # #  #   #   #     #     #    #      #      #             ",
  "####  #   # ####      #   #   #   #  # #  # # #  # #    #    #     #       #     #             ",
  "#     # # # #  #      #   #   #   #   #   ## ##  # #    #   #      #       #     #             ",
  "#      ###  #   # ####    #    ###    #   #   # #   #   #   #####  ###      #  ###             ",
  "         ##                                                                               #####",
  "                                                                                               "},
 {" #          #               #         ###       #       #      #  #      ##                    ",
  "  #         #               #        #          #                 #       #                    ",
  "       ###  ####   ####  ####  ###  ####   #### ####   ##     ##  #   #   #   ####  ####   ### ",
  "          # #   # #     #   # #   #  #    #   # #   #   #      #  #  #    #   # # # #   # #   #",
  "       #### #   # #     #   # #####  #    #   # #   #   #      #  ###     #   # # # #   # #   #",
  "      #   # #   # #     #   # #      #    #   # #   #   #      #  #  #    #   # # # #   # #   #",
  "       #### ####   ####  ####  ####  #     #### #   #  ###     #  #   #    ## # # # #   #  ### ",
  "                                              #                #                               ",
  "                                           ###               ##                                "},
 {"                         #                                           ##   #   ##          #####",
  "                         #                                          #     #     #         #   #",
  "####   #### # ###  #### ####  #   # #   # #   # #   # #   # #####   #     #     #    #    #   #",
  "#   # #   # ##    #      #    #   # #   # # # #  # #  #   #    #  ##      #      ## # # # #   #",
  "#   # #   # #      ###   #    #   #  # #  # # #   #   #   #   #     #     #     #      #  #   #",
  "#   # #   # #         #  #    #   #  # #  # # #  # #  #   #  #      #     #     #         #   #",
  "####   #### #     ####    ###  ####   #    # #  #   #  #### #####    ##   #   ##          #####",
  "#         #                                               #               #                    ",
  "#         #                                            ###                                     "},
};
// clang-format on

// The drawing stands one column in from the cell's left edge.
Byte pixel_row(std::size_t code, std::size_t row) {
  // Decided before the subtraction, because a code below 0x20 would wrap round to a huge index.
  // Codes 0x00 to 0x1F and 0x7F to 0xFF all take the box.
  const bool drawn = code >= first_drawn && code < hollow_box;
  const std::size_t index = (drawn ? code : hollow_box) - first_drawn;
  // For A, 0x41, the index is 33, which is strip 2, glyph 1, and so column 6.
  const std::size_t left = index % glyphs_per_strip * (drawn_width + 1);
  unsigned pixels = 0;
  for (const char pixel : strips[index / glyphs_per_strip][row].substr(left, drawn_width)) {
    // The leftmost character is shifted in first and ends up as the highest bit. The top row of A,
    // two blanks, a # and two blanks, gives binary 00100, or 4.
    pixels = pixels << 1 | (pixel == '#' ? 1 : 0);
  }
  // Moves the five pixels to bits 6 to 2, with bit 7 left blank as the margin. The top row of A
  // becomes 0x10 and its crossbar, five pixels wide, 0x7C.
  return low_byte(pixels << (7 - drawn_width));
}

std::vector<Byte> make_font(std::size_t height, std::size_t top_margin) {
  // Starts out as zeros, so the rows above and below a drawing are blank without further work.
  std::vector<Byte> font(bios::glyphs_per_font * height);
  for (std::size_t code = 0; code < bios::glyphs_per_font; ++code) {
    // The second condition keeps a drawing inside its cell. In the 8-row font it drops drawing row
    // 8, so g loses the bottom of its tail. Without it that row would land in the first row of the
    // next glyph, and for the last code past the end of the vector.
    for (std::size_t row = 0; row < drawn_height && top_margin + row < height; ++row) {
      // Glyphs follow each other without padding. In the 14-row font A starts at 65 * 14 = 910,
      // and with a margin of 3 its top row is byte 913.
      font[code * height + top_margin + row] = pixel_row(code, row);
    }
  }
  return font;
}

}  // namespace

RomFonts default_rom_fonts() {
  // The 14-row and 16-row cells have space for these blank rows: the drawing fills rows 3 to 11
  // and leaves 2 or 4 rows below. In 8 rows a margin of 3 would keep only five rows of the
  // drawing, so that font has none.
  constexpr std::size_t room_for_accents = 3;
  return {{bios::rom_font_8x8, make_font(8, 0)},
          {bios::rom_font_8x14, make_font(14, room_for_accents)},
          {bios::rom_font_8x16, make_font(16, room_for_accents)}};
}

}  // namespace makcen::platform::pc
