// The checking parameter getter, which the national module knows as nation_get_param and the
// printer driver as prn_get_param.
#pragma once

#include <cstdint>
#include <variant>

#include "hostapi/extension.h"

namespace makcen::inline hostapi {

// Joins the accepted kinds in a mask. NIL and an omitted parameter are both absent.
inline constexpr Word may_be_absent = 0x80;

struct Parameter {
  enum class Outcome { rejected, absent, present };
  using Value = std::variant<std::int32_t, MutableBytes, bool, double>;

  bool rejected() const { return outcome == Outcome::rejected; }
  bool absent() const { return outcome == Outcome::absent; }
  bool present() const { return outcome == Outcome::present; }
  bool is(Word wanted_kind) const { return (kind & wanted_kind) != 0; }

  std::int32_t number() const { return std::get<std::int32_t>(value); }
  MutableBytes text() const { return std::get<MutableBytes>(value); }
  bool logical() const { return std::get<bool>(value); }

  Outcome outcome = Outcome::rejected;
  Value value = 0;  // the number 0 when rejected, the caller's default when absent
  Word kind = 0;    // as _parinfo reports it, when present
};

// An object, so that another name for it keeps the default argument.
inline constexpr auto get_param = [](int n, Word mask,
                                     Parameter::Value default_value = 0) -> Parameter {
  using enum Parameter::Outcome;
  const Word actual = n <= _parinfo(0) ? _parinfo(n) : 0;
  if (actual == 0) return mask & may_be_absent ? Parameter{absent, default_value} : Parameter{};

  const int accepted = actual & mask;
  if (accepted & kind::character) return {present, text_parameter(n), actual};
  if (accepted & kind::numeric) return {present, _parnl(n), actual};
  if (accepted & kind::date) return {present, _parnd(n), actual};
  if (accepted & kind::logical) return {present, _parl(n) != 0, actual};
  return {};
};

}  // namespace makcen::inline hostapi
