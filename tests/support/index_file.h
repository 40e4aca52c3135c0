// Writes and reads NTX files as the host's index driver would. It shares no code with subindex/.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "tests/support/slovak.h"

namespace makcen::test {

// Reads the lowest byte first in the file, as put_number() writes it: "\x00\x04" gives 1024. at()
// throws when the number reaches past the end.
inline std::size_t get_number(const std::string& bytes, std::size_t at, std::size_t width) {
  std::size_t value = 0;
  while (width-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + width));
  return value;
}

inline void put_number(std::string& bytes, std::size_t at, std::size_t width, std::size_t value) {
  // Bytes of the value beyond the width are dropped.
  for (std::size_t i = 0; i < width; ++i) bytes.at(at + i) = static_cast<char>(value >> 8 * i);
}

struct IndexKey {
  bool operator==(const IndexKey&) const = default;

  std::string text;
  std::size_t record;
};

using IndexKeys = std::vector<IndexKey>;

// Pads the texts, numbers them from 1 and sorts them into the national order of code page 895.
inline IndexKeys index_keys(const std::vector<std::string>& texts, std::size_t key_size) {
  std::array<int, 256> rank{};
  int next_rank = 0;
  for (const char byte : national_order(code_pages[0])) {
    rank[static_cast<unsigned char>(byte)] = next_rank++;
  }
  const auto rank_of = [&](char byte) { return rank[static_cast<unsigned char>(byte)]; };

  IndexKeys keys;
  for (std::string text : texts) {
    // Longer texts are cut to the key size.
    text.resize(key_size, ' ');
    keys.push_back({text, keys.size() + 1});
  }
  // Stable, so equal texts stay in the order of their records.
  std::stable_sort(keys.begin(), keys.end(), [&](const IndexKey& a, const IndexKey& b) {
    return std::ranges::lexicographical_compare(a.text, b.text, {}, rank_of, rank_of);
  });
  return keys;
}

// Builds top-down, and stores the items of a page in reverse, as only its table tells their order.
class IndexWriter {
 public:
  IndexWriter(const IndexKeys& keys, std::size_t key_size, std::size_t capacity)
      : item_size_(key_size + 8), capacity_(capacity) {
    put_number(file, 12, 2, item_size_);
    put_number(file, 14, 2, key_size);
    put_number(file, 18, 2, capacity);
    std::size_t subtree_room = 0;
    // Finds how many keys a subtree below the root must be able to hold. With capacity 3 it goes
    // 0, 3, 15, 63; 24 keys need 15, since a root over subtrees of 3 holds just 15.
    while (subtree_room * (capacity + 1) + capacity < keys.size()) {
      subtree_room = subtree_room * (capacity + 1) + capacity;
    }
    put_number(file, 4, 4, write_tree(keys, subtree_room));
  }

  // The filler makes the header's unused bytes recognisable in a target that copies them.
  std::string file = std::string(1024, 'h');

 private:
  // Spreads the keys evenly over as few children as can hold them.
  std::size_t write_tree(std::span<const IndexKey> keys, std::size_t subtree_room) {
    // Five keys with room for 3 below give 5 / 4 = 1 key in this page and two children.
    const std::size_t count = keys.size() / (subtree_room + 1);
    std::string page(1024, '\xEE');
    put_number(page, 0, 2, count);
    for (std::size_t i = 0; i <= count; ++i) {
      const std::size_t at = 1024 - (i + 1) * item_size_;
      // Sets aside the keys this page still needs between its children and divides the rest. For
      // five keys and one separator, (5 - 1) / 2 = 2 go left, the third stays here and 2 go right.
      const std::size_t share = (keys.size() - (count - i)) / (count + 1 - i);
      put_number(page, 2 + 2 * i, 2, at);
      // The recursion appends the child to file before this page, so a parent follows its children
      // and the root comes last.
      put_number(page, at, 4,
                 share == 0 ? 0 : write_tree(keys.first(share), subtree_room / (capacity_ + 1)));
      // The rightmost item has just a child; its record and text keep the filler.
      if (i == count) break;
      put_number(page, at + 4, 4, keys[share].record);
      page.replace(at + 8, item_size_ - 8, keys[share].text);
      keys = keys.subspan(share + 1);
    }
    file += page;
    return file.size() - 1024;
  }

  std::size_t item_size_;
  std::size_t capacity_;
};

// In the tree's order.
inline void collect_keys(const std::string& file, std::size_t page, IndexKeys& keys) {
  const std::size_t count = get_number(file, page, 2);
  for (std::size_t i = 0; i <= count; ++i) {
    const std::size_t at = page + get_number(file, page + 2 + 2 * i, 2);
    // The descent ends where the link is 0, so the caller must pass a file whose tree has no
    // cycle.
    if (const std::size_t child = get_number(file, at, 4)) collect_keys(file, child, keys);
    if (i == count) break;
    keys.push_back({file.substr(at + 8, get_number(file, 14, 2)), get_number(file, at + 4, 4)});
  }
}

inline IndexKeys read_keys(const std::string& file) {
  IndexKeys keys;
  collect_keys(file, get_number(file, 4, 4), keys);
  return keys;
}

}  // namespace makcen::test
