// The layout of an NTX index file: a header and the pages of a B-tree, 1024 bytes each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hostapi/memory.h"

namespace makcen::subindex {

inline constexpr Word page_size = 1024;
inline constexpr std::size_t largest_item = 512;

using Offset = std::uint32_t;  // in the file
inline constexpr Offset no_page = 0;

// An item is the page of the keys before it, a record number and a key.
namespace item {

inline constexpr std::size_t record_offset = 4;
inline constexpr std::size_t key_offset = 8;

inline Offset child(const Byte* item) { return load32(item); }
inline void set_child(Byte* item, Offset page) { store32(item, page); }
inline std::uint32_t record_number(const Byte* item) { return load32(item + record_offset); }

}  // namespace item

// A page opens with its count and then a table of the offsets of its items.
constexpr std::size_t entry_offset(std::size_t i) { return (1 + i) * sizeof(Word); }

// The sizes that the header fixes for every page.
struct Geometry {
  // Where item i stands in a fresh page: behind the count and a table of capacity + 1 entries.
  std::size_t slot_offset(std::size_t i) const {
    return entry_offset(capacity + 1) + i * item_size;
  }

  bool is_sound() const {
    return key_size > 0 && item_size == item::key_offset + key_size && item_size <= largest_item &&
           capacity >= 2 && slot_offset(capacity + 1) <= page_size;
  }

  std::size_t item_size;
  std::size_t key_size;
  std::size_t capacity;
};

struct Header {
  Offset root() const { return load32(&bytes[root_field]); }

  Geometry geometry() const {
    return {.item_size = load16(&bytes[item_size_field]),
            .key_size = load16(&bytes[key_size_field]),
            .capacity = load16(&bytes[capacity_field])};
  }

  // Turns a source's header into that of its sub-index, which is never a unique one.
  void describe_new_tree(Offset root) {
    store32(&bytes[root_field], root);
    store32(&bytes[first_free_field], no_page);
    store16(&bytes[unique_field], 0);
  }

  // The sub-index's header without a signature or a root, which no reader takes for an index's.
  Header unfinished() const {
    Header copy = *this;
    copy.describe_new_tree(no_page);
    store16(&copy.bytes[signature_field], 0);
    return copy;
  }

  static constexpr std::size_t signature_field = 0;
  static constexpr std::size_t root_field = 4;
  static constexpr std::size_t first_free_field = 8;
  static constexpr std::size_t item_size_field = 12;
  static constexpr std::size_t key_size_field = 14;
  static constexpr std::size_t capacity_field = 18;
  static constexpr std::size_t unique_field = 278;

  std::array<Byte, page_size> bytes;
};

// A count n and a table that leads to n + 1 items. Of the last item only the child has a meaning.
class Page {
 public:
  Byte* bytes() { return block_.get(); }
  const Byte* bytes() const { return block_.get(); }

  std::size_t count() const { return load16(bytes()); }
  void set_count(std::size_t count) { store16(bytes(), low_word(count)); }

  Byte* item(std::size_t i) { return bytes() + entry(i); }
  const Byte* item(std::size_t i) const { return bytes() + entry(i); }
  Byte* rightmost() { return item(count()); }
  const Byte* rightmost() const { return item(count()); }

  void lay_out(const Geometry& geometry) {
    for (std::size_t i = 0; i <= geometry.capacity; ++i) {
      store16(bytes() + entry_offset(i), low_word(geometry.slot_offset(i)));
    }
  }

  bool is_well_formed(const Geometry& geometry) const {
    if (count() > geometry.capacity) return false;
    for (std::size_t i = 0; i <= count(); ++i) {
      if (entry(i) + geometry.item_size > page_size) return false;
    }
    return true;
  }

 private:
  std::size_t entry(std::size_t i) const { return load16(bytes() + entry_offset(i)); }

  ZeroedBlock block_ = grab_zeroed_block(page_size);
};

}  // namespace makcen::subindex
