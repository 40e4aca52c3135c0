#include "subindex/keys.h"

#include "hostapi/ascii.h"

namespace makcen::subindex {
namespace {

// The national order keeps the bytes before 'A' in code order and ahead of all others, and each
// plain alphabet in its own order. Of any other pair, byte order tells nothing.
bool orders_agree(Byte a, Byte b) {
  return a < 'A' || b < 'A' || (ascii::is_upper(a) && ascii::is_upper(b)) ||
         (ascii::is_lower(a) && ascii::is_lower(b));
}

// Inside means that the key begins with the bound.
Placement place_against(Bytes key, std::string_view bound) {
  for (std::size_t i = 0; i < bound.size(); ++i) {
    const Byte wanted = low_byte(bound[i]);
    if (key[i] == wanted) continue;
    return {key[i] < wanted ? Side::below : Side::above, orders_agree(key[i], wanted)};
  }
  return {Side::inside};
}

}  // namespace

Placement subntx_in_range(Bytes key, const Range& range) {
  const Placement by_low = place_against(key, range.low);
  const char high_start = range.high.empty() ? '\0' : range.high.front();
  if (by_low.side == Side::below || high_start == '\0') return by_low;
  if (high_start == '*') return {Side::inside};
  const Placement by_high = place_against(key, range.high);
  return by_high.side == Side::above ? by_high : Placement{Side::inside};
}

// Only the last "*" ever needs to take more: whatever an earlier one could take, it can take too.
bool subntx_match(std::string_view pattern, Bytes key) {
  constexpr std::size_t none = std::string_view::npos;
  pattern = up_to_nul(pattern);
  std::size_t in_pattern = 0;
  std::size_t in_key = 0;
  std::size_t resume_in_pattern = none;
  std::size_t resume_in_key = 0;

  while (in_key < key.size()) {
    const bool more = in_pattern < pattern.size();
    if (more && pattern[in_pattern] == '*') {
      resume_in_pattern = ++in_pattern;
      resume_in_key = in_key;
      if (in_pattern == pattern.size()) return true;
    } else if (more &&
               (pattern[in_pattern] == '?' || low_byte(pattern[in_pattern]) == key[in_key])) {
      ++in_pattern;
      ++in_key;
    } else {
      if (resume_in_pattern == none) return false;
      in_pattern = resume_in_pattern;
      in_key = ++resume_in_key;
    }
  }
  return pattern.find_first_not_of('*', in_pattern) == none;
}

}  // namespace makcen::subindex
