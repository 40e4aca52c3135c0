/*
 * Holds the host's values in one variant and converts, compares and prints them. Whole and
 * floating numbers are separate alternatives of the same kind, so code that asks for the kind must
 * still ask which one is stored. Texts and arrays are shared between copies, which is why
 * make_private exists.
 */
#include "platform/runtime/value.h"

#include <cmath>
#include <iomanip>
#include <ostream>

#include "hostapi/extension.h"

namespace makcen::platform::runtime {

Value Value::array(std::vector<Value> elements) {
  Value value;
  value.data_ = std::make_shared<std::vector<Value>>(std::move(elements));
  return value;
}

Word Value::kind() const {
  // Must follow the order of the variant's alternatives. The assertion checks only their number.
  constexpr Word by_alternative[] = {
      0, kind::character, kind::numeric, kind::numeric, kind::logical, kind::date, kind::array};
  static_assert(std::size(by_alternative) == std::variant_size_v<decltype(data_)>);
  return by_alternative[data_.index()];
}

std::int64_t Value::integer() const {
  const auto* number = std::get_if<double>(&data_);
  if (!number) return std::get<std::int64_t>(data_);
  // Drops the fraction, so 2.9 gives 2. A number too large for the conversion, an infinity or a
  // NaN gives 0, since converting it would be undefined.
  return std::abs(*number) < 0x1p63 ? static_cast<std::int64_t>(*number) : 0;
}

double Value::floating() const {
  const auto* number = std::get_if<double>(&data_);
  return number ? *number : static_cast<double>(std::get<std::int64_t>(data_));
}

void Value::make_private() {
  // A text with a single holder keeps its storage.
  if (std::get<Text>(data_).use_count() > 1) *this = Value(text());
}

bool operator==(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  if (a.kind() == kind::character) return a.text() == b.text();
  // Makes a whole 2 equal to a floating 2.0, which the variant itself would call different.
  if (a.kind() == kind::numeric) return a.floating() == b.floating();
  // Arrays are equal only if they share their storage, whatever their elements.
  return a.data_ == b.data_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  switch (value.kind()) {
    case kind::character: return out << std::quoted(value.text());
    case kind::numeric:
      return std::holds_alternative<double>(value.data_) ? out << value.floating()
                                                         : out << value.integer();
    case kind::logical: return out << (value.logical() ? ".T." : ".F.");
    case kind::date: return out << "day " << std::get<Date>(value.data_).day_number;
    case kind::array: return out << "array of " << std::get<Value::Array>(value.data_)->size();
    default: return out << "NIL";
  }
}

Argument by_reference(Value& variable) {
  Argument argument{Value{}};
  // Only the address is kept, so the variable must outlive the argument.
  argument.variable_ = &variable;
  return argument;
}

}  // namespace makcen::platform::runtime
