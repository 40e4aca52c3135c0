/*
 * Loads printer definitions into the driver and compares the bytes that reach the printer with the
 * expected ones. load() puts a definition in force, print() writes bytes through it and gives what
 * came out, and setcprint() changes the driver's state between writes. An open job and buffered
 * bytes carry over from one print() to the next, so the order of the checks matters.
 */
#include <string>

#include "tests/support/printing.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;
using TextMode = Printing;

// The letter é is 0x82, or \202.
const std::string accents = R"(LF1 "<lf>"|LF_DDN "<down>"|LF_LINE "<line>"|SEQ 130 "e","^"|)";
// Without LF_DUP, a row already lowered to the letters takes no more accents: in "\202\r\202" the
// second letter prints as a bare e.
const std::string raising = accents + R"(LF_DUP "<up>"|)";
// A pair holds the on and the off sequence. PICA has no off sequence and so clears what is in
// force: in "\2\x10\x0E\2" the last byte opens bold again instead of closing it.
const std::string attributes =
    R"(ELITE "<E","E>"|BOLD "<B","B>"|CONDENS "<C","C>"|ITALIC "<I","I>"|WIDE "<W","W>"|)"
    R"(HIGH "<H","H>"|ULINE "<U","U>"|PICA "<P>"|)";

// A line with accents goes out as two rows, accents first, then letters. Codes within it are sent
// in both rows, so in between the attributes return to those at the line's start, off sequences
// before on sequences.
TEST_F(TextMode, PrintsLines) {
  const struct {
    const char* what;
    std::string definition;
    std::string written;
    std::string printed;
  } cases[] = {
      {"accents come first", raising, "x\202 y\r\nz", "<up> ^\r<down>xe y\r<lf><down>z"},
      {"paper that cannot be raised", accents, "\202\r\202\f\202\n\202",
       "^\r<down>e\re\f^\r<down>e<lf>^\r<down>e"},
      {"form feed where it can", raising, "a\f\202", "a\f<up>^\r<down>e"},
      {"an accent from a later SEQ line", raising + "SEQ 97 49|SEQ 97 50,51", "a",
       "<up>3\r<down>1"},
      {"empty sequences", raising + R"(SEQ 97 "","")", "ab", "<up>\r<down>b"},
      {"other control bytes are printable", raising, "\0\t\x11\x1B\x1C"s, "\0\t\x11\x1B\x1C"s},
      {"two passes", raising + "PASS 2", "\202a\r\n",
       "<up>^\r<line>^\r<down>ea\r<line>ea\r<line><lf>"},
      {"codes alone repeat only before LF", raising + attributes + "PASS 2", "\2\r\4\n",
       "<B\r<II><line><I<lf>"},
      {"choice of line feed", raising + R"(LF2 "<lf2>")", "\n\x1E\n\x1F\n\x1D\n",
       "<lf><down><lf2><down><lf2><down><lf>"},
      {"attributes outlive LF", attributes, "\2a\nb\2",
       "<Ba"
       "bB>"},
      {"pica clears them", attributes, "\2\x10\x0E\2", "<B<H<P><B"},
      {"unless it has an off sequence", attributes + "PICA 80,81", "\2\x0E\2", "<BPB>"},
      {"no off sequence", attributes + R"(BOLD "<B","")", "\4\2\2\4", "<I<B<B<I"},
      {"no on sequence", raising + attributes + R"(BOLD "")", "\2\202", "<up>^\r<down>e"},
      {"offs before ons", raising + attributes, "\x10\3\r\x10\x0F\4\3\1\202",
       "<H<C\r<up>H><W<IC><E^"
       "E>I>W><C<H"
       "\r<down>H><W<IC><Ee"},
      {"accents are not underlined", raising + attributes, "\x13\ra\x13\202",
       "<U\r<up>U> ^<U\r<down>aU>e"},
      {"a long restore loses nothing",
       raising + "BOLD 1," + repeated("98 ", 150) + "|WIDE 2," + repeated("119 ", 150),
       "\2\x0F\202", "<up>\1\2^" + std::string(150, 'b') + std::string(150, 'w') + "\r<down>\1\2e"},
  };
  for (const auto& [what, definition, written, printed] : cases) {
    load(definition);
    EXPECT_EQ(print(written), printed) << what;
  }
}

TEST_F(TextMode, AJobRunsFromBootToExit) {
  load(R"(BOOT "<boot>"|INIT "<init>"|EXIT "<exit>")");
  EXPECT_EQ(print(""), "");
  EXPECT_EQ(print("a"), "<boot><init>a");
  // The first \032 ends the job and sends EXIT, the second sends nothing, and the next print()
  // boots again.
  EXPECT_EQ(print("b\032c\032"), "b<exit>c");
  EXPECT_EQ(print("d"), "<boot><init>d");
  setcprint({1, 0x4000, true});
  EXPECT_EQ(print("e"), "<init>e");

  load(R"(BOOT "<boot>")");
  EXPECT_EQ(print("a\032"), "<boot>a");
  EXPECT_EQ(print("b\n"), "b");
}

TEST_F(TextMode, BufferGathersWholeLines) {
  load(raising + R"(BUFFER 1|BOOT "<boot>"|EXIT "<exit>")");
  EXPECT_EQ(print("ab"), "");
  // \032 releases the row held since the last print(); two blanks bring the accent over its third
  // letter. The last word has no CR yet and stays behind.
  EXPECT_EQ(print("\202\032c\rrest"), "<boot><up>  ^\r<down>abe<exit><boot>c\r");
  EXPECT_EQ(setcprint({7}), "rest");
  EXPECT_EQ(setcprint({7}), "");
  // A line without an end is released after 384 bytes; the other 16 wait for the CR.
  EXPECT_EQ(print(std::string(400, 'x')), std::string(384, 'x'));
  EXPECT_EQ(print("\r"), std::string(16, 'x') + '\r');
}

TEST_F(TextMode, SendsEachByteByItsOwnWriteAndOnlyWhileActive) {
  std::string counts;
  behind_driver = [&](Registers& call) {
    if (call.ah() == 0x40) counts += std::to_string(call.cx);
    return false;
  };
  load(R"(SEQ 97 "xyz")");
  EXPECT_EQ(print("ab"), "xyzb");
  setcprint({false});
  EXPECT_EQ(print("ab\032"), "ab\032");
  // Four writes of one byte for xyz and b, then a single write of three once the driver is
  // inactive.
  EXPECT_EQ(counts, "11113");

  setcprint({""});
  setcprint({1, 0x80, true});
  EXPECT_EQ(print("\2a\r\n\f\032"), "a\r\f");
}

TEST_F(TextMode, TranslatesThePrinterChannelAndNoOtherFile) {
  load(R"(SEQ 97 "x")");
  program.set_printer_to(directory / "report");
  const dos::Handle other(dos::create(directory / "other", 0).value);
  program.print("ab");
  dos::write(*other, bytes_of("ab"));
  // Handle 4 is DOS's standard printer: it is translated too, and still reaches the printer while
  // the program prints to a file.
  dos::write(4, bytes_of("ac"));
  EXPECT_EQ(read_file(directory / "report"), "xb");
  EXPECT_EQ(read_file(directory / "other"), "ab");
  EXPECT_EQ(printer.take(), "xc");
}

}  // namespace
}  // namespace makcen::test
