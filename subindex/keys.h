// The two tests of a key. Both compare plain bytes, and neither knows the code page.
#pragma once

#include <string_view>

#include "subindex/build.h"

namespace makcen::subindex {

enum class Side { above = 1, inside = 2, below = 3 };

struct Placement {
  Side side;

  // The key lies on that side in the national order too, in which the source's tree is kept. Only
  // then does it say anything about its neighbours.
  bool orders_agree = true;
};

// Neither bound may be longer than the key.
Placement subntx_in_range(Bytes key, const Range& range);

// Against the whole key, padding included: "*" stands for any run of bytes and "?" for any one.
// The pattern ends at a NUL.
bool subntx_match(std::string_view pattern, Bytes key);

}  // namespace makcen::subindex
