#include "printdrv/glyph_file.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

// Of directory and name together: with a separator and a NUL they fill a DOS path of 128 bytes.
constexpr std::size_t longest_path = 126;

[[noreturn]] void fail(dos::Error error) { throw LoadFailure{static_cast<LoadCode>(error)}; }

template <class T>
T checked(const dos::Result<T>& result) {
  if (!result) fail(result.error);
  return result.value;
}

std::string glyph_file_path(std::string_view directory) {
  const std::string_view name = up_to_nul(text_of(definition.bytes(definition.FONT)));
  if (directory.size() + name.size() > longest_path) fail(dos::Error::path_not_found);
  std::string path(directory);
  if (!path.empty() && !path.ends_with(':') && !path.ends_with('\\')) path += '\\';
  return path.append(name);
}

void preload(Word file) {
  const std::uint32_t size = checked(dos::seek(file, 0, dos::Origin::end));
  if (size > std::numeric_limits<Word>::max()) throw LoadFailure{LoadCode::no_memory};
  checked(dos::seek(file, 0, dos::Origin::start));
  definition.glyph_buffer = prn_alloc(size);
  definition.glyph_buffer_size = checked(dos::read(file, {definition.glyph_buffer.get(), size}));
}

}  // namespace

void prn_open_glyph_file(std::string_view directory) {
  dos::Handle file(checked(dos::open(glyph_file_path(directory), dos::read_only)));
  if (definition.PRELOAD != 0) return preload(*file);
  checked(dos::seek(*file, 0, dos::Origin::start));
  definition.glyph_file = std::move(file);
}

GlyphBytes prn_read_glyph_bytes(std::size_t offset, std::size_t count) {
  GlyphBytes bytes;
  std::size_t delivered = 0;
  if (definition.glyph_file) {
    const Word file = *definition.glyph_file;
    if (dos::seek(file, static_cast<std::uint32_t>(offset), dos::Origin::start)) {
      delivered = dos::read(file, std::span(bytes).first(count)).value;
    }
  } else if (offset < definition.glyph_buffer_size) {
    delivered = std::min(count, definition.glyph_buffer_size - offset);
    std::copy_n(&definition.glyph_buffer[offset], delivered, bytes.begin());
  }
  std::ranges::fill(std::span(bytes).subspan(delivered), 0);
  return bytes;
}

}  // namespace makcen::printdrv
