// The DOS services in use, each named once and wrapped in a typed call of INT 21h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "hostapi/machine.h"

namespace makcen::inline hostapi {
namespace dos {

enum class Function : Byte {
  set_vector = 0x25,
  get_vector = 0x35,
  create = 0x3C,
  open = 0x3D,
  close = 0x3E,
  read = 0x3F,
  write = 0x40,
  seek = 0x42,
  ioctl = 0x44,
  terminate = 0x4C,
  lock = 0x5C,
  code_page = 0x66,
};

// Subfunctions, which travel in AL.
enum class Ioctl : Byte {
  get_device_info = 0x00,
  set_device_info = 0x01,
  output_status = 0x07,
  set_sharing_retries = 0x0B,
};
enum class Origin : Byte { start, current, end };
enum class LockOperation : Byte { lock, unlock };
inline constexpr Byte get_global_code_page = 0x01;

enum class Error : Word {
  none = 0,
  invalid_function = 1,
  file_not_found = 2,
  path_not_found = 3,
  too_many_open_files = 4,
  access_denied = 5,
  invalid_handle = 6,
  invalid_access = 12,
  write_fault = 29,
  read_fault = 30,
  lock_violation = 33,
  sharing_buffer_full = 36,
};

// An open mode is an access code and a sharing mode.
inline constexpr Byte read_only = 0x00;
inline constexpr Byte write_only = 0x01;
inline constexpr Byte read_write = 0x02;
inline constexpr Byte access_mask = 0x07;
inline constexpr Byte deny_none = 0x40;

inline constexpr Word normal_attribute = 0;
inline constexpr Word standard_printer = 4;
inline constexpr Word default_sharing_retries = 3;

// Bits of the device information, and the answer to an output status call.
inline constexpr Word info_raw = 0x20;
inline constexpr Word info_device = 0x80;
inline constexpr Byte output_ready = 0xFF;

// A value, or the error that DOS gave in its place.
template <class T>
struct Result {
  Result(T result) : value(std::move(result)) {}
  Result(Error failure) : error(failure) {}
  explicit operator bool() const { return error == Error::none; }

  T value{};
  Error error = Error::none;
};

inline Function function_of(const Registers& call) { return Function{call.ah()}; }

// The bytes that a write call hands over, and the room that a read call offers.
inline Bytes data_of(const Registers& call) {
  return call.source.first(std::min<std::size_t>(call.cx, call.source.size()));
}
inline MutableBytes room_of(const Registers& call) {
  return call.target.first(std::min<std::size_t>(call.cx, call.target.size()));
}

inline void int21(Registers& registers) { interrupt(Interrupt::dos, registers); }

namespace detail {

template <class Subfunction = Byte>
constexpr Word select(Function function, Subfunction subfunction = {}) {
  return make_word(static_cast<Byte>(function), static_cast<Byte>(subfunction));
}

inline Registers call(Registers registers, Handler entry = int21) {
  entry(registers);
  return registers;
}

inline Error error_of(const Registers& answer) {
  return answer.carry ? Error{answer.ax} : Error::none;
}

inline Result<Word> result_of(const Registers& answer, Word Registers::* value = &Registers::ax) {
  if (answer.carry) return Error{answer.ax};
  return answer.*value;
}

}  // namespace detail

inline Handler get_vector(Interrupt number) {
  return detail::call({.ax = detail::select(Function::get_vector, number)}).handler;
}

inline void set_vector(Interrupt number, Handler handler) {
  detail::call({.ax = detail::select(Function::set_vector, number), .handler = handler});
}

// Installs a handler and gives the one that it replaces.
inline Handler hook_vector(Interrupt number, Handler handler) {
  const Handler previous = get_vector(number);
  set_vector(number, handler);
  return previous;
}

inline Result<Word> create(std::string_view path, Word attribute) {
  return detail::result_of(detail::call(
      {.ax = detail::select(Function::create), .cx = attribute, .source = bytes_of(path)}));
}

inline Result<Word> open(std::string_view path, Byte mode) {
  return detail::result_of(
      detail::call({.ax = detail::select(Function::open, mode), .source = bytes_of(path)}));
}

inline void close(Word handle) {
  detail::call({.ax = detail::select(Function::close), .bx = handle});
}

// A read or a write moves at most 65,535 bytes and gives the number moved.
inline Result<Word> read(Word handle, MutableBytes room) {
  return detail::result_of(detail::call({.ax = detail::select(Function::read),
                                         .bx = handle,
                                         .cx = low_word(room.size()),
                                         .target = room}));
}

// A hook passes the handler behind it as the entry, so as not to meet its own writes.
inline Result<Word> write(Word handle, Bytes data, Handler entry = int21) {
  return detail::result_of(detail::call({.ax = detail::select(Function::write),
                                         .bx = handle,
                                         .cx = low_word(data.size()),
                                         .source = data},
                                        entry));
}

// Gives the new position. Positions wrap at 32 bits, which is how an offset goes backwards.
inline Result<std::uint32_t> seek(Word handle, std::uint32_t offset, Origin origin) {
  const Registers answer = detail::call({.ax = detail::select(Function::seek, origin),
                                         .bx = handle,
                                         .cx = high_word(offset),
                                         .dx = low_word(offset)});
  if (answer.carry) return Error{answer.ax};
  return make_long(answer.dx, answer.ax);
}

inline Result<Word> get_device_info(Word handle) {
  return detail::result_of(
      detail::call({.ax = detail::select(Function::ioctl, Ioctl::get_device_info), .bx = handle}),
      &Registers::dx);
}

inline void set_device_info(Word handle, Byte info) {
  detail::call(
      {.ax = detail::select(Function::ioctl, Ioctl::set_device_info), .bx = handle, .dx = info});
}

// A call that fails counts as not ready.
inline bool ready_for_output(Word handle) {
  const Registers answer =
      detail::call({.ax = detail::select(Function::ioctl, Ioctl::output_status), .bx = handle});
  return !answer.carry && answer.al() == output_ready;
}

inline Error set_sharing_retries(Word retries, Word delay_loops) {
  return detail::error_of(
      detail::call({.ax = detail::select(Function::ioctl, Ioctl::set_sharing_retries),
                    .cx = delay_loops,
                    .dx = retries}));
}

inline Error lock(Word handle, LockOperation operation, std::uint32_t offset,
                  std::uint32_t length) {
  return detail::error_of(detail::call({.ax = detail::select(Function::lock, operation),
                                        .bx = handle,
                                        .cx = high_word(offset),
                                        .dx = low_word(offset),
                                        .si = high_word(length),
                                        .di = low_word(length)}));
}

inline Result<Word> active_code_page() {
  return detail::result_of(
      detail::call({.ax = detail::select(Function::code_page, get_global_code_page)}),
      &Registers::bx);
}

inline void terminate(Byte exit_code, Word caller_segment) {
  detail::call({.ax = detail::select(Function::terminate, exit_code), .cs = caller_segment});
}

// Owns an open handle, or none.
class Handle {
 public:
  constexpr Handle() = default;
  explicit Handle(Word number) : number_(number) {}
  Handle(Handle&& other) noexcept : number_(std::exchange(other.number_, {})) {}
  Handle& operator=(Handle other) noexcept {
    number_.swap(other.number_);
    return *this;
  }
  ~Handle() {
    if (number_) close(*number_);
  }

  explicit operator bool() const { return number_.has_value(); }
  Word operator*() const { return *number_; }

 private:
  std::optional<Word> number_;
};

}  // namespace dos
}  // namespace makcen::inline hostapi
