/*
 * Checks the national order from single bytes up to whole sort records. The first test compares
 * all pairs of bytes in both code pages; the later ones build on that order with runs of text, a
 * search in a hand-made index page and a table of sort keys. Sorting takes its input from a global
 * control block, which has to be filled before each comparison.
 */
#include "nation/collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace nation;
using namespace std::string_literals;

TEST(Collation, OrdersAllBytesInBothPages) {
  Program program;
  for (const CodePage& page : code_pages) {
    program.call("SETCP", {page.number, false});
    const std::string order = national_order(page);
    ASSERT_EQ(order.size(), 256);
    for (std::size_t a = 0; a < 256; ++a) {
      for (std::size_t b = 0; b < 256; ++b) {
        // The expected value is -1, 0 or 1, and the comparison must give exactly that, not just
        // the right sign.
        ASSERT_EQ(nation_compare(&order[a], &order[b], 1), (a > b) - (a < b)) << a << ' ' << b;
      }
    }
    EXPECT_EQ(nation_weight(low_byte(page.encode("ô")[0])), 0x4F84);
  }
}

// The tails contradict the first difference: č sorts before d, but the z behind it sorts after a.
// The run also reports the bytes left behind the difference, 19 when it lies at 0 and none when it
// lies at 19.
TEST(Collation, TheFirstDifferenceDecidesWhereverItLies) {
  const Program program;
  for (Word at = 0; at < 20; ++at) {
    const std::string a = std::string(at, 'x') + kam("č") + std::string(19U - at, 'z');
    const std::string b = std::string(at, 'x') + "d" + std::string(19U - at, 'a');
    EXPECT_EQ(nation_compare_run(a.data(), b.data(), 20).verdict, -1);
    EXPECT_EQ(nation_compare_run(b.data(), a.data(), 20).left, 19 - at);
    EXPECT_EQ(nation_compare(a.data(), b.data(), at), 0);
  }
}

// The count and four table entries take 10 bytes, so the items stand at 10, 20, 30 and 40. The
// table names 20, 30, 40 and 10, which is sorted order. With length 1 "čá" equals both čo entries
// and lands behind them at 3; with length 2 it sorts before them, at 1.
TEST(Collation, SearchFindsThePlaceAfterEqualKeys) {
  const Program program;
  // The entries ba, čo, čo and da stand in the page in another order than in its table.
  const std::string page =
      "\4\0\x14\0\x1E\0\x28\0\x0A\0"s + kam("........da........ba........čo........čo");
  const auto place = [&](std::string_view key, Word length = 1) {
    return nation_sorted_search(bytes_of(page).data(), kam(key).c_str(), length);
  };
  EXPECT_EQ(place("0"), 0);
  EXPECT_EQ(place("c"), 1);
  EXPECT_EQ(place("čá"), 3);
  EXPECT_EQ(place("čá", 2), 1);
  EXPECT_EQ(place("čo", 2), 3);
  EXPECT_EQ(place("z"), 4);
  EXPECT_EQ(nation_sorted_search(bytes_of("\0\0"s).data(), "a", 1), 0);
}

TEST(Collation, SortComparesKeyByKey) {
  constexpr bool before = false;
  constexpr bool ties = true;
  const struct {
    std::vector<sort_key> keys;
    std::string first;
    bool tie;
    std::string second;
  } cases[] = {
      {{{0, 2, 0x01}}, "čz", before, "da"},
      {{{0, 2, 0x01}}, "ab", before, "aB"},
      {{{0, 2, 0x08}}, "aB", before, "ab"},
      {{{0, 2, 0x02}}, "čb", ties, "ČB"},
      {{{0, 2, 0x02}}, "Ad", before, "ač"},
      {{{0, 2, 0x0E}}, "ac", before, "AB"},
      {{{0, 1, 0x04}, {1, 1, 0x01}}, "xa", before, "xb"},
      {{{0, 1, 0x06}, {1, 1, 0x04}}, "xb", before, "Xa"},
      {{{0, 3, 0x20}}, "-12", before, " -5"},
      {{{0, 3, 0x20}}, "  9", before, " 10"},
      {{{0, 3, 0x20}}, "-12", ties, "-12"},
      {{{0, 3, 0x22}}, "-15", before, "-12"},
      {{{0, 2, 0x22}}, "-5", before, " 3"},
      {{{0, 2, 0xA4}}, " 3", before, "-5"},
      {{{0, 1, 0x01}, {1, 0, 0x85}}, "k\x7F\0\0\0"s, before, "k\0\0\0\1"s},
      {{{0, 0, 0x81}, {4, 1, 0x01}}, "1234a", ties, "1234b"},
  };
  const Program program;
  for (const auto& [keys, first, tie, second] : cases) {
    // Each buffer holds both records in opposite order, so index 0 compares first with second and
    // index 1 the reverse. The result is 1 when the left record may stay in front, which is why a
    // tie gives 1 both ways.
    const std::string a = kam(first + second);
    const std::string b = kam(second + first);
    // The block keeps bare pointers, so the keys and both strings must outlive the two calls
    // below.
    sort_control_block = {keys.data(), low_word(keys.size()), a.data(), b.data(),
                          low_word(a.size() / 2)};
    EXPECT_EQ(nation_sort_compare(0, 0), 1) << first << " against " << second;
    EXPECT_EQ(nation_sort_compare(1, 1), tie) << second << " against " << first;
  }
}

}  // namespace
}  // namespace makcen::test
