/*
 * Gives each name a fixed entry number, before or after its function is defined. Names are never
 * removed, and entry n is element n - 1 of symbols_.
 */
#include "platform/runtime/symbols.h"

#include <utility>

#include "hostapi/ascii.h"

namespace makcen::platform::runtime {

Entry Symbols::intern(std::string_view name) {
  constexpr std::size_t significant_length = 10;
  std::string key;
  // CustomerName and customernas both become CUSTOMERNA and share an entry.
  for (const Byte byte : bytes_of(name.substr(0, significant_length))) {
    key += static_cast<char>(ascii::to_upper(byte));
  }
  const auto [place, is_new] = entries_.try_emplace(key, static_cast<Entry>(symbols_.size() + 1));
  if (is_new) symbols_.push_back({.name = key, .function = nullptr});
  return place->second;
}

void Symbols::define(std::string_view name, Function function) {
  const Entry entry = intern(name);
  Symbol& symbol = at(entry);
  symbol.function = std::make_shared<Function>(std::move(function));
  store32(&symbol.record[symbol_entry_offset], static_cast<std::uint32_t>(entry));
}

Symbols::Symbol& Symbols::at(Entry entry) {
  // Entry 0 wraps to the largest index, which at() rejects.
  return symbols_.at(static_cast<std::size_t>(entry) - 1);
}

}  // namespace makcen::platform::runtime
