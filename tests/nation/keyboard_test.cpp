/*
 * Checks how scan codes become key words in the layout modes, with dead keys, modifiers and tones.
 * The fixture sends scan codes to the machine's keyboard and reads back what lands in the key
 * buffer, as whole words (press) or as characters (type). SETCP and SETCPKEYB choose the mode
 * before the keys are struck.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using Keys = std::vector<Word>;

struct Keyboard : testing::Test {
  // Reading starts only after the last code is sent, so a long sequence can fill the buffer.
  Keys press(const std::vector<Byte>& scan_codes) {
    for (const Byte code : scan_codes) keyboard.send(code);
    Keys keys;
    while (const auto key = keyboard.read_key()) keys.push_back(*key);
    return keys;
  }

  // Presses the keys that bear these legends on a US keyboard, with Shift for the upper ones.
  std::string type(std::string_view legends) {
    // A legend's index in the string is its scan code: 'q' stands at 16, or 0x10. A blank would be
    // found at index 0, so callers must leave blanks out.
    const std::string_view lower = "  1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
    const std::string_view upper = "  !@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?";
    std::string typed;
    for (const char legend : legends) {
      const bool shifted = lower.find(legend) == std::string_view::npos;
      const Byte scan = low_byte((shifted ? upper : lower).find(legend));
      if (shifted) keyboard.send(0x2A);
      for (const Word key : press({scan, low_byte(scan | 0x80)})) typed += static_cast<char>(key);
      if (shifted) keyboard.send(0xAA);
    }
    return typed;
  }

  Program program;
  // Refers into program's machine, so program must be declared before it.
  platform::pc::Keyboard& keyboard = program.machine().keyboard;
};

TEST_F(Keyboard, EachModeHasItsLayoutAndTheRightAltTheOther) {
  const std::string_view us = "1234567890-!@#$%^&*()_ []\\;',./{}|:\"<>? qyzQYZ";
  const std::string_view qwerty = "+ľščťžýáíé=1234567890% úäňô§,.-/()\"!?:_ qyzQYZ";
  const struct {
    std::string_view plain;
    std::string_view with_right_alt;
  } modes[] = {
      {us, qwerty},
      {"+ľščťžýáíé=1234567890% úäňô§,.-/()\"!?:_ qzyQZY", us},
      {qwerty, us},
      {"+ľščťžýáíé=1234567890% []\\;',./{}|:\"<>? qyzQYZ",
       "1234567890-!@#$%^&*()_ úäňô§,.-/()\"!?:_ qyzQYZ"},
  };
  const auto without_blanks = [](std::string text) { return std::erase(text, ' '), text; };
  // Blanks only group the strings. The legends = + ` and ~ are missing because they are dead keys
  // in the Slovak modes and give no character by themselves.
  const std::string legends = without_blanks(std::string(us));
  int mode = 0;
  for (const auto& [plain, with_right_alt] : modes) {
    program.call("SETCPKEYB", {++mode});
    EXPECT_EQ(type(legends), without_blanks(kam(plain))) << mode;
    press({0xE0, 0x38});
    EXPECT_EQ(type(legends), without_blanks(kam(with_right_alt))) << mode;
    press({0xE0, 0xB8});
    EXPECT_EQ(type("=a`o"), mode == 1 ? "=a`o" : kam("áö"));
  }
}

TEST_F(Keyboard, DeadKeysReachAllLettersInBothPages) {
  for (const CodePage& page : code_pages) {
    // Mode 3 leaves y and z in their US places, so the legends can spell the letters: = then e
    // gives é, + then C gives Č.
    program.call("SETCP", {page.number, false, 3});
    EXPECT_EQ(type("+C`u=e+d`a+D+T+c+e+E=L=I+l=l`A=A=E+z+Z~o`o=O~u=U=y`O`U+S+L=Y+R+t=a=i=o=u+n+N"
                   "~U~O+s+r=r=R"),
              page.encode(national_letters));
    // The apostrophe key gives byte 0xAD whichever page is set.
    EXPECT_EQ(type("2'"), page.encode("ľ") + "\xAD");
  }
}

TEST_F(Keyboard, GivesTheseKeyWordsAndTones) {
  const struct {
    const char* what;
    std::vector<Byte> scan_codes;
    Keys keys;
    std::size_t speaker_pulses = 0;
  } cases[] = {
      {"a composed letter has no scan byte", {0x0D, 0x1E, 0x1E}, {0x00A0, 0x1E61}},
      {"the later dead key counts", {0x0D, 0x29, 0x1E}, {0x0084}},
      {"a letter without that accent", {0x0D, 0x30, 0x1E}, {0x3062, 0x1E61}, 24},
      {"a symbol drops the dead key", {0x0D, 0x02, 0x1E}, {0x022B, 0x1E61}},
      {"a BIOS key does not", {0x0D, 0x39, 0x1C, 0x1E}, {0x3920, 0x1C0D, 0x00A0}},
      {"Ctrl", {0x0D, 0x1D, 0x15, 0x03, 0x9D, 0x1E}, {0x151A, 0x0300, 0x1E61}},
      {"CapsLock", {0x3A, 0x1E, 0x03, 0x36, 0x1E, 0xB6, 0x3A}, {0x1E41, 0x038C, 0x1E61}},
      {"the right Shift", {0x36, 0x03, 0x0D, 0xB6, 0x2E}, {0x0332, 0x0087}},
      {"the keypad's slash", {0xE0, 0x35, 0x35}, {0xE02F, 0x352D}},
      {"the left Alt", {0x38, 0x03, 0xB8}, {0x0300}},
      {"Ctrl+Alt+F1", {0x0D, 0x1D, 0x38, 0x3B, 0xB8, 0x9D, 0x15}, {0x1579}, 16},
      {"Ctrl+Alt+F4", {0x1D, 0x38, 0x3E, 0xB8, 0x9D, 0x03, 0x1A}, {0x038C, 0x1A5B}, 28},
      {"no mode switch", {0x1D, 0x38, 0x3F, 0x2A, 0x3B, 0xAA, 0xB8, 0x9D}, {0x3F00, 0x3B00}},
  };
  // Bit 0 is set and bit 1 clear, so a tone that left both speaker bits on or both off would be
  // noticed.
  write_port(Port::system_control, 0x31);
  for (const auto& [what, scan_codes, keys, speaker_pulses] : cases) {
    // Brings back mode 2 after a case that switched it. In that mode scan code 0x15 is z, hence
    // 0x1A, Ctrl+Z, in the Ctrl case.
    program.call("SETCP", {895, false});
    const std::size_t pulses_before = keyboard.speaker_pulses();
    EXPECT_EQ(press(scan_codes), keys) << what;
    EXPECT_EQ(keyboard.speaker_pulses() - pulses_before, speaker_pulses) << what;
    EXPECT_EQ(read_port(Port::system_control), 0x31) << what;
  }
}

TEST_F(Keyboard, FullBufferDropsKeysButNotADeadKey) {
  program.call("SETCPKEYB", {2});
  // Fifteen keys fill the buffer. The e after the dead key is then lost, but the accent waits on
  // and turns the next a into á.
  for (int i = 0; i < 15; ++i) keyboard.tap(0x30);
  EXPECT_EQ(press({0x0D, 0x12, 0x2A}), Keys(15, 0x3062));
  EXPECT_EQ(type("a"), kam("á"));
}

TEST_F(Keyboard, SetcpkeybHooksUnhooksAndRefuses) {
  EXPECT_EQ(program.call("SETCPKEYB"), 2);
  EXPECT_EQ(type("2"), "2");
  // The low 16 bits count, so this sets mode 3, and the answer is the previous mode. As 257 is
  // refused below, the number is not cut to a byte.
  EXPECT_EQ(program.call("SETCPKEYB", {65536 + 3}), 2);
  for (const Value& wrong : {Value(5), Value(-1), Value(257), Value("1"), Value(true)}) {
    EXPECT_EQ(program.call("SETCPKEYB", {wrong}), -1);
  }
  EXPECT_EQ(type("2"), kam("ľ"));
  EXPECT_EQ(program.call("SETCPKEYB", {0}), 3);
  EXPECT_EQ(type("2"), "2");
  program.call("SETCP", {895, false});
  EXPECT_EQ(type("2y"), kam("ľz")) << "SETCP goes back to mode 2";
}

}  // namespace
}  // namespace makcen::test
