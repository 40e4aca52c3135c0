#include "subindex/builder.h"

#include <algorithm>
#include <cstring>

namespace makcen::subindex {

void Builder::subntx_accept(const Byte* source_item) {
  std::memcpy(scratch_item_.data(), source_item, geometry_.item_size);
  item::set_child(scratch_item_.data(), no_page);
  ++build_.keys_written;
  subntx_add_key(scratch_item_.data());
}

// A page counts as full with one slot to spare. The item that finds it so goes up as the separator
// behind it, and leaves it its child.
void Builder::subntx_add_key(Byte* new_item) {
  for (std::size_t height = 0; build_.ok(); ++height) {
    Page& page = level(height);
    if (page.count() < geometry_.capacity - 1) return push(page, new_item);

    const Offset written = append(page, item::child(new_item));
    if (height == 0) last_full_leaf_ = written;
    item::set_child(new_item, written);
    page.set_count(0);
  }
}

void Builder::subntx_finish() {
  if (levels_.empty()) {
    append(level(0), no_page);
    return;
  }
  Offset link = levels_.front().count() == 0 ? return_separator_to_leaf() : no_page;
  for (Page& page : levels_) {
    if (page.count() != 0) link = append(page, link);
  }
}

// The last key went up as a separator and has nothing to its right. It goes into the spare slot of
// the leaf before it, which level 0 still holds. Gives the subtree that the separator headed.
Offset Builder::return_separator_to_leaf() {
  Page& holder = *std::ranges::find_if(levels_, [](const Page& page) { return page.count() != 0; });
  holder.set_count(holder.count() - 1);
  const Byte* const separator = holder.rightmost();

  Page& leaf = levels_.front();
  leaf.set_count(geometry_.capacity - 1);
  push(leaf, separator);
  item::set_child(leaf.item(geometry_.capacity - 1), no_page);
  item::set_child(leaf.rightmost(), no_page);
  if (!target_.seek_page(last_full_leaf_) || !target_.write_page(leaf.bytes()) ||
      target_.seek(0, dos::Origin::end) != end_) {
    build_.fail(Error::cannot_write_target);
  }
  leaf.set_count(0);  // it is in the file, and must not be appended again
  return item::child(separator);
}

Page& Builder::level(std::size_t height) {
  if (height == levels_.size()) levels_.emplace_back().lay_out(geometry_);
  return levels_[height];
}

void Builder::push(Page& page, const Byte* new_item) const {
  std::memcpy(page.rightmost(), new_item, geometry_.item_size);
  page.set_count(page.count() + 1);
}

// Gives the page's place in the target.
Offset Builder::append(Page& page, Offset rightmost_child) {
  item::set_child(page.rightmost(), rightmost_child);
  if (!build_.ok() || !target_.write_page(page.bytes())) {
    build_.fail(Error::cannot_write_target);
    return no_page;
  }
  end_ += page_size;
  return root();
}

}  // namespace makcen::subindex
