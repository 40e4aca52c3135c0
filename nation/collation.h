// The Slovak order: a A á Á ä Ä b B c C č Č ... It has one level, so the first pair of bytes in
// which two texts differ decides. Every stored index is kept in this order; it must never change.
#pragma once

#include <cstdint>

#include "hostapi/bytes.h"

namespace makcen::nation {

// The primary letter in the high byte, the secondary weight in the low one. No two bytes share one.
Word nation_weight(Byte byte);

struct RunVerdict {
  std::int16_t verdict;  // -1: a sorts first; 0: equal; +1: b sorts first
  Word left;             // bytes after the first differing pair
};

RunVerdict nation_compare_run(const char* a, const char* b, Word length);

std::int16_t nation_compare(const char* a, const char* b, Word length);

// The number of entries of an index page whose first bytes sort before the key or equal it.
Word nation_sorted_search(const Byte* table, const char* key, Word length);

// 1 unless record a sorts after record b by the keys of sort_control_block.
Word nation_sort_compare(Word index_a, Word index_b);

}  // namespace makcen::nation
