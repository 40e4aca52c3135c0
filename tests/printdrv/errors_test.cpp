/*
 * Checks what happens when a byte does not reach the printer. The driver launches an error record,
 * the error block answers with a verdict, and the write is retried or given up. The fixture's
 * answer() sets such a block, and printer.fail_byte(n) makes the nth byte from then on fail. In
 * several tests the block itself prints, loads or changes the channel, and the interrupted write
 * must cope with what it finds afterwards.
 */
#include <string>
#include <vector>

#include "tests/support/printing.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

struct PrintError : Printing {
  // Counts the error before the action runs, so an action can tell by errors which failure it
  // serves.
  void answer(Verdict verdict, std::function<void()> action = [] {}) {
    program.set_error_block([this, verdict, action = std::move(action)](const error_record&) {
      ++errors;
      action();
      return verdict;
    });
  }

  int errors = 0;
  const std::string line = "\2a\202\2b\r\n";
  const std::string definition =
      R"(BOOT "<boot>"|LF1 "<lf>"|LF_DUP "<up>"|LF_DDN "<down>"|BOLD "<B","B>"|SEQ 130 "e","^"|)";
  // The line goes out in two passes: raised, with a space in the place of 'a' and then the accent,
  // and lowered, with the letters. \202 is code 130, which SEQ splits into "e" and "^".
  const std::string output = "<boot><up><B ^B>\r<down><BaeB>b\r<lf>";
};

TEST_F(PrintError, CarriesItsFixedRecord) {
  program.set_error_block([&](const error_record& error) {
    EXPECT_EQ(std::tuple(error.severity, error.generic_code, error.os_code, error.flags,
                         error.tries, error.subcode),
              std::tuple(2, 25, 0, 5, 1, 0));
    EXPECT_STREQ(error.subsystem, "PRINT_CS");
    EXPECT_EQ(error.description, kam("Chyba pri tlači"));
    if (++errors == 3) printer.status = Printer::ready;
    return Verdict::retry;
  });
  load("TITL 1");
  printer.status = Printer::off_line;
  EXPECT_EQ(print("ab"), "ab");
  EXPECT_EQ(errors, 3);
}

TEST_F(PrintError, AnyByteCanBeRetriedOrGivenUp) {
  for (const char* buffer : {"BUFFER 0", "BUFFER 1"}) {
    for (const Verdict verdict : {Verdict::retry, Verdict::use_default, Verdict::break_out}) {
      answer(verdict);
      for (std::size_t n = 1; n <= output.size(); ++n) {
        load(definition + buffer);
        printer.fail_byte(n);
        EXPECT_EQ(print(line), verdict == Verdict::retry ? output : output.substr(0, n - 1));
        EXPECT_EQ(std::exchange(errors, 0), 1);
        // The boot string is six bytes long, and boot stays due until the last of them is out.
        EXPECT_EQ(boot_due(), verdict != Verdict::retry && n <= 6);
        EXPECT_EQ(setcprint({7}), "");
      }
    }
  }
}

TEST_F(PrintError, TheNextWriteGoesOnFromTheStateAtTheFailedByte) {
  answer(Verdict::use_default);
  load(definition);
  // Byte 14 is the accent, after six bytes of boot string, four of "<up>", two of "<B" and a
  // space. The printer is left raised and bold, so the next write lowers it first and its \2 ends
  // bold.
  printer.fail_byte(14);
  EXPECT_EQ(print(line), "<boot><up><B ");
  EXPECT_EQ(print("\2c"), "<down>B>c");
}

TEST_F(PrintError, AWriteOfNoBytesIsAFailureToo) {
  answer(Verdict::use_default);
  program.set_printer_to("LPT1");  // a new handle is cooked until SETCPRINT(6)
  // Turns 'a' into byte 26, Ctrl-Z, at which DOS ends a write to a cooked device, so that write
  // delivers nothing.
  load("SEQ 97 26");
  EXPECT_EQ(print("xay"), "x");
  setcprint({6});
  EXPECT_EQ(print("xay"), "x\032y");
  EXPECT_EQ(errors, 1);
}

TEST_F(PrintError, APowerLossIsNotRetriedAndMakesBootDue) {
  answer(Verdict::retry, [&] { printer.status = Printer::ready; });
  load(definition);
  setcprint({1, 0x20, true});
  EXPECT_EQ(print("a"), "<boot>a");
  printer.fail_byte(1);
  EXPECT_EQ(print("b"), "b") << "a selected printer has not lost power";
  // The block asks for a retry and makes the printer ready, but after a power loss the write is
  // given up all the same, and the next one boots first.
  printer.status = Printer::switched_off;
  EXPECT_EQ(print("c"), "");
  EXPECT_EQ(print("d"), "<boot>d");
}

TEST_F(PrintError, ALineSurvivesWhatTheErrorBlockPrints) {
  std::string before_error;
  answer(Verdict::retry, [&] {
    before_error = printer.take();
    EXPECT_TRUE(print("ERROR \202\r").ends_with("ERROR e\r"));
  });
  for (const char* buffer : {"BUFFER 0", "BUFFER 1"}) {
    // Starts behind the boot string and ends with the carriage return after 'b', so the failure
    // falls inside the line.
    for (std::size_t n = 7; n <= output.find("b\r") + 2; ++n) {
      load(definition + buffer);
      printer.fail_byte(n);
      const std::string after_error = print(line);
      EXPECT_EQ(before_error + after_error, output) << n;
    }
  }
}

TEST_F(PrintError, TheDriverKnowsWhatTheErrorBlockDidToThePrinter) {
  answer(Verdict::retry, [&] { program.print("\2!\r\n"); });
  load(definition);
  printer.fail_byte(8);
  EXPECT_EQ(print("abc\r"), "<boot>a<B!\r<lf>bc\r");
  EXPECT_EQ(print("\2x"), "<down>B>x");
}

TEST_F(PrintError, OnlyTheInterruptedLineLeavesTheBuffer) {
  // With 'c' this makes 384 bytes, which leave the buffer together, while 'd' stays behind.
  const std::string almost_full(383, 'x');
  const struct {
    std::vector<std::string> block_writes;
    Verdict verdict;
    std::string printed;
    std::string waiting;
  } cases[] = {
      {{"ER", "ROR", "\r\n"}, Verdict::retry, "aERROR\r\nb\r\n", "cd"},
      {{"1\r2", "3"}, Verdict::retry, "a1\rb\r\n", "23cd"},
      {{"1", "2"}, Verdict::use_default, "a", "12"},
      {{almost_full}, Verdict::retry, "ab\r\n" + almost_full + 'c', "d"},
  };
  for (const auto& one : cases) {
    answer(one.verdict, [&] {
      for (const std::string& bytes : one.block_writes) program.print(bytes);
    });
    load("BUFFER 1|LF1 10");
    printer.fail_byte(2);
    EXPECT_EQ(print("ab\r\ncd"), one.printed);
    EXPECT_EQ(setcprint({7}), one.waiting);
  }
}

TEST_F(PrintError, TheBlockCanTakeTheInterruptedLineUntilItPrints) {
  std::string taken;
  answer(Verdict::retry, [&] {
    // Once the block has printed something, form 7 gives that text and not the interrupted line.
    // Taking the line does not stop its retry, which still prints "ab\r".
    if (errors == 2) program.print("own");
    for (int i = 0; i < 2; ++i) taken += setcprint({7}).text() + '|';
  });
  load("BUFFER 1");
  for (int i = 0; i < 2; ++i) {
    printer.fail_byte(2);
    EXPECT_EQ(print("ab\r"), "ab\r");
  }
  EXPECT_EQ(taken, "ab\r||own||");
}

TEST_F(PrintError, ARetryGoesToItsOwnPrinterOrTheDetectedOneAndNeverToADataFile) {
  const std::string data = directory.write("data", "0123456789");
  const auto keep_log = [&] {
    program.set_printer_to(directory / "log");
    program.print("log\r");
    program.set_printer_to();
  };
  const auto turn_to_lpt2 = [&] {
    program.set_printer_to("LPT2");
    setcprint({6});
    dos::write(dos::standard_printer, bytes_of("!\r"));
  };
  const struct {
    const char* channel;
    std::function<void()> action;
    const char* lpt1;
    const char* lpt2;
  } cases[] = {
      {"", keep_log, "abcd\ref\r", ""},
      {"", [&] { setcprint({false}), keep_log(); }, "abcd\ref\r", ""},
      {"", turn_to_lpt2, "ab!\r", "cd\ref\r"},
      {"LPT1", [&] { program.set_printer_to(); }, "ab", ""},
  };
  for (const char* buffer : {"BUFFER 0", "BUFFER 1"}) {
    for (const auto& one : cases) {
      SCOPED_TRACE(&one - cases);
      dos::Handle data_file;  // gets the number that the channel had
      answer(Verdict::retry, [&] {
        one.action();
        // Opened after the action, the file takes the lowest free handle, so a retry on the old
        // number would write into it. The write to a channel named LPT1, closed by the block,
        // therefore ends at "ab".
        data_file = dos::Handle(dos::open(data, dos::read_write).value);
      });
      load(buffer);
      program.set_printer_to(one.channel);
      printer.fail_byte(3);
      EXPECT_EQ(print("abcd\ref\r"), one.lpt1);
      EXPECT_EQ(machine.printers.lpt[1].take(), one.lpt2);
      EXPECT_EQ(read_file(data), "0123456789");
    }
  }
}

TEST_F(PrintError, ARunDeliversTheColumnsThatItAnnounced) {
  directory.write("F", std::string(256, '#'));
  // Code \17 doubles the width. The count of 3 is already sent when byte 3 fails, so the change
  // must not reach the columns still owed.
  answer(Verdict::retry, [&] { program.print("\17"); });
  load(R"(FONT "F"|HEIGHT 1|SIZE 1|PASS 1)");
  printer.fail_byte(3);
  EXPECT_EQ(print("abc"), std::string("\3\0###", 5));
}

TEST_F(PrintError, ALoadInTheErrorBlockGivesTheWriteUp) {
  directory.write("F", std::string(1000, '#'));
  answer(Verdict::retry, [&] {
    load("BUFFER 1");
    program.print("new");
  });
  for (const char* mode : {"BUFFER 1", R"(FONT "F"|COLS 1,1)",
                           R"(FONT "F"|HEIGHT 1|SIZE 4|PASS 2|PRELOAD 1|BUFFER 1)"}) {
    load(definition + mode);
    printer.fail_byte(15);
    EXPECT_EQ(print(line + line).size(), 14);
    EXPECT_EQ(setcprint({1}), 0x20C0);
    // The new definition kept "new" in its buffer until this carriage return, and nothing of the
    // old line follows.
    EXPECT_EQ(print("\r"), "new\r");
  }
}

TEST_F(PrintError, WithoutAnErrorBlockEndsTheProgram) {
  load("BUFFER 1");
  printer.fail_byte(1);
  EXPECT_THROW(program.print("a\r"), platform::runtime::FatalError);
  EXPECT_EQ(setcprint({7}), "");
}

}  // namespace
}  // namespace makcen::test
