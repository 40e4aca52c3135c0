/*
 * Checks the character routines one byte at a time and over buffers, against tables of expected
 * results. The test of all bytes switches the code page through a running Program and derives its
 * expectations from the alphabet encoded in that page. The others start a Program where they need
 * one and pass fixed texts, many chosen to sit at a limit of length or position.
 */
#include "nation/characters.h"

#include <gtest/gtest.h>

#include <string>

#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace nation;

// The bits add up: a letter 'A' gives 0x01 | 0x08 = 0x09, and '$' gives 0x40. The sets are string
// views without their closing NUL, so byte 0 falls in no class.
int expected_class(char byte, bool is_letter) {
  const auto among = [&](std::string_view set) { return set.find(byte) != std::string::npos; };
  return (is_letter ? 0x01 : 0) | (among("0123456789") ? 0x02 : 0) | (among(" \t") ? 0x04 : 0) |
         (among("ATYaty") ? 0x08 : 0) | (among("FNfn") ? 0x10 : 0) | (among("$") ? 0x40 : 0);
}

TEST(Characters, EveryByteHasItsCaseAndClassInBothPages) {
  Program program;
  for (const CodePage& page : code_pages) {
    program.call("SETCP", {page.number, false});
    const std::string pairs = page.encode(alphabet);
    for (Word code = 0; code < 256; ++code) {
      SCOPED_TRACE(testing::Message() << "byte " << code << " in " << page.number);
      const std::size_t at = pairs.find(static_cast<char>(code));
      const bool is_letter = at != std::string::npos;
      // The high byte is noise that must not reach any of the three results.
      const Word character = 0x5500 | code;
      // The alphabet holds pairs, lower case first. Rounding the index down to even finds the
      // pair: a hit at 7 gives 6 for the lower and 7 for the upper letter.
      EXPECT_EQ(nation_lower_char(character), is_letter ? low_byte(pairs[at / 2 * 2]) : code);
      EXPECT_EQ(nation_upper_char(character), is_letter ? low_byte(pairs[at / 2 * 2 + 1]) : code);
      EXPECT_EQ(nation_char_class(character), expected_class(static_cast<char>(code), is_letter));
    }
  }
}

// The first call covers eight bytes, up to the blank, and so spares the x. The second covers five
// and leaves "AD" in upper case.
TEST(Characters, BuffersChangeCaseInPlaceWithinTheirLength) {
  const Program program;
  std::string text = kam("čaj_Ľad x");
  nation_upper_buffer(text.data(), text.data(), 8);
  EXPECT_EQ(text, kam("ČAJ_ĽAD x"));
  nation_lower_buffer(text.data(), text.data(), 5);
  EXPECT_EQ(text, kam("čaj_ľAD x"));
}

// The number prefix counts the character that ends it, if there is one: "1ab" gives 2, and
// "-1.5.2" gives 5 for its second point. With nothing to end it, the result is the whole length,
// as for "12". Trimming takes off blanks but not tabs.
TEST(Characters, MeasuresTexts) {
  const struct {
    Word (*entry)(const char*, Word);
    std::string_view text;
    int result;
  } cases[] = {
      {nation_is_identifier, "_name1  \t", 1},
      {nation_is_identifier, "na me", 0},
      {nation_is_identifier, "9a", 0},
      {nation_is_identifier, " ", 0},
      {nation_is_identifier, "", 0},
      {nation_trimmed_length, "ab  ", 2},
      {nation_trimmed_length, "ab\t", 3},
      {nation_trimmed_length, "    ", 0},
      {nation_leading_blanks, " \t\r\nx ", 4},
      {nation_leading_blanks, "  ", 2},
      {nation_number_prefix_length, "", 0},
      {nation_number_prefix_length, "12", 2},
      {nation_number_prefix_length, "1ab", 2},
      {nation_number_prefix_length, "-1.5.2", 5},
      {nation_number_prefix_length, "+.5-1", 4},
      {nation_number_prefix_length, " 5", 1},
      {nation_number_prefix_length, "+", 1},
  };
  for (const auto& [entry, text, result] : cases) {
    EXPECT_EQ(entry(text.data(), low_word(text.size())), result) << text;
  }
}

TEST(Characters, CopiesTenCharactersOfAnIdentifierAndCountsAll) {
  const struct {
    std::string source;
    int count;
    std::string_view copied;
  } cases[] = {{"customer_no_1", 13, "CUSTOMER_N"},
               {"ab cd", 2, "AB"},
               {kam("máj"), 1, "M"},
               {"1abc", 0, "untouched."},
               {kam("čas"), 0, "untouched."}};
  for (const auto& [source, count, copied] : cases) {
    // Ten characters and a NUL fill the array. A text that does not start an identifier must leave
    // it as it is.
    char name[11] = "untouched.";
    EXPECT_EQ(nation_copy_identifier(source.data(), low_word(source.size()), name), count);
    EXPECT_EQ(name, copied);
  }
}

// Positions stop at 0 and at the length, and the null text shows that they come from the numbers
// alone. Storing 0x1287 keeps just 0x87, which must come back without sign extension.
TEST(Characters, StepsThroughAText) {
  char text[] = "abcde";
  EXPECT_EQ(nation_prev_pos(nullptr, 0, 0), 0);
  EXPECT_EQ(nation_prev_pos(nullptr, 0, 3), 2);
  EXPECT_EQ(nation_next_pos(nullptr, 5, 3), 4);
  EXPECT_EQ(nation_next_pos(nullptr, 5, 7), 5);
  nation_put_char(text, 1, 0x1287);
  EXPECT_EQ(nation_get_char(text, 1), 0x87);
}

}  // namespace
}  // namespace makcen::test
