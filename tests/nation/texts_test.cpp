/*
 * Checks that weekday, month, error and message texts come out in the code page last set by SETCP.
 * The entry points are called directly with a number, or through Program::call where they take a
 * Value, and the results are compared with the same text encoded for that page.
 */
#include "nation/texts.h"

#include <gtest/gtest.h>

#include <string>

#include "hostapi/memory.h"
#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace nation;

TEST(Texts, ComeInTheCodePageInForce) {
  // Numbers outside a list give an empty text, as do weekday 0 and 8, while error 9999 still gets
  // a general one.
  const struct {
    const char* (*entry)(Word);
    Word number;
    std::string_view text;
  } cases[] = {
      {nation_weekday_name, 0, ""},
      {nation_weekday_name, 1, "Nedeľa"},
      {nation_weekday_name, 5, "Štvrtok"},
      {nation_weekday_name, 8, ""},
      {nation_month_name, 4, "Apríl"},
      {nation_month_name, 12, "December"},
      {nation_month_name, 13, ""},
      {nation_error_text, 25, "Chyba pri tlači"},
      {nation_error_text, 332, "Pretečenie pamäti pre reťazec/pole"},
      {nation_error_text, 5312, "\"VM swap\" súbor je prealokovaný"},
      {nation_error_text, 9999, "Interná chyba"},
      {nation_error_text, 0, ""},
      {nation_error_text, 65535, ""},
      {nation_version_text, 0, "Dovidoz (R) 5.01"},
      {nation_version_text, 65535, "Dovidoz (R) 5.01 Rev. 1.29 SLOVAK (FIX-CH)"},
  };
  Program program;
  for (const CodePage& page : code_pages) {
    program.call("SETCP", {page.number, false});
    for (const auto& [entry, number, text] : cases) EXPECT_EQ(entry(number), page.encode(text));
    EXPECT_STREQ(nation_yes_no_letters(), "A/N");
    EXPECT_EQ(program.call(nation_message_text, {65536 + 13}), page.encode("NESPRÁVNY VÝRAZ"));
    for (const Value& wrong : {Value(14), Value(-1), Value("1"), Value()}) {
      EXPECT_EQ(program.call(nation_message_text, {wrong}), "");
    }
  }
}

TEST(Texts, ConversionCutsAtEightyBytes) {
  Program program;
  program.call("SETCP", {852, false});
  // The input is read as page 895, where 0x9B is Š, and comes out as 0xE6, the same letter in 852.
  EXPECT_EQ(nation_display_text(std::string(100, '\x9B').c_str()), std::string(80, '\xE6'));
}

TEST(Texts, FatalReportShowsItsOwnDescriptionUnder852) {
  Program program;
  program.call("SETCP", {852, false});
  try {
    // No allocation of the largest possible size can succeed, so the call must end in the fatal
    // error. FAIL returns from the test if it does not.
    _xgrab(~std::size_t{0});
    FAIL();
  } catch (const platform::runtime::FatalError& error) {
    EXPECT_EQ(error.what(), latin2("Neopraviteľná chyba 5304: Nedostatok konvenčnej pamäti"));
  }
}

}  // namespace
}  // namespace makcen::test
