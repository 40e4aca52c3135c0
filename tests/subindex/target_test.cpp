/*
 * Compares whole targets, byte for byte, with pages drawn by hand, then checks larger ones by
 * reading their keys back. bytes_of_page() turns a DrawnPage into the 1024 bytes expected in the
 * file. The drawings include what earlier keys left in unused slots, so a change in how the
 * builder fills its pages shows up here even if the index stays valid.
 */
#include <string>
#include <vector>

#include "tests/support/indexing.h"

namespace makcen::test {
namespace {

using Target = Indexing;

// Record 0 stands for a slot that has held no key, such as a rightmost one with just a child.
struct Slot {
  std::size_t child;  // a page number
  std::size_t record;
};

struct DrawnPage {
  std::size_t count;
  std::vector<Slot> slots;  // those beyond the count as well
};

std::string bytes_of_page(const DrawnPage& page, std::size_t capacity) {
  std::string bytes(1024, '\0');
  put_number(bytes, 0, 2, page.count);
  for (std::size_t i = 0; i <= capacity; ++i) {
    // Items follow the count and a table of capacity + 1 offsets. With capacity 3 the first is at
    // 10 and the next at 22.
    const std::size_t at = (capacity + 2) * 2 + i * 12;
    put_number(bytes, 2 + 2 * i, 2, at);
    if (i >= page.slots.size()) continue;
    const auto [child, record] = page.slots[i];
    put_number(bytes, at, 4, child * 1024);
    put_number(bytes, at + 4, 4, record);
    // The last of the first n numbered keys is key n, which gives the text for this record.
    if (record != 0) bytes.replace(at + 8, 4, Indexing::numbered_keys(record).back().text);
  }
  return bytes;
}

TEST_F(Target, IsTheseBytes) {
  const DrawnPage leaf_1{2, {{0, 1}, {0, 2}}};
  const DrawnPage leaf_4{2, {{0, 4}, {0, 5}}};
  const DrawnPage leaf_7{2, {{0, 7}, {0, 8}}};
  const DrawnPage over_three_leaves{2, {{1, 3}, {2, 6}, {3, 0}}};
  // With four keys, key 3 goes up to the root, and key 4 starts a new leaf over key 1, while key 2
  // remains in the slot beyond the count. With six, the root's rightmost slot still shows record
  // 6, although that key ends up in the full second leaf.
  const struct {
    std::size_t capacity;
    std::size_t keys;
    std::vector<DrawnPage> pages;
  } cases[] = {
      {3, 0, {{0, {}}}},
      {3, 2, {leaf_1}},
      {3, 3, {{3, {{0, 1}, {0, 2}, {0, 3}}}}},
      {3, 4, {leaf_1, {1, {{0, 4}, {0, 2}}}, {1, {{1, 3}, {2, 0}}}}},
      {3, 6, {leaf_1, {3, {{0, 4}, {0, 5}, {0, 6}}}, {1, {{1, 3}, {2, 6}}}}},
      {3, 9, {leaf_1, leaf_4, {3, {{0, 7}, {0, 8}, {0, 9}}}, over_three_leaves}},
      {3,
       10,
       {leaf_1, leaf_4, leaf_7, over_three_leaves, {1, {{0, 10}, {0, 8}}}, {1, {{4, 9}, {5, 0}}}}},
      {3,
       12,
       {leaf_1,
        leaf_4,
        leaf_7,
        over_three_leaves,
        {3, {{0, 10}, {0, 11}, {0, 12}}},
        {1, {{4, 9}, {5, 0}}}}},
      {3,
       13,
       {leaf_1,
        leaf_4,
        leaf_7,
        over_three_leaves,
        {2, {{0, 10}, {0, 11}}},
        {1, {{0, 13}, {0, 11}}},
        {1, {{5, 12}, {6, 6}, {3, 0}}},
        {1, {{4, 9}, {7, 0}}}}},
      {2, 4, {{1, {{0, 1}}}, {2, {{0, 3}, {0, 4}}}, {1, {{1, 2}, {2, 0}}}}},
  };
  for (const auto& [capacity, keys, pages] : cases) {
    write_source(numbered_keys(keys), capacity);
    std::string expected = source_bytes.substr(0, 1024);
    // The root is written last, and as the header takes page 0, its number equals the count of
    // pages.
    put_number(expected, 4, 4, pages.size() * 1024);
    put_number(expected, 8, 4, 0);
    put_number(expected, 278, 2, 0);
    for (const DrawnPage& page : pages) expected += bytes_of_page(page, capacity);

    // An older, longer target must be cut off, with none of its bytes left behind.
    directory.write("target.ntx", std::string(20'000, 'o'));
    EXPECT_EQ(subntx({"*"}), keys);
    EXPECT_TRUE(read_file(target) == expected) << keys << " keys, capacity " << capacity;
  }
}

TEST_F(Target, HoldsEveryKeyOnceAroundEachPageAndLevelBoundary) {
  for (const std::size_t capacity : {2U, 3U, 4U, 7U, 72U}) {
    // The limit lets capacity 72 reach its second boundary, 72 * 72 = 5184.
    for (std::size_t boundary = capacity; boundary < 5200; boundary *= capacity) {
      for (const std::size_t count : {boundary - 1, boundary, boundary + 1, boundary + capacity}) {
        const IndexKeys keys = numbered_keys(count);
        write_source(keys, capacity);
        EXPECT_TRUE(select({""}) == keys) << count << " keys, capacity " << capacity;
      }
    }
  }
}

TEST_F(Target, CountsItsKeysBeyondSixteenBits) {
  IndexKeys keys;
  // The numbers start from 100001 so that the texts are equally long and sort in the order of the
  // records.
  for (std::size_t n = 1; n <= 70'000; ++n) keys.push_back({std::to_string(100'000 + n), n});
  write_source(keys, 60);
  EXPECT_TRUE(select({"*"}) == keys);
}

}  // namespace
}  // namespace makcen::test
