/*
 * Checks the runtime under the program: parameters and results, error blocks, start-up lists,
 * fixed memory and the printer channel. A routine runs inside program.call, which gives it a
 * frame; the _par functions read that frame and the _ret functions leave the result that the call
 * returns. Checks on parameters therefore stand inside the routines. The start-up test builds a
 * Runtime from its own link table instead of a Program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hostapi/memory.h"
#include "hostapi/parameter.h"
#include "program/program.h"
#include "tests/support/files.h"
#include "tests/support/hook.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;
using platform::runtime::FatalError;
using platform::runtime::LinkTable;
using platform::runtime::Runtime;
using platform::runtime::UndefinedFunction;

TEST(Runtime, ReportsKindsAndConvertsNumbers) {
  Program program;
  Value variable = 1.5;
  const auto routine = [] {
    std::vector<int> kinds;
    for (int n = 0; n <= 9; ++n) kinds.push_back(_parinfo(n));
    // Index 0 gives the number of parameters. 34 is the number kind 2 plus 32 for by reference;
    // NaN is still a number, while the NIL at 8 and the index 9 past the end give 0.
    EXPECT_EQ(kinds, (std::vector{8, 1, 2, 4, 8, 512, 34, 2, 0, 0}));
    EXPECT_EQ(std::string(_parc(1), _parclen(1) + 1), "a\0b\0"s);
    EXPECT_EQ(_parc(2), nullptr);
    EXPECT_EQ(_parnl(2), -98303);
    // -98303.9 is cut to -98303, whose low 16 bits are -32767 as a signed word.
    EXPECT_EQ(_parni(2), -32767);
    EXPECT_EQ(_parni(1), 0);
    EXPECT_EQ(_parl(3), 1);
    EXPECT_EQ(_parnd(6), 1.5);
    EXPECT_EQ(_parnl(7), 0);
  };
  const Value result = program.call(routine, {"a\0b"s, -98303.9, true, Date{7}, Value::array({1}),
                                              by_reference(variable), std::nan(""), Value{}});
  EXPECT_EQ(result, Value{});
}

TEST(Runtime, TextsShareStorageUnlessPassedByReference) {
  Program program;
  program.define("STAMP", [] {
    // By value, the text shares storage with the variable and its copies, so the write reaches
    // them. By reference, the variable gets storage of its own first, and the copy keeps "abc".
    _parc(1)[0] = '*';
    _retl(_parc(1) == _parc(2));
  });
  Value variable = "abc";
  const Value copy = variable;

  EXPECT_EQ(program.call("STAMP", {by_reference(variable), variable}), false);
  EXPECT_EQ(variable, "*bc");
  EXPECT_EQ(copy, "abc");
  EXPECT_EQ(program.call("STAMP", {by_reference(variable), by_reference(variable)}), true);
  EXPECT_EQ(program.call("STAMP", {copy, copy}), true);
  EXPECT_EQ(copy, "*bc");
}

TEST(Runtime, CallsNestAndKeepTheirOwnFrames) {
  Program program;
  program.define("inner_function", [] { _retni(signed_word(_parinfo(0))); });
  program.define("OUTER", [&] {
    _retc("kept");
    // Ten characters of a name count, in either case: INNER_FUNCxyz finds inner_function, while
    // INNER_FUN is one short.
    EXPECT_EQ(program.call("INNER_FUNCxyz", {1, 2, 3}), 3);
    pcode_executor(Entry{load32(find_dynamic_symbol("Inner_Func") + 12)});
    EXPECT_THROW(program.call("INNER_FUN"), UndefinedFunction);
    EXPECT_THROW(program.call([] { throw FatalError(""); }, {1}), FatalError);
    EXPECT_EQ(_parni(1), 42);
  });
  EXPECT_EQ(program.call("outer", {42}), "kept");
  EXPECT_EQ(load32(find_dynamic_symbol("NOBODY") + 12), 0);
}

TEST(Runtime, GetterChecksKindsAgainstTheMask) {
  Program program;
  Value number = 7.9;
  const auto routine = [] {
    // Parameter 2 is passed as NIL and 5 lies past the four given; both count as missing. Bit 0x80
    // of the mask allows that, and without it the parameter is rejected.
    for (const int missing : {2, 5}) {
      EXPECT_TRUE(get_param(missing, 0x82).absent());
      EXPECT_EQ(get_param(missing, 0x82, 0xFFFF).number(), 0xFFFF);
      EXPECT_TRUE(get_param(missing, 0x02).rejected());
    }
    EXPECT_TRUE(get_param(1, 0x82, 5).rejected());
    EXPECT_EQ(get_param(1, 0x82, 5).number(), 0);
    EXPECT_TRUE(get_param(4, 0x8F).rejected());
    EXPECT_EQ(get_param(3, 0x02).number(), 7);
    EXPECT_EQ(get_param(3, 0x02).kind, 34);
  };
  program.call(routine, {"text", Value{}, by_reference(number), Value::array({})});
}

TEST(Runtime, CountsFixedMemory) {
  Program program;
  {
    const FixedBlock empty = grab_block(0);
    const ZeroedBlock zeroed = grab_zeroed_block(100);
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(text_of({zeroed.get(), 100}), std::string(100, '\0'));
    _xfree(nullptr);
    EXPECT_EQ(program.blocks_out(), 2);
  }
  EXPECT_THROW(_xgrab(~std::size_t{0}), FatalError);
  EXPECT_EQ(program.blocks_out(), 0);
}

TEST(Runtime, ErrorBlockMayGiveOnlyTheAllowedVerdicts) {
  Program program;
  EXPECT_THROW(launch_error_record({.flags = 7}), FatalError);

  Verdict verdict{};
  program.set_error_block([&](const error_record& error) {
    EXPECT_EQ(error.flags & error_record::can_substitute, 0);
    return verdict;
  });
  for (const Verdict asked : {Verdict::retry, Verdict::use_default}) {
    verdict = asked;
    // Flags 7 permit both verdicts and flags 2 neither; a verdict that is not permitted ends in
    // FatalError. break_out needs no flag.
    EXPECT_EQ(launch_error_record({.flags = 7}), asked);
    EXPECT_THROW(launch_error_record({.flags = 2}), FatalError);
  }
  verdict = Verdict::break_out;
  EXPECT_EQ(launch_error_record({}), Verdict::break_out);
}

TEST(Runtime, RunsItsListsInOrderAndStopsAtAFailedInitialiser) {
  static std::string log;
  log.clear();
  void (*const resets[])() = {[] { log += 'r'; }};
  const Initialiser initialisers[] = {[](int) { return log += '1', 0; },
                                      [](int) { return log += '2', 1; },
                                      [](int) { return log += '3', 0; }};
  const ExitEntry exits[] = {[] { log += 'x'; }};
  LinkTable table{resets, {}, {}, initialisers, exits, nullptr};

  Machine machine;
  const Hook<Interrupt::dos> watch(machine, [](Registers& call, Handler) {
    if (call.ah() == 0x4C && call.cs == host_exit_segment) log += 't';
  });
  EXPECT_THROW(Runtime{table}, FatalError);
  // The resets run, initialiser 1 succeeds, and 2 answers 1, which stops the list before 3. The
  // exit list still runs, the program ends through DOS function 0x4C, and the resets run once
  // more.
  EXPECT_EQ(std::exchange(log, ""), "r12xtr");

  table.initialisation_list = table.initialisation_list.first(1);
  const Runtime runtime(table);
  EXPECT_THROW(Runtime{table}, std::logic_error);
  EXPECT_EQ(log, "r1");
}

TEST(Runtime, PrinterChannelLeadsToADeviceOrAFile) {
  const TempDirectory directory;
  Program program;
  // More than the 65,535 bytes that one DOS write can count, so the report needs several.
  const std::string long_report(70'000, 'x');
  EXPECT_EQ(printer_channel.handle, 0);

  ASSERT_TRUE(program.set_printer_to("lpt2"));
  program.print("second");
  ASSERT_TRUE(program.set_printer_to(directory / "out.prn"));
  EXPECT_EQ(program.print(long_report), 70'000);
  // A failed change leaves the standard printer as the channel, so the next text goes to LPT1.
  EXPECT_FALSE(program.set_printer_to(directory / "no/such.prn"));
  program.print("first");

  EXPECT_EQ(printer_channel.handle, 0xFFFF);
  EXPECT_EQ(program.machine().printers.lpt[0].received, "first");
  EXPECT_EQ(program.machine().printers.lpt[1].received, "second");
  EXPECT_EQ(read_file(directory / "out.prn"), long_report);
  EXPECT_EQ(program.machine().dos.open_handles(), 0);
}

}  // namespace
}  // namespace makcen::test
