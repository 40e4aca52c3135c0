/*
 * Checks which keys a build selects by range, pattern and callback, and how many pages it reads to
 * find them. select() builds a target and gives its keys; selected() joins their texts for
 * comparison with a literal. The expected keys come from tables or from a plain filter over the
 * source's keys. The last test drives the service routines that a callback uses while a build is
 * running.
 */
#include <set>
#include <string>
#include <vector>

#include "subindex/callback.h"
#include "tests/support/indexing.h"
#include "tests/support/samples.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;

struct Selection : Indexing {
  std::string selected(Arguments selection) {
    std::string texts;
    // The bar after each text makes the padding visible, which counts in a match.
    for (const IndexKey& key : select(std::move(selection))) texts += key.text + '|';
    return texts;
  }
};

TEST_F(Selection, TakesTheKeysInRangeThatMatch) {
  write_source(index_keys({"AB", "ABC", "ABCB", "B", "CBCB", "M", "MZZZ", "N"}, 4), 2);
  // A bound is a prefix: "M" as the upper one still admits MZZZ, and without an upper bound the
  // lower one serves as both. One that starts with * leaves its side open. Bounds and patterns end
  // at a zero byte. A pattern must cover the padded key, so "ABC" does not match "ABC " but "ABC*"
  // does.
  const std::pair<Arguments, std::string> cases[] = {
      {{"AB"}, "AB  |ABC |ABCB|"},
      {{"ABCBX", ""}, "ABCB|"},
      {{"B", "M"}, "B   |CBCB|M   |MZZZ|"},
      {{"MZ", "*A"}, "MZZZ|N   |"},
      {{"*Z", "ABC "}, "AB  |ABC |"},
      {{"B", "\0Z"s}, "B   |"},
      {{"N", "B"}, ""},
      {{"", "", "ABC"}, ""},
      {{"", "", "ABC*"}, "ABC |ABCB|"},
      {{"", "", "*CB"}, "ABCB|CBCB|"},
      {{"B", "*", "?B*"}, "CBCB|"},
      {{"", "", "?????"}, ""},
      {{"", "", "MZZZ**"}, "MZZZ|"},
      {{"", "", "MZZZ*C"}, ""},
      {{"", "", "N*\0X"s}, "N   |"},
      {{"", "", "\0"s}, ""},
      {{"", "", std::string(99, '*') + 'Z'}, "MZZZ|"},
      {{"N", "", "", false}, "N   |"},
      {{"N", "", "", "", "x"}, "N   |"},
      {{"N", "", "", true}, ""},
      {{"N", "", "", "setcp"}, ""},
  };
  for (const auto& one : cases) EXPECT_EQ(selected(one.first), one.second) << &one - cases;
}

TEST_F(Selection, PrefixesAreExactInTheNationalOrder) {
  write_source(index_keys({"CESNAK", kam("ČAJ"), kam("DYŇA")}, 6), 2);
  EXPECT_EQ(selected({"D"}), kam("DYŇA  |"));
  // Č sorts between C and D in the index, but its byte is greater than D, so ČAJ falls outside the
  // range.
  EXPECT_EQ(selected({"A", "D"}), kam("CESNAK|DYŇA  |")) << "bounds compare as bytes";
  EXPECT_EQ(selected({"*", "", kam("*Ň?*")}), kam("DYŇA  |"));

  Samples samples;
  std::vector<std::string> names;
  std::set<std::string> prefixes;
  for (std::size_t i = 0; i < 400; ++i) {
    names.push_back(samples.name(8));
    // Puts accented letters beside their plain forms, and a few signs, at the first or second
    // place, where the order of the index differs from that of the bytes.
    if (i % 3 == 0) names[i][i % 2] = kam("CDSZČŠŽ_1~")[i % 10];
    prefixes.insert(names[i].substr(0, 1 + i % 3));
  }
  const IndexKeys keys = index_keys(names, 8);
  write_source(keys, 4);
  for (const std::string& prefix : prefixes) {
    IndexKeys expected = keys;
    // The reference is a plain filter that does not depend on the order of the keys.
    std::erase_if(expected, [&](const IndexKey& key) { return !key.text.starts_with(prefix); });
    EXPECT_TRUE(select({prefix}) == expected) << prefix;
  }
}

TEST_F(Selection, ReadsOnlyThePagesOnItsWay) {
  // With 9 keys to a page, four full levels hold 10 * 10 * 10 * 10 - 1 = 9999 keys in 1 + 10 + 100
  // + 1000 = 1111 pages.
  write_source(numbered_keys(9999), 9);  // four full levels
  int reads = 0;
  const Hook<Interrupt::dos> count(machine, [&](Registers& call, Handler next) {
    reads += call.ah() == 0x3F;
    next(call);
  });
  EXPECT_EQ(selected({"4567"}), "4567|");
  // The header and one page on each level.
  EXPECT_EQ(std::exchange(reads, 0), 1 + 4);
  EXPECT_EQ(selected({" "}), "");
  EXPECT_EQ(reads, 1 + 1111) << "no page stops before a key at or below the range was met";
}

TEST_F(Selection, ACallbackWithTheServiceRoutinesChoosesAndAborts) {
  using namespace subindex;
  write_source(numbered_keys(30), 3);
  std::string asked;
  program.define("ODD_ONLY", [&] {
    const std::int64_t record = program.call(subntx_cb_recno).integer();
    asked += program.call(subntx_cb_key).text() + '|';
    // A build cannot be started from within another's callback.
    EXPECT_EQ(program.call("SUBNTX", {source, directory / "nested.ntx", "*"}), -1);
    // The answer holds for one key: 0010 is left out although 0009 was accepted just before.
    if (record % 2) program.call(subntx_cb_accept, {true});
    if (record == 21) program.call(subntx_cb_abort);
  });
  EXPECT_EQ(selected({"0008", "0011", "", "odd_only"}), "0009|0011|");
  EXPECT_EQ(selected({"0008", "0011", "*1", "odd_only"}), "0011|");
  EXPECT_EQ(subntx({"002", "", "", "odd_only"}), -10);
  // The second build asks about the same four keys as the first, so the callback is consulted even
  // for keys that the pattern then rejects.
  EXPECT_EQ(asked, "0008|0009|0010|0011|0008|0009|0010|0011|0020|0021|");
  EXPECT_EQ(program.call(subntx_cb_key), "");
}

}  // namespace
}  // namespace makcen::test
