// Walks the source's tree in key order and feeds the chosen keys to the builder. The source is
// input: nothing in it is trusted.
#pragma once

#include <array>
#include <cstddef>

#include "subindex/builder.h"

namespace makcen::subindex {

class Walker {
 public:
  Walker(Build& build, const File& source, Geometry geometry, Builder& builder);

  void subntx_walk(Offset offset);

 private:
  static constexpr std::size_t deepest = 64;

  bool may_visit(Offset offset) const;
  void walk_items(const Page& page);
  void walk_child(const Byte* parent_item);
  bool is_wanted(const Byte* source_item, Bytes key);

  Build& build_;
  const File& source_;
  Geometry geometry_;
  Builder& builder_;

  std::size_t page_count_;  // of the file, with its header
  std::size_t pages_visited_ = 0;
  std::array<Offset, deepest> path_{};
  std::size_t depth_ = 0;
  bool met_key_not_above_ = false;  // until then, no key above the range stops a page
};

}  // namespace makcen::subindex
