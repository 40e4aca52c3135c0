#include "textconv/conversion.h"

#include <algorithm>
#include <cstdint>

#include "hostapi/extension.h"
#include "hostapi/memory.h"
#include "textconv/tables.h"

namespace makcen::textconv {
namespace {

Bytes examined_part(Bytes text) {
  const std::string_view part = up_to_nul(text_of(text));
  return bytes_of(part.substr(0, part.find('\xFF')));
}

// False when the text holds a marker.
bool convert(Bytes text, const ConversionTable& table, Byte* result) {
  bool marked = false;
  for (const Byte byte : text) {
    marked |= table.marker[byte];
    *result++ = table.replacement[byte];
  }
  return !marked;
}

}  // namespace

void JQ_PREVOD() {
  const Bytes text = text_parameter(1);
  const ConversionTable* const table = prevod_tab(low_byte(_parni(2)));

  const FixedBlock copy = grab_block(text.size() + 1);
  *std::ranges::copy(text, copy.get()).out = '\0';
  const bool converted = table && convert(examined_part(text), *table, copy.get());
  _retc(converted ? reinterpret_cast<const char*>(copy.get()) : _parc(1));
}

void JQ_FKOD() {
  constexpr std::size_t longest_sample = 63'000;
  constexpr std::int32_t latin2_weight = 10'000;

  const Bytes text = text_parameter(1);
  std::int32_t score = 0;
  for (const Byte byte : examined_part(text.first(std::min(text.size(), longest_sample)))) {
    if (tab_l2_kam.marker[byte]) score += 1;
    if (tab_kam_l2.marker[byte]) score += latin2_weight;
  }
  _retnl(score);
}

}  // namespace makcen::textconv
