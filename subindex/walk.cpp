/*
 * Mutual recursion takes each page in turn: it is checked and read, an item's child is walked
 * before the item's own key is tested, and a wanted key goes to the builder at once. The builder
 * therefore gets its keys in tree order. An error stored in the build ends the loops on the levels
 * above as well.
 */
#include "subindex/walk.h"

#include <algorithm>
#include <utility>

#include "subindex/keys.h"

namespace makcen::subindex {

Walker::Walker(Build& build, const File& source, Geometry geometry, Builder& builder)
    : build_(build),
      source_(source),
      geometry_(geometry),
      builder_(builder),
      page_count_(source.seek(0, dos::Origin::end) / page_size) {}

void Walker::subntx_walk(Offset offset) {
  Page page;
  if (!may_visit(offset) || !source_.seek_page(offset) || !source_.read_page(page.bytes()) ||
      !page.is_well_formed(geometry_)) {
    return build_.fail(Error::bad_source);
  }
  ++pages_visited_;
  path_[depth_++] = offset;
  walk_items(page);
  --depth_;
}

// The limit on visits stops a damaged tree whose pages share children without making a cycle.
bool Walker::may_visit(Offset offset) const {
  // In a file of five pages the valid offsets run from 1024 to 4096, which allows four visits. If
  // the constructor's seek failed, the count is 0 and even the root is refused.
  const bool is_page =
      offset != no_page && offset % page_size == 0 && offset / page_size < page_count_;
  const auto ancestors = std::span(path_).first(depth_);
  return is_page && pages_visited_ < page_count_ - 1 && depth_ < deepest &&
         std::ranges::find(ancestors, offset) == ancestors.end();
}

void Walker::walk_items(const Page& page) {
  for (std::size_t i = 0; i < page.count() && build_.ok(); ++i) {
    const Byte* const current = page.item(i);
    const Bytes key(current + item::key_offset, geometry_.key_size);
    const auto [side, orders_agree] = subntx_in_range(key, build_.range);

    if (side != Side::above) met_key_not_above_ = true;
    // The keys under this item's child sort before its own key, so that subtree is skipped with
    // it.
    if (side == Side::below && orders_agree) continue;
    walk_child(current);
    // The child had to be walked first, as it may still hold keys in the range. The rest of the
    // page, its rightmost child included, can only lie higher.
    if (side == Side::above && orders_agree && met_key_not_above_) return;
    if (side == Side::inside && build_.ok() && is_wanted(current, key)) {
      builder_.subntx_accept(current);
    }
  }
  walk_child(page.rightmost());
}

void Walker::walk_child(const Byte* parent_item) {
  const Offset child = item::child(parent_item);
  if (child != no_page && build_.ok()) subntx_walk(child);
}

bool Walker::is_wanted(const Byte* source_item, Bytes key) {
  if (build_.callback) {
    build_.candidate = {.record_number = item::record_number(source_item), .key = key};
    build_.callback();
    if (!std::exchange(build_.candidate, {}).accepted) return false;
  }
  return build_.pattern.empty() || subntx_match(build_.pattern, key);
}

}  // namespace makcen::subindex
