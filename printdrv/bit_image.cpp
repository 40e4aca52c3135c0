#include "printdrv/bit_image.h"

#include <array>

#include "printdrv/glyph_file.h"

namespace makcen::printdrv {
namespace {

// A band is under 256 bytes; CONDENS adds a sixth and WIDE doubles that.
constexpr std::size_t widest_glyph = 2 * (std::size_t{256} + 256 / 6);

struct Columns {
  std::size_t height;
  std::size_t size;  // in bytes
  std::array<Byte, widest_glyph> bytes;
};

void prn_cols_underline(Columns& columns) {
  constexpr Byte lowest_dot = 0x01;
  for (std::size_t i = columns.height - 1; i < columns.size; i += columns.height) {
    columns.bytes[i] |= lowest_dot;
  }
}

// These two work from the right, so that they read each column before it changes.
void prn_cols_bold(Columns& columns) {
  for (std::size_t i = columns.size; i-- > columns.height;) {
    columns.bytes[i] |= columns.bytes[i - columns.height];
  }
}

void prn_cols_wide(Columns& columns) {
  columns.size *= 2;
  for (std::size_t i = columns.size; i-- > 0;) {
    const std::size_t source_column = i / columns.height / 2;
    columns.bytes[i] = columns.bytes[source_column * columns.height + i % columns.height];
  }
}

}  // namespace

std::size_t prn_glyph_width(StateWord attributes) {
  std::size_t width = definition.SIZE;
  if (attributes.has(CONDENS)) width += definition.column_sixth;
  if (attributes.has(ELITE)) width -= definition.column_sixth;
  return width;
}

void prn_start_run(OutputBuffer& out, StateWord run_attributes) {
  if (run_attributes.has(CONDENS)) return out.prn_buf_set_slot(definition.CONDENS[on]);
  if (run_attributes.has(BOLD | enlarged)) return out.prn_buf_set_slot(definition.BOLD[on]);
  out.prn_buf_set_slot(definition.PICA[on]);
}

void prn_glyph_columns(OutputBuffer& out, const GlyphCut& cut, StateWord attributes) {
  const std::size_t height = definition.HEIGHT;
  const std::size_t band_size = definition.SIZE * height;
  const std::size_t offset = cut.glyph * std::size_t{definition.glyph_size} + cut.band * band_size +
                             (cut.first_column - 1) * height;
  const GlyphBytes window = prn_read_glyph_bytes(offset, band_size);

  Columns columns;
  columns.height = height;
  columns.size = (cut.last_column - cut.first_column + 1) * height;
  for (std::size_t i = 0; i < columns.size; ++i) {
    columns.bytes[i] = i < band_size ? window[i] : columns.bytes[i - 2 * height];
  }

  if (attributes.has(ULINE)) prn_cols_underline(columns);
  if (attributes.has(BOLD | enlarged)) prn_cols_bold(columns);
  if (attributes.has(WIDE)) prn_cols_wide(columns);
  out.prn_buf_add_bytes({columns.bytes.data(), columns.size});
}

}  // namespace makcen::printdrv
