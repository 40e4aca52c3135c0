#include "printdrv/downloads.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "printdrv/bit_image.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

// Both kinds of download open each item with CHDEF: a prefix, a number byte and a suffix.
Slot item_prefix() { return definition.CHDEF[0]; }
Byte item_number() { return definition.first_byte(definition.CHDEF[1], 0); }
Slot item_suffix() { return definition.CHDEF[2]; }

void download_codes(OutputBuffer& out) {
  const Bytes codes = definition.bytes(definition.CHSET[0]);
  const Bytes glyphs = definition.bytes(definition.CHSET[1]);
  // The number byte is signed, and a code is sent at least once.
  const int repeats = std::max<int>(static_cast<std::int8_t>(item_number()), 1);

  for (std::size_t i = 0; i < codes.size(); ++i) {
    out.prn_buf_set_slot(item_prefix());
    for (int n = 0; n < repeats; ++n) out.prn_buf_add_byte(codes[i]);
    out.prn_buf_add_slot(item_suffix());
    const Byte glyph = i < glyphs.size() ? glyphs[i] : codes[i];
    prn_glyph_columns(out, {glyph, 0, definition.first_column(), definition.last_column()}, {});
    out.prn_buf_flush();
  }
}

// Reads the glyph file from its start. It keeps a position of its own, because a write made by the
// error block runs a download through the same handle.
class BlockReader {
 public:
  // The number of bytes read; 0 after a failure as at the end.
  std::size_t read(MutableBytes room) {
    if (position_ > std::numeric_limits<std::uint32_t>::max()) return 0;
    dos::seek(*definition.glyph_file, static_cast<std::uint32_t>(position_), dos::Origin::start);
    const Word count = dos::read(*definition.glyph_file, room).value;
    position_ += count;
    return count;
  }

  void skip(std::uint32_t count) { position_ += count; }

 private:
  std::uint64_t position_ = 0;
};

using Chunk = std::array<Byte, 256>;

// BYTE holds pairs of an offset and a value.
void patch(Chunk& chunk) {
  const Bytes pairs = definition.bytes(definition.BYTE);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) chunk[pairs[i]] = pairs[i + 1];
}

void send_block_header(OutputBuffer& out, int block) {
  const int number = 10 * item_number() + block;
  out.prn_buf_set_slot(item_prefix());
  for (int digit = 10'000; digit > 0; digit /= 10) {
    out.prn_buf_add_byte(low_byte('0' + number / digit % 10));
  }
  out.prn_buf_add_slot(item_suffix());
  out.prn_buf_flush();
}

// False when the file ends before the block does.
bool send_block_data(BlockReader& file, std::size_t length) {
  Chunk chunk;
  for (std::size_t sent = 0; sent < length;) {
    const std::size_t count = file.read({chunk.data(), std::min(chunk.size(), length - sent)});
    if (count == 0) return false;
    if (sent == 0) patch(chunk);
    prn_send_bytes({chunk.data(), count});
    sent += count;
  }
  return true;
}

// The file is a series of blocks, each a 32-bit length and that many bytes; COLS picks a range of
// them. With PRELOAD there is no open file, and no block is sent.
void prn_raw_download(OutputBuffer& out) {
  if (!definition.glyph_file) return;
  BlockReader file;
  for (int block = 1; block <= definition.last_column(); ++block) {
    std::array<Byte, sizeof(std::uint32_t)> length;
    if (file.read(length) < length.size()) return;
    if (block < definition.first_column()) {
      file.skip(load32(length.data()));
      continue;
    }
    send_block_header(out, block);
    if (!send_block_data(file, load32(length.data()))) return;
    out.prn_send_slot(definition.CHSET[0]);
  }
}

}  // namespace

void prn_boot_downloads(OutputBuffer& out) {
  out.prn_send_slot(definition.BOOT);
  if (driver.prn_flags.has(flag::raw_download)) {
    prn_raw_download(out);
  } else if (driver.prn_flags.has(flag::download)) {
    download_codes(out);
  }
  driver.prn_state.assign(job_bits, init_due | job_open);
}

}  // namespace makcen::printdrv
