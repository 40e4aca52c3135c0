/*
 * Checks how national letters get into the video adapter's font, composed from ROM glyphs or taken
 * from a font image, and how the program's exit undoes it. The tests call SETCPFONT or SETCP
 * through a Program on a Machine and read the glyphs back from its adapter. Destroying the Program
 * is its exit, so the Machine must be created first and outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "tests/support/hook.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;
using platform::pc::AdapterSetup;

// Every row of a glyph holds the glyph's code.
AdapterSetup adapter_with_font(Byte height, Byte selector) {
  std::vector<Byte> font;
  for (int code = 0; code < 256; ++code) font.insert(font.end(), height, low_byte(code));
  return {.character_height = height, .rom_fonts = {{selector, font}}};
}

std::string shown(const Machine& machine, int code) {
  return std::string(text_of(machine.adapter.glyph(low_byte(code))));
}

// The height comes first as one byte, so section(16, '#', 100) is 1 + 1600 bytes long.
std::string section(Byte height, char fill, std::size_t glyphs = 256) {
  return static_cast<char>(height) + std::string(glyphs * height, fill);
}

std::vector<std::string> expected_glyphs(const CodePage& page, Byte height) {
  const std::pair<std::string_view, std::string> accents[] = {
      {"ČĎĚĽŇŘŠŤŽď", "\x6C\x38\x10\0"s},
      {"čěňřšž", "\0\x6C\x38\x10"s},
      {"ÁÉÍÓÚÝĹŔĺ", "\x0C\x18\0\0"s},
      {"áéíóúýŕ", "\0\x06\x0C\x18"s},
      {"ÄÖÜ", "\x6C\0\0\0"s},
      {"äöü", "\0\0\x6C\x6C"s},
      {"ľť", "\x06\x06\x02\x04"s},
      {"Ů", "\x10\x28\x10\0"s},
      {"ů", "\0\x38\x6C\x38"s},
      {"Ô", "\x7C\xC6\0\0"s},
      {"ô", "\0\x10\x38\x6C"s},
  };
  std::vector<std::string> glyphs(256);
  for (std::size_t code = 0; code < 256; ++code)
    glyphs[code].assign(height, static_cast<char>(code));
  for (const auto& [letters, rows] : accents) {
    for (const char code : page.encode(letters)) {
      // Encoding gives one byte per letter, and base_letters keeps the order of national_letters,
      // so one index serves both.
      const char base = base_letters[page.encode(national_letters).find(code)];
      std::string& glyph = glyphs[low_byte(code)].assign(height, base);
      for (std::size_t row = 0; row < 4; ++row) {
        // The accent is laid over the letter, but on i it replaces the top rows. Over 'C' (0x43)
        // the rows 6C 38 10 00 give 6F 7B 53 43.
        glyph[row] = static_cast<char>(base == 'i' ? rows[row] : rows[row] | base);
      }
    }
  }
  return glyphs;
}

TEST(Font, SynthesisLaysAccentsOverRomLetters) {
  for (const auto& [height, selector] : {std::pair<Byte, Byte>{14, 2}, {16, 6}, {24, 0x7F}}) {
    for (const CodePage& page : code_pages) {
      Machine machine(adapter_with_font(height, selector));
      Program program(machine);
      // The '?' glyphs go in first to show that the synthesis takes its letters from the ROM and
      // rewrites the whole font.
      program.call("SETCPFONT", {section(height, '?')});
      ASSERT_EQ(program.call("SETCP", {page.number, ""}), true);
      int code = 0;
      for (const std::string& glyph : expected_glyphs(page, height)) {
        EXPECT_EQ(shown(machine, code), glyph) << code << " in " << page.number;
        ++code;
      }
    }
  }
}

// Near misses of accepted pairs: height 16 works with selector 6 but not 5, and selector 0x7F
// works at height 24 while 0x80 fails at 20.
TEST(Font, SynthesisNeedsASuitableAdapter) {
  for (const AdapterSetup& setup :
       {AdapterSetup{.monochrome = true}, adapter_with_font(13, 8), adapter_with_font(25, 8),
        adapter_with_font(16, 5), adapter_with_font(20, 7), adapter_with_font(20, 0x80)}) {
    Machine machine(setup);
    EXPECT_EQ(Program(machine).call("SETCPFONT"), false);
  }
}

TEST(Font, ACarryFromAnyLoadIsAFailure) {
  for (const auto& [choice, failing_load] :
       {std::pair<Value, int>{true, 1}, {true, 2}, {section(16, '#'), 1}}) {
    Machine machine;
    int loads_left = failing_load;
    const Hook<Interrupt::video> bios(machine, [&](Registers& call, Handler next) {
      EXPECT_NE(call.ah(), 0x00) << "nothing counts as loaded, so the exit sets no mode";
      // The counter hits zero once, so a single load fails. With 2 the first load has gone
      // through, yet glyph 0x80 must end as the ROM's.
      if (call.ax == 0x1110 && --loads_left == 0) return fail(call);
      next(call);
    });
    const std::string rom_glyph = shown(machine, 0x80);
    EXPECT_EQ(Program(machine).call("SETCPFONT", {choice}), false);
    EXPECT_EQ(shown(machine, 0x80), rom_glyph) << "and so no letter may be left on the screen";
  }
}

TEST(Font, ImageLoadsTheSectionOfTheScreensHeight) {
  // Sections of another height are stepped over whole, that of height 0 by its single byte, and
  // leftover bytes short of a glyph are dropped. The 0x10 fill of the failing cases would pass for
  // a height of 16 if glyph rows were read as a header.
  const struct {
    std::string image;
    bool success;
    int glyphs;
  } cases[] = {
      {section(14, '-') + section(0, '-') + section(16, '#') + section(8, '-'), true, 256},
      {section(16, '#', 100) + "###", true, 100},
      {section(16, '#', 0), true, 0},
      {section(14, '\x10'), false, 0},
      {section(14, '\x10', 200), false, 0},
  };
  for (const auto& [image, success, glyphs] : cases) {
    Machine machine(adapter_with_font(16, 6));
    Program program(machine);
    EXPECT_EQ(program.call("SETCPFONT", {image}), success);
    for (int code = 0; code < 256; ++code) {
      ASSERT_EQ(shown(machine, code),
                std::string(16, code < glyphs ? '#' : static_cast<char>(code)));
    }
  }
  // The image begins with height 0, which equals the screen's, and must still be refused.
  Machine without_height({.character_height = 0});
  EXPECT_EQ(Program(without_height).call("SETCPFONT", {"\0abc"s}), false);
}

TEST(Font, ExitRestoresModeAndRomFontAndKeepsScreenAndCursor) {
  Machine machine(adapter_with_font(16, 6));
  {
    Program program(machine);
    bios::set_video_mode(2);
    machine.adapter.screen = "Sklad";
    machine.adapter.cursor = {.position = 0x0A05, .shape = 0x0107};
    machine.adapter.font_block = 4;
    machine.data_area[0x87] = 0x60;
    ASSERT_EQ(program.call("SETCPFONT"), true);
    EXPECT_EQ(machine.adapter.cursor.shape, 0x0107);
    EXPECT_EQ(machine.adapter.font_block, 0);
  }
  EXPECT_EQ(shown(machine, 0x80), std::string(16, '\x80'));
  EXPECT_EQ(machine.adapter.screen, "Sklad");
  EXPECT_EQ(machine.adapter.cursor.position, 0x0A05);
  // Byte 0x49 of the BIOS data area holds the current mode. Exit after a load sets mode 3 in place
  // of 2, while the second run, which passes false, leaves 2 alone.
  EXPECT_EQ(machine.data_area[0x49], 3);
  EXPECT_EQ(machine.data_area[0x87], 0x60);
  {
    Program program(machine);
    bios::set_video_mode(2);
    EXPECT_EQ(program.call("SETCPFONT", {false}), true);
  }
  EXPECT_EQ(machine.data_area[0x49], 2);
}

}  // namespace
}  // namespace makcen::test
