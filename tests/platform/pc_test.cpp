/*
 * Checks the simulated PC itself: its keyboard, its key ring and the BIOS video calls. Scan codes
 * go in through the keyboard, an interrupt handler turns them into key words, and read_key takes
 * these out. Each test builds its own Machine, so no shift state or font carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "program/program.h"
#include "tests/support/hook.h"

namespace makcen::test {
namespace {

TEST(Pc, BiosTurnsScanCodesIntoKeyWords) {
  const struct {
    std::vector<Byte> scan_codes;
    // For a plain key the scan code is the high byte and the character the low one: 0x1E61 is key
    // 0x1E with 'a'.
    Word key;
  } cases[] = {
      {{0x1E, 0x9E}, 0x1E61},
      {{0x2A, 0x03, 0xAA}, 0x0340},
      {{0x3A, 0xBA, 0x1E}, 0x1E41},
      {{0x3A, 0xBA, 0x36, 0x1E}, 0x1E61},
      {{0x1D, 0x2E}, 0x2E03},
      {{0x38, 0xE0, 0x38, 0xE0, 0xB8, 0x2D}, 0x2D00},  // the left Alt is still down
      {{0xE0, 0x1C}, 0xE00D},
      {{0xE0, 0x2A, 0xE0, 0x48}, 0x48E0},
      {{0x3B}, 0x3B00},
      {{0x4E}, 0x4E2B},
  };
  for (const auto& [scan_codes, key] : cases) {
    Machine machine;
    for (const Byte code : scan_codes) machine.keyboard.send(code);
    EXPECT_EQ(machine.keyboard.read_key(), key);
    EXPECT_EQ(machine.keyboard.read_key(), std::nullopt);
  }
}

TEST(Pc, KeyRingHoldsFifteenKeysWhereverItStarts) {
  Machine machine;
  for (int round = 0; round < 3; ++round) {
    // Five taps too many fill the ring. Reading 15 keys moves its start, so later rounds wrap
    // round its end.
    for (int i = 0; i < 20; ++i) machine.keyboard.tap(0x39);
    int keys = 0;
    while (machine.keyboard.read_key() == 0x3920) ++keys;
    EXPECT_EQ(keys, 15);
  }
}

TEST(Pc, KeyboardStallsWhenAHandlerDoesNotFinishTheInterrupt) {
  Machine machine;
  int interrupts = 0;
  const Hook<Interrupt::keyboard> rude(machine, [&](Registers&, Handler) { ++interrupts; });
  machine.keyboard.tap(0x1E);
  EXPECT_EQ(interrupts, 1);
}

TEST(Pc, ModeSetReloadsTheRomFontAndMayKeepTheScreen) {
  Machine machine({.character_height = 2, .rom_fonts = {{8, std::vector<Byte>(512, 'r')}}});
  auto& adapter = machine.adapter;
  EXPECT_TRUE(bios::load_glyphs(255, 2, bytes_of("ab")));
  EXPECT_FALSE(bios::load_glyphs(255, 2, bytes_of("cdef")));
  EXPECT_EQ(text_of(adapter.glyph(255)), "ab");

  adapter.screen = "text";
  // Bit 7 asks to keep the screen: 0x82 sets mode 2, as byte 0x49 shows, and the bit itself goes
  // to byte 0x87.
  bios::set_video_mode(0x82);
  EXPECT_EQ(text_of(adapter.glyph(255)), "rr");
  EXPECT_EQ(adapter.screen, "text");
  EXPECT_EQ(machine.data_area[0x49], 2);
  EXPECT_EQ(machine.data_area[0x87], 0x80);
  bios::set_video_mode(3);
  EXPECT_EQ(adapter.screen, "");
}

}  // namespace
}  // namespace makcen::test
