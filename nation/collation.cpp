#include "nation/collation.h"

#include <array>
#include <compare>

#include "hostapi/runtime.h"
#include "nation/characters.h"
#include "nation/state.h"

namespace makcen::nation {
namespace {

using Order = std::strong_ordering;

constexpr Word weigh(const CodePageHeader& page, Byte byte) {
  if (const auto letter = nation_to_kam(page, byte)) {
    const Byte capital = (*page.tab_upper)[*letter];
    return make_word((*page.tab_base_letter)[capital], (*page.tab_sort_secondary)[*letter]);
  }
  return make_word(ascii::to_upper(byte), ascii::is_upper(byte) ? 1 : 0);
}

template <const CodePageHeader& page>
constexpr std::array<Word, 256> weights = [] {
  std::array<Word, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = weigh(page, low_byte(byte));
  return table;
}();

Order compare_bytes(Bytes a, Bytes b) {
  const std::size_t at = first_difference(a, b);
  return at == a.size() ? Order::equal : a[at] <=> b[at];
}

// Stored sort orders rely on this comparing the upper-case bytes and not their weights.
Order compare_ignoring_case(Bytes a, Bytes b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const Order order = nation_upper_byte(a[i]) <=> nation_upper_byte(b[i]);
    if (std::is_neq(order)) return order;
  }
  return Order::equal;
}

Order compare_numbers(Bytes a, Bytes b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == '-' && b[i] == '-') return compare_bytes(b.subspan(i), a.subspan(i));
    if (a[i] == '-') return Order::less;
    if (b[i] == '-') return Order::greater;
    if (a[i] != b[i]) return static_cast<std::int8_t>(a[i]) <=> static_cast<std::int8_t>(b[i]);
  }
  return Order::equal;
}

Order compare_key(const sort_key& key, const char* a, const char* b) {
  const Bytes bytes_a = bytes_of({a, key.length});
  const Bytes bytes_b = bytes_of({b, key.length});
  if (key.flags & SORT_NUMERIC) return compare_numbers(bytes_a, bytes_b);
  if (key.flags & SORT_NOCASE) return compare_ignoring_case(bytes_a, bytes_b);
  if (key.flags & SORT_BYTES) return compare_bytes(bytes_a, bytes_b);
  return nation_compare(a, b, key.length) <=> 0;
}

std::uint32_t record_number(const char* key) {
  return load32(bytes_of({key, sizeof(std::uint32_t)}).data());
}

}  // namespace

Word nation_weight(Byte byte) {
  return (state.cp_header.code_page == kamenicky ? weights<header_895> : weights<header_852>)[byte];
}

RunVerdict nation_compare_run(const char* a, const char* b, Word length) {
  const std::size_t at = first_difference(bytes_of({a, length}), bytes_of({b, length}));
  if (at == length) return {0, 0};
  const bool a_first = nation_weight(low_byte(a[at])) < nation_weight(low_byte(b[at]));
  return {signed_word(a_first ? -1 : 1), low_word(length - at - 1)};
}

// Every index operation comes through here: flattened, it is a leaf function of a few instructions.
[[gnu::flatten]] std::int16_t nation_compare(const char* a, const char* b, Word length) {
  return nation_compare_run(a, b, length).verdict;
}

// The page holds a count and then the offset of each entry; an entry's key follows the host's data.
Word nation_sorted_search(const Byte* table, const char* key, Word length) {
  constexpr std::size_t host_data_size = 8;
  std::size_t low = 0;
  std::size_t high = load16(table);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const Byte* const entry = table + load16(table + (1 + middle) * sizeof(Word));
    if (nation_compare(text_of({entry + host_data_size, length}).data(), key, length) <= 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low_word(low);
}

Word nation_sort_compare(Word index_a, Word index_b) {
  const SortControlBlock& sort = sort_control_block;
  const char* const record_a = sort.records_a + std::size_t{index_a} * sort.record_length;
  const char* const record_b = sort.records_b + std::size_t{index_b} * sort.record_length;

  for (const sort_key& key : std::span(sort.keys, sort.key_count)) {
    const char* const a = record_a + key.offset;
    const char* const b = record_b + key.offset;
    if ((key.flags & (SORT_NUMERIC | SORT_RECNO)) == SORT_RECNO) {
      return record_number(a) <= record_number(b);
    }
    const Order order = compare_key(key, a, b);
    if (std::is_neq(order)) return key.flags & SORT_DESCEND ? std::is_gt(order) : std::is_lt(order);
  }
  return 1;
}

}  // namespace makcen::nation
