// Host values, and the arguments of a call.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "hostapi/bytes.h"

namespace makcen::platform::runtime {

struct Date {
  bool operator==(const Date&) const = default;

  std::int32_t day_number;
};

// NIL, a text of any bytes, a number, a logical, a date or an array. Copies of a text or an array
// share one storage, as the host's variables do.
class Value {
 public:
  Value() = default;
  Value(std::string text) : data_(std::make_shared<std::string>(std::move(text))) {}
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::integral auto number) : data_(static_cast<std::int64_t>(number)) {}
  Value(double number) : data_(number) {}
  Value(bool logical) : data_(logical) {}
  Value(Date date) : data_(date) {}
  static Value array(std::vector<Value> elements);

  // One of hostapi's kinds; 0 for NIL.
  Word kind() const;

  // Each of these throws std::bad_variant_access for another kind.
  const std::string& text() const { return *std::get<Text>(data_); }
  bool logical() const { return std::get<bool>(data_); }
  std::int64_t integer() const;  // without the fraction; 0 for what 64 bits cannot hold
  double floating() const;

  // A text's storage, which its copies see too.
  char* storage() const { return std::get<Text>(data_)->data(); }

  // Gives a text a storage of its own, unless it has one already.
  void make_private();

  // Texts are equal by their bytes, numbers by their value, arrays by identity.
  friend bool operator==(const Value& a, const Value& b);
  friend std::ostream& operator<<(std::ostream& out, const Value& value);

 private:
  using Text = std::shared_ptr<std::string>;
  using Array = std::shared_ptr<std::vector<Value>>;

  std::variant<std::monostate, Text, std::int64_t, double, bool, Date, Array> data_;
};

// A value, or a variable passed by_reference.
class Argument {
 public:
  Argument(std::convertible_to<Value> auto value) : value_(std::move(value)) {}

  friend Argument by_reference(Value& variable);

  bool is_reference() const { return variable_ != nullptr; }
  Value& value() { return variable_ ? *variable_ : value_; }

 private:
  Value value_;
  Value* variable_ = nullptr;
};

Argument by_reference(Value& variable);

using Arguments = std::vector<Argument>;

}  // namespace makcen::platform::runtime
