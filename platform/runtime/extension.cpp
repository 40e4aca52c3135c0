/*
 * Lets a native routine read its parameters and set its result. Both live in the frame that
 * Runtime::call puts in place for the running call, so a nested call sees only its own. A
 * parameter that is missing or of the wrong kind is not an error: it reads as zero, null or an
 * empty length.
 */
#include "hostapi/extension.h"

#include <string>
#include <utility>

#include "platform/runtime/services.h"

namespace makcen::inline hostapi {
namespace {

using platform::runtime::Argument;
using platform::runtime::Services;
using platform::runtime::Value;

Argument* argument(int n) {
  // Parameters count from 1, so 0, negative and too large numbers give null.
  auto& arguments = Services::frame().arguments;
  if (n < 1 || std::cmp_greater(n, arguments.size())) return nullptr;
  return &arguments[static_cast<std::size_t>(n) - 1];
}

// Parameter n, if it is of the wanted kind.
Value* parameter(int n, Word wanted) {
  Argument* const passed = argument(n);
  return passed && passed->value().kind() == wanted ? &passed->value() : nullptr;
}

// A later result replaces an earlier one.
void post(Value result) { Services::frame().result = std::move(result); }

}  // namespace

Word _parinfo(int n) {
  if (n == 0) return low_word(Services::frame().arguments.size());
  Argument* const passed = argument(n);
  if (!passed) return 0;
  return low_word(passed->value().kind() + (passed->is_reference() ? kind::by_reference : 0));
}

char* _parc(int n) {
  Value* const text = parameter(n, kind::character);
  if (!text) return nullptr;
  // The routine may write through the pointer. Other values that share this text must not change
  // with the variable, so it gets its own copy first.
  if (argument(n)->is_reference()) text->make_private();
  return text->storage();
}

std::size_t _parclen(int n) {
  const Value* const text = parameter(n, kind::character);
  return text ? text->text().size() : 0;
}

std::int16_t _parni(int n) { return signed_word(_parnl(n)); }

std::int32_t _parnl(int n) {
  const Value* const number = parameter(n, kind::numeric);
  return number ? static_cast<std::int32_t>(number->integer()) : 0;
}

const double& _parnd(int n) {
  const Value* const number = parameter(n, kind::numeric);
  // The reference needs storage that outlives this function. The next _parnd in the same frame
  // overwrites it.
  return Services::frame().floating = number ? number->floating() : 0.0;
}

Word _parl(int n) {
  const Value* const logical = parameter(n, kind::logical);
  // A number is accepted in place of a logical.
  return logical ? low_word(logical->logical()) : low_word(_parnl(n));
}

void _retc(const char* text) { post(text ? text : ""); }
void _retclen(const char* text, std::size_t length) { post(std::string_view(text, length)); }
void _retni(std::int16_t number) { post(number); }
void _retnl(std::int32_t number) { post(number); }
void _retl(bool logical) { post(logical); }
void _ret() { post({}); }

// The routine fills the buffer after this returns. The pointer leads into the posted result, so
// posting another one ends its use.
char* ret_string_buffer(std::size_t length) {
  post(std::string(length, '\0'));
  return Services::frame().result.storage();
}

}  // namespace makcen::inline hostapi
