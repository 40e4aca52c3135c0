// A program with a printer, for the tests of the printer driver. Their definitions use readable
// markers for sequences, so that an expected output reads as what the printer is told.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "program/program.h"
#include "tests/support/files.h"
#include "tests/support/hook.h"
#include "tests/support/inputs.h"

namespace makcen::test {

using platform::pc::Printer;

// A definition written on one line, with a bar for each line end.
inline std::string lines(std::string_view text) {
  std::string result;
  for (const char c : text) result += c == '|' ? "\r\n" : std::string(1, c);
  return result;
}

struct Printing : testing::Test {
  void TearDown() override {
    program.call("SETCPRINT", {""});
    program.set_printer_to();
    EXPECT_EQ(program.blocks_out(), 0);
    EXPECT_EQ(machine.dos.open_handles(), 0);
  }

  Value setcprint(Arguments arguments = {}) {
    return program.call("SETCPRINT", std::move(arguments));
  }

  void load(std::string_view definition) {
    ASSERT_EQ(setcprint({lines(definition), directory.path()}), true)
        << definition << ": code " << setcprint({3}) << " in line " << setcprint({2});
  }

  // What reaches the printer for one write.
  std::string print(std::string_view bytes) {
    EXPECT_EQ(program.print(bytes), bytes.size());
    return printer.take();
  }

  bool boot_due() { return setcprint({1, 0x2000}) == 0x2000; }

  void tick(int times) {
    while (times-- > 0) machine.tick();
  }

  TempDirectory directory;
  Machine machine;

  // Sees the DOS calls that have passed the driver; true keeps a call from DOS.
  std::function<bool(Registers&)> behind_driver;
  Hook<Interrupt::dos> hook{machine, [this](Registers& call, Handler next) {
                              if (!behind_driver || !behind_driver(call)) next(call);
                            }};

  Program program{machine};
  Printer& printer = machine.printers.lpt[0];
};

}  // namespace makcen::test
