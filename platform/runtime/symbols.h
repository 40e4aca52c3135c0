// The table of names. A name has 10 significant characters and no case.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "hostapi/runtime.h"

namespace makcen::platform::runtime {

// A routine or an application function. Both use hostapi/extension.h for parameters and result.
using Function = std::function<void()>;

class Symbols {
 public:
  struct Symbol {
    std::string name;
    std::shared_ptr<Function> function;  // shared, so that a running function can be replaced
    std::array<Byte, 20> record{};       // what find_dynamic_symbol shows
  };

  // The entry that a name has, or will have once it is defined.
  Entry intern(std::string_view name);

  void define(std::string_view name, Function function);

  // Throws std::out_of_range for an entry that intern did not give.
  Symbol& at(Entry entry);

 private:
  std::deque<Symbol> symbols_;  // records must not move
  std::map<std::string, Entry> entries_;
};

}  // namespace makcen::platform::runtime
