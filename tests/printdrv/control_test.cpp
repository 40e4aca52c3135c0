/*
 * Checks the forms of SETCPRINT that switch, query and detect, and the watch on the timer tick
 * that notices a loss of power. Several tests load a download definition, print once so that the
 * boot string is spent, then disturb the printer or the channel and ask boot_due. After a change
 * of channel they call SETCPRINT(6), which detects where the output now goes.
 */
#include <string>

#include "tests/support/printing.h"

namespace makcen::test {
namespace {

struct Control : Printing {
  // Leaves a download definition loaded and its job open.
  void start_download_job(const std::string& settings = "") {
    directory.write("F", "");
    load(R"(FONT "F"|COLS 1,1|BOOT "<boot>"|)" + settings);
    // Opens the job with one line and throws the output away, boot string included, so that a test
    // sees just what follows.
    program.print("\r");
    printer.take();
  }
};

TEST_F(Control, FormsAnswerInTurn) {
  directory.write("F", "");
  const Value nil;
  // The steps build on one another, so their order matters. Numbers are taken as 16-bit words:
  // 65537 acts as 1, and the state 0xE0A0 comes back as -8032. With a mask and a switch, form 1
  // answers with the masked bits after the change: setting 0x4000 gives 16384, clearing 0x0041
  // gives 0.
  const std::pair<Arguments, Value> dialogue[] = {
      {{}, false},
      {{true}, false},
      {{nil}, false},
      {{2}, 0},
      {{3}, 0},
      {{"TITL 65", 5}, nil},
      {{1}, 0},
      {{lines(R"(FONT "F"|COLS 1,1)"), directory.path()}, true},
      {{1}, 8418},
      {{lines(R"(FONT "F"|HEIGHT 1|SIZE 1|PASS 1)"), directory.path()}, true},
      {{65537}, 8385},
      {{"TITL"}, false},
      {{"TITL 65", nil}, true},
      {{2}, 0},
      {{3}, 0},
      {{1, nil}, 8384},
      {{false}, true},
      {{true}, false},
      {{1, 0x0041, false}, 0},
      {{1, 0x4000, true}, 16384},
      {{1, nil, 1}, -8032},
      {{1, 0x80, 65536}, 0},
      {{1, "x", true}, nil},
      {{1, 0x80, "x"}, nil},
      {{1}, -8096},
      {{1, nil, false}, 0},
      {{1}, 0x40},
      {{0}, nil},
      {{65544}, nil},
      {{Date{1}}, nil},
  };
  for (const auto& step : dialogue)
    EXPECT_EQ(setcprint(step.first), step.second) << &step - dialogue;
}

TEST_F(Control, ReadyTestAsksThePortOrTheHandle) {
  // 0x90 means not busy and selected. 0x10 lacks the not-busy bit and 0xD0 has the acknowledge bit
  // as well, so neither counts as ready.
  for (const int status : {0xD0, 0x10, 0x90}) {
    printer.status = low_byte(status);
    EXPECT_EQ(setcprint({5}), status == 0x90);
  }
  program.set_printer_to("COM2");
  EXPECT_EQ(setcprint({6}), true);
  EXPECT_EQ(setcprint({5}), true);
  machine.printers.com[1].status = Printer::off_line;
  EXPECT_EQ(setcprint({5}), false);

  program.set_printer_to(directory / "report");
  EXPECT_EQ(setcprint({6}), false);
  EXPECT_EQ(setcprint({5}), true);
}

TEST_F(Control, AnotherParallelPortNeedsBoot) {
  start_download_job();
  // The mark depends on the last parallel port: neither the detour over COM1 nor the return from
  // it to LPT2 sets it, but going back to the standard printer does.
  const std::pair<const char*, bool> moves[] = {
      {"LPT1", false}, {"LPT2", true}, {"COM1", false}, {"LPT2", false}, {"", true}};
  for (const auto& [device, boot] : moves) {
    program.set_printer_to(device);
    setcprint({6});
    EXPECT_EQ(boot_due(), boot) << device;
    program.print("a");
  }
  EXPECT_EQ(machine.printers.lpt[1].received, "<boot>aa");
}

TEST_F(Control, TheStatusIsThatOfTheDetectedPort) {
  Printer& lpt2 = machine.printers.lpt[1];
  program.set_error_block([](const error_record&) { return Verdict::use_default; });
  program.set_printer_to("LPT2");
  setcprint({6});
  start_download_job();
  lpt2.status = Printer::switched_off;
  // Bit 0x2000 is the boot mark. Clearing it after the reading makes the next check wait for a
  // fresh one.
  const auto take_boot_due = [&] {
    const bool due = boot_due();
    setcprint({1, 0x2000, false});
    return due;
  };

  EXPECT_EQ(setcprint({5}), false);
  tick(9);
  EXPECT_TRUE(take_boot_due()) << "by the watch";
  program.print("a");
  EXPECT_TRUE(take_boot_due()) << "by the failed byte";

  program.set_printer_to(directory / "report");
  setcprint({6});
  tick(9);
  program.set_printer_to("LPT2");
  setcprint({6});
  EXPECT_TRUE(take_boot_due()) << "by the watch, while printing to a file";
}

TEST(StartUp, FindsThePortOfTheStandardPrinter) {
  Machine machine;
  machine.dos.redirect_printer("LPT2");
  EXPECT_EQ(Program(machine).call("SETCPRINT", {1}), 0x2000);
}

TEST_F(Control, WatchPollsEveryNinthTick) {
  const std::pair<Byte, bool> statuses[] = {{0x30, true},  {0x80, true},  {0x40, true},
                                            {0x10, false}, {0x38, false}, {0x00, false},
                                            {0x08, false}};
  for (const auto& [status, marks] : statuses) {
    printer.status = Printer::ready;
    start_download_job();
    setcprint({false});
    printer.status = status;
    tick(8);
    EXPECT_FALSE(boot_due());
    tick(1);
    EXPECT_EQ(boot_due(), marks) << int{status};
  }
}

TEST_F(Control, WatchLeavesAloneWhatItCannotServe) {
  int polls = 0;
  // The hook counts any poll by the watch. In turn, bit 0x20 switches the watch off, the
  // definition has nothing to download, and the channel is a serial port.
  const Hook<Interrupt::printer> bios(machine, [&](Registers&, Handler) { ++polls; });
  start_download_job();
  setcprint({1, 0x20, false});
  tick(9);
  load("TITL 1");
  setcprint({1, 0x20, true});
  tick(9);
  start_download_job();
  program.set_printer_to("COM1");
  setcprint({6});
  tick(9);
  EXPECT_EQ(polls, 0);
}

TEST_F(Control, APowerLossWhilePrintingToAFileIsRemembered) {
  start_download_job();
  program.set_printer_to(directory / "report");
  behind_driver = [&](Registers& call) {
    // Lets the watch poll in the middle of the status query that detection makes; the answer must
    // still be that of the file.
    if (call.ax == 0x4407) tick(9);
    return false;
  };
  EXPECT_EQ(setcprint({6}), false) << "the watch must not pass for the device driver";

  printer.status = Printer::switched_off;
  tick(9);
  printer.status = Printer::ready;
  EXPECT_FALSE(boot_due());
  program.set_printer_to();
  setcprint({6});
  EXPECT_EQ(print("a"), "<boot>a");
  setcprint({6});
  EXPECT_EQ(print("b"), "b");
}

TEST_F(Control, ATickInTheMiddleOfALineMarksBootUnlessBuffered) {
  for (const bool buffered : {false, true}) {
    start_download_job(R"(SEQ 130 "e","^"|LF_DUP "<up>"|BUFFER )" + std::to_string(buffered));
    printer.after_byte = [&] {
      // The received text equals this once, right after the accent, so the power goes in the
      // middle of the accent pass.
      if (printer.received != "<up>^") return;
      printer.status = Printer::switched_off;
      tick(9);
      printer.status = Printer::ready;
    };
    EXPECT_EQ(print("\202b\r\n"), "<up>^\reb\r");
    EXPECT_EQ(print("c\r"), buffered ? "c\r" : "<boot>c\r");
  }
}

}  // namespace
}  // namespace makcen::test
