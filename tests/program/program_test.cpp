/*
 * Checks that a terminate call from another segment leaves the interrupt hooks in place, and that
 * they are gone once the Program has ended.
 */
#include "program/program.h"

#include <gtest/gtest.h>

namespace makcen::test {
namespace {

TEST(Program, OnlyItsOwnTerminateCallRemovesTheHooks) {
  Machine machine;
  const auto at_boot = machine.vectors;
  {
    // The machine outlives this scope, so its state after the exit can be compared.
    Program program(machine);
    program.call("SETCP", {852});
    const auto hooked = machine.vectors;
    EXPECT_NE(hooked, at_boot);
    dos::terminate(7, host_exit_segment + 1);
    EXPECT_EQ(machine.dos.exit_code, 7);
    EXPECT_EQ(machine.vectors, hooked);
  }
  EXPECT_EQ(machine.dos.exit_code, 0);
  EXPECT_EQ(machine.vectors, at_boot);
}

}  // namespace
}  // namespace makcen::test
