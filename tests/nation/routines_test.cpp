/*
 * Checks the code page switch and the text routines as a program would call them, by name or by
 * routine. SETCP sets the page and, by its further arguments, the font and the keyboard mode. The
 * routines that name no page in their own name follow the page it set.
 */
#include "nation/routines.h"

#include <gtest/gtest.h>

#include <string>

#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace nation;
using namespace std::string_literals;

TEST(Setcp, SwitchesPageFontAndKeyboard) {
  // An empty first argument makes the call a query that ignores the rest. Page numbers are taken
  // modulo 65536, so 65536 + 852 means 852. A bad font or keyboard argument gives false but does
  // not undo the page: 852 with mode 7 still loads the font and ends in mode 2.
  const struct {
    Arguments arguments;
    Value result;
    int page;
    int keyboard_mode;
    bool hooked;
    bool font_loaded;
  } cases[] = {
      {{}, 895, 895, 2, false, false},
      {{Value{}, true, 3}, 895, 895, 2, false, false},
      {{437}, false, 895, 2, false, false},
      {{"852"}, false, 895, 2, false, false},
      {{65536 + 852}, true, 852, 2, true, true},
      {{895, Value{}, 4}, true, 895, 4, true, true},
      {{852, false, 0}, true, 852, 0, false, false},
      {{852, true, 7}, false, 852, 2, true, true},
      {{852, 5, 3}, false, 852, 3, true, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    Program program;
    Machine& machine = program.machine();
    // Both are noted before SETCP can change them. Code 0x81 is ü in both pages, so a loaded font
    // alters its glyph.
    const Handler bios_handler = machine.vector(Interrupt::keyboard);
    const std::string rom_glyph(text_of(machine.adapter.glyph(0x81)));

    EXPECT_EQ(program.call("SETCP", expected.arguments), expected.result);
    EXPECT_EQ(program.call("SETCP"), expected.page);
    EXPECT_EQ(program.call("SETCPKEYB"), expected.keyboard_mode);
    EXPECT_EQ(machine.vector(Interrupt::keyboard) != bios_handler, expected.hooked);
    EXPECT_EQ(text_of(machine.adapter.glyph(0x81)) != rom_glyph, expected.font_loaded);
  }
}

TEST(UnnamedRoutines, ConvertACopyOrAVariableInPlace) {
  // These bytes must pass unchanged. The zero among them shows that a routine goes by the length
  // and does not stop at a zero byte.
  const std::string others = "a\0\xB3\xFF"s;
  const std::string in_895 = kam(national_letters) + others;
  const std::string in_852 = latin2(national_letters) + others;
  const std::string plain = std::string(base_letters) + others;
  const struct {
    Routine routine;
    std::string from;
    std::string to;
  } cases[] = {
      {nation_895_to_852, in_895, in_852},
      {nation_852_to_895, in_852 + "\x80", in_895 + "\x80"},
      {nation_strip_accents_895, in_895, plain},
      {nation_strip_accents_852, in_852, plain},
      {nation_strip_accents, in_852, plain},
      {nation_strip_accents, "", ""},
  };
  Program program;
  // Page 895 is in force here and 852 below, and the same routine must strip both.
  EXPECT_EQ(program.call(nation_strip_accents, {in_895}), plain);
  program.call("SETCP", {852, false});
  for (const auto& [routine, from, to] : cases) {
    Value variable = from;
    EXPECT_EQ(program.call(routine, {variable}), to);
    EXPECT_EQ(variable, from);
    // By reference the variable itself is rewritten and the result is its length, which stays the
    // same as each letter takes one byte.
    EXPECT_EQ(program.call(routine, {by_reference(variable)}), from.size());
    EXPECT_EQ(variable, to);
    EXPECT_EQ(program.call(routine, {1}), Value{});
  }
}

TEST(UnnamedRoutines, AnswerQuestions) {
  // The number 65 counts as A for nation_class_bits but answers neither question, and 256 + 65 is
  // not cut to 65. A1 gives 11, the 9 of A and 2 more for the digit.
  const struct {
    Routine routine;
    Value argument;
    Value result;
  } cases[] = {
      {nation_is_yes_answer, "ano", true}, {nation_is_yes_answer, "Yes", false},
      {nation_is_yes_answer, "", false},   {nation_is_yes_answer, 65, false},
      {nation_is_no_answer, "Nie", true},  {nation_is_no_answer, "a", false},
      {nation_class_bits, 65, 9},          {nation_class_bits, "A1", 11},
      {nation_class_bits, 256 + 65, 0},    {nation_class_bits, "", 0},
      {nation_class_bits, true, {}},       {nation_dos_code_page, {}, 437},
  };
  Program program;
  for (const auto& [routine, argument, result] : cases) {
    EXPECT_EQ(program.call(routine, {argument}), result) << argument;
  }
  program.machine().dos.code_page.reset();
  EXPECT_EQ(program.call(nation_dos_code_page), -1);
}

}  // namespace
}  // namespace makcen::test
