// Builds the target's tree bottom-up from keys that arrive in order, with one page of memory a
// level.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "subindex/build.h"
#include "subindex/file.h"
#include "subindex/ntx.h"

namespace makcen::subindex {

// Failures go to the build. After the first, nothing more is written.
class Builder {
 public:
  // The target stands just behind its header.
  Builder(Build& build, const File& target, Geometry geometry)
      : build_(build), target_(target), geometry_(geometry) {}

  void subntx_accept(const Byte* source_item);

  // Writes the pages that are still open.
  void subntx_finish();

  // The last page appended.
  Offset root() const { return end_ - page_size; }

 private:
  void subntx_add_key(Byte* new_item);
  Page& level(std::size_t height);
  void push(Page& page, const Byte* new_item) const;
  Offset append(Page& page, Offset rightmost_child);
  Offset return_separator_to_leaf();

  Build& build_;
  const File& target_;
  Geometry geometry_;
  Offset end_ = page_size;
  Offset last_full_leaf_ = no_page;
  std::array<Byte, largest_item> scratch_item_{};

  // From the leaves up. A page is never cleared for reuse, and what earlier ones left beyond its
  // count goes into the file.
  std::vector<Page> levels_;
};

}  // namespace makcen::subindex
