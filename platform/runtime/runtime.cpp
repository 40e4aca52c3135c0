/*
 * Starts, runs and ends the program around the native modules. The constructor resets module
 * state, enters the names and only then runs the initialisers, and shut_down undoes this on either
 * way out. Each call gets a frame on the C++ stack, and frame_ points to the innermost one.
 */
#include "platform/runtime/runtime.h"

#include <limits>
#include <string>
#include <utility>

namespace makcen::platform::runtime {

Runtime::Runtime(const LinkTable& link_table) : link_table_(link_table) {
  // These are globals, which may still hold what an earlier Runtime left.
  printer_channel = {};
  sort_control_block = {};
  reset_modules();
  for (const auto& [name, routine] : link_table_.exports) define(name, routine);
  // Gives the import an entry even if no function has that name yet. Calling it before then throws
  // UndefinedFunction.
  for (const auto& [name, entry] : link_table_.imports) *entry = symbols_.intern(name);

  for (const Initialiser initialise : link_table_.initialisation_list) {
    if (initialise(0) == 0) continue;
    // A constructor that throws gets no destructor call, so the exit work is done here.
    shut_down();
    throw FatalError("an initialiser stopped the start-up");
  }
}

Runtime::~Runtime() { shut_down(); }

void Runtime::reset_modules() const {
  for (const auto reset : link_table_.module_resets) reset();
}

void Runtime::shut_down() const {
  // Exit routines run first, while the printer channel is open and module state intact. The reset
  // comes last, since it wipes that state.
  for (const ExitEntry entry : link_table_.exit_list) entry();
  set_printer_to();
  dos::terminate(0, host_exit_segment);
  reset_modules();
}

Value Runtime::call(std::string_view name, Arguments arguments) {
  return call(symbols_.intern(name), std::move(arguments));
}

Value Runtime::call(Entry entry, Arguments arguments) {
  const Symbols::Symbol& symbol = symbols_.at(entry);
  // Holds the function during the call, even if it redefines its own name.
  const std::shared_ptr<Function> function = symbol.function;
  if (!function) throw UndefinedFunction("undefined function " + symbol.name);
  return call(*function, std::move(arguments));
}

Value Runtime::call(const Function& unnamed, Arguments arguments) {
  // Puts the caller's frame back on a normal return and on an exception alike.
  struct Return {
    Frame*& top;
    Frame* caller;
    ~Return() { top = caller; }
  };
  Frame frame{.arguments = std::move(arguments), .result = {}};
  const Return on_every_path{frame_, std::exchange(frame_, &frame)};
  unnamed();
  return frame.result;
}

void Runtime::define(std::string_view name, Function function) {
  symbols_.define(name, std::move(function));
}

void Runtime::set_error_block(ErrorBlock block) {
  // An empty block is stored as null, which is what launch_error_record tests for.
  error_block_ = block ? std::make_shared<ErrorBlock>(std::move(block)) : nullptr;
}

bool Runtime::set_printer_to(std::string_view name) {
  if (printer_channel.on) {
    dos::close(printer_channel.handle);
    printer_channel = {.on = 0, .handle = PrinterChannel::closed};
  }
  if (name.empty()) return true;
  const auto handle = dos::create(name, dos::normal_attribute);
  if (handle) printer_channel = {.on = 1, .handle = handle.value};
  return static_cast<bool>(handle);
}

std::size_t Runtime::print(std::string_view bytes) {
  std::size_t written = 0;
  do {
    const Word handle = printer_channel.on ? printer_channel.handle : dos::standard_printer;
    // A DOS write takes at most 65535 bytes, so 100000 bytes go out as 65535 and 34465. A short
    // count ends the loop.
    const std::string_view piece = bytes.substr(written, std::numeric_limits<Word>::max());
    const Word count = dos::write(handle, bytes_of(piece)).value;
    written += count;
    if (count < piece.size()) break;
  } while (written < bytes.size());
  return written;
}

}  // namespace makcen::platform::runtime
