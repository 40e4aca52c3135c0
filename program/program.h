// The way in: a running program with every module loaded. See Runtime for what it can do.
//
//   makcen::Program program;
//   program.call("SETCP", {852});
//   program.print(line);
//
// One Program lives at a time; any number can follow one another.
#pragma once

#include <memory>

#include "platform/pc/machine.h"
#include "platform/runtime/runtime.h"

namespace makcen {

using platform::pc::Machine;
using platform::runtime::Arguments;
using platform::runtime::by_reference;
using platform::runtime::Date;
using platform::runtime::Value;

// A base class, so that the machine is there before the runtime starts and after it has ended.
class OnMachine {
 public:
  Machine& machine() { return machine_; }

 protected:
  OnMachine() : own_machine_(std::make_unique<Machine>()), machine_(*own_machine_) {}
  explicit OnMachine(Machine& machine) : machine_(machine) {}

 private:
  std::unique_ptr<Machine> own_machine_;
  Machine& machine_;
};

class Program : public OnMachine, public platform::runtime::Runtime {
 public:
  // Runs on a machine of its own: a colour screen, and a printer ready on every port.
  Program();

  // Runs on a machine that the caller has set up, and can look at after the program's end.
  explicit Program(Machine& machine);
};

}  // namespace makcen
