// The host runtime, as far as native code can see it: start-up and exit, calls, the error system
// and the printer channel. It knows the modules only through the link table.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "hostapi/extension.h"
#include "hostapi/runtime.h"
#include "platform/current.h"
#include "platform/runtime/symbols.h"
#include "platform/runtime/value.h"

namespace makcen::platform::runtime {

struct LinkTable {
  struct Export {
    std::string_view name;
    Routine routine;
  };
  struct Import {
    std::string_view name;  // of an application function, which need not be defined until called
    Entry* entry;
  };

  // Each puts a module's state as it is in the program file. They run at load and at unload.
  std::span<void (*const)()> module_resets;
  std::span<const Export> exports;
  std::span<const Import> imports;
  std::span<const Initialiser> initialisation_list;
  std::span<const ExitEntry> exit_list;
  const char* (*error_text)(Word code);
};

// The host has ended the program. Its report is in the code page in force.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct UndefinedFunction : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using ErrorBlock = std::function<Verdict(const error_record&)>;

class Runtime {
 public:
  // Loads the modules and runs the initialisation list. The machine must exist already.
  explicit Runtime(const LinkTable& link_table);

  // Runs the exit list and the terminate call, and unloads the modules.
  ~Runtime();

  // Calls nest. A name without a function throws UndefinedFunction.
  Value call(std::string_view name, Arguments arguments = {});
  Value call(const Function& unnamed, Arguments arguments = {});

  void define(std::string_view name, Function function);

  // Without one, a runtime error ends the program.
  void set_error_block(ErrorBlock block);

  // SET PRINTER TO a device or a file, or with no name back to the standard printer. False when it
  // cannot be opened, which leaves the channel closed.
  static bool set_printer_to(std::string_view name = {});

  // Writes to the printer channel and gives the number of bytes that DOS reports written.
  static std::size_t print(std::string_view bytes);

  // Blocks of fixed memory that have not been given back.
  std::size_t blocks_out() const { return blocks_out_; }

 private:
  friend struct Services;

  struct Frame {
    Arguments arguments;
    Value result;
    double floating = 0;  // the storage behind _parnd
  };

  Value call(Entry entry, Arguments arguments);
  void reset_modules() const;
  void shut_down() const;

  Current<Runtime> current_{*this};
  LinkTable link_table_;
  Symbols symbols_;
  Frame outermost_frame_;
  Frame* frame_ = &outermost_frame_;
  std::shared_ptr<ErrorBlock> error_block_;  // shared, so that it can replace itself
  std::size_t blocks_out_ = 0;
};

}  // namespace makcen::platform::runtime
