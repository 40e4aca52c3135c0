/*
 * Checks how SETCPRINT reads a definition: the notation of values, the limits on records, the
 * paths of font files, and what a failure leaves. A test loads a text and then looks at the title
 * through form 4, at the printed bytes, or at forms 3 and 2 for the error code and its line. The
 * last test feeds damaged definitions, font files and print data to the driver.
 */
#include <string>

#include "tests/support/inputs.h"
#include "tests/support/printing.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;
using Definition = Printing;

TEST_F(Definition, ReadsValuesInEveryNotation) {
  // Numbers keep their low 8 bits: 300 gives 44, a comma, and 1000 gives 0xE8. A backslash carries
  // the values on to the next line and drops the rest of its own. A zero byte ends the text, so
  // TITL 51 is not read.
  const std::pair<std::string, std::string> titles[] = {
      {R"(titl "a;b" ; comment)", "a;b"},
      {"\t TITL = 65'B'\"C\"\"\" ''' ',' 300 0 1000", "ABC',,\0\xE8"s},
      {R"(TITL \ ignored|  \|= \| "a" \|"b"|)", "ab"},
      {"; comment\n||TITL 49\rTITL 50\n", "1"},
      {"TITL 49|TITL 50|\0TITL 51"s, "2"},
      {"TITL '\n' \\", "\n"},
      {R"(TITL "")", ""},
      {"HEIGHT 8|SIZE 0", ""},
      {"TITL " + repeated("120 ", 255), std::string(255, 'x')},
  };
  for (const auto& [text, title] : titles) {
    load(text);
    EXPECT_EQ(setcprint({4}), title) << text;
  }
}

TEST_F(Definition, ALaterLineReplacesOnlyTheValuesItGives) {
  // The second BOLD replaces the start string and leaves "off]" alone. SEQ records do not replace
  // one another: 'a' and 97 are the same key, and the first record is the one used.
  load(R"(BOLD "[old" , \|"off]"|BOLD "[new"|SEQ 'a' = "first"|SEQ 97 "second")");
  EXPECT_EQ(print("\2a\2"), "[newfirstoff]");
}

TEST_F(Definition, HoldsTheLargestNumberOfTheLongestRecords) {
  std::string text = "TITL \"" + std::string(255, 't') + "\"|";
  for (int key = 1; key <= 255; ++key) {
    // Key k maps to 255 bytes of value 256 - k, so 0xFF prints ones and 0x80 prints bytes of 0x80.
    text +=
        "SEQ " + std::to_string(key) + ' ' + repeated(std::to_string(256 - key) + ' ', 255) + '|';
  }
  load(text);
  EXPECT_EQ(print("\xFF\x80"), std::string(255, '\1') + std::string(255, '\x80'));
}

TEST_F(Definition, AFailedLoadTellsWhyAndLeavesNothingLoaded) {
  directory.write("F", "glyphs");
  directory.write("BIG", std::string(65'536, 'x'));
  const std::string font = R"(BUFFER 1|FONT "F"|)";
  const struct {
    std::string text;
    int code;
    int line;
  } cases[] = {
      {"", 0, 0},
      {" |; nothing|", 0, 0},
      {"BOOT 1|LF_LINEX 1", -1, 2},
      {"LF 1", -1, 1},
      {"|\nBOOT 1", -1, 2},
      {"\\|BOOT 1", -1, 1},
      {"BOOT '", -2, 1},
      {"BOOT 1 \\|'ab'", -2, 2},
      {"BOOT|1", -3, 1},
      {"BOOT == 1", -3, 1},
      {"SEQ 65, 1", -3, 1},
      {"SIZE \"1\"", -3, 1},
      {"COLS 1,", -3, 1},
      {"BOOT 1\nINIT 1", -4, 1},
      {"SIZE 1 \\|", -4, 1},
      {"CHDEF 1,2,3,4", -4, 1},
      {"BOOT 1 x", -4, 1},
      {"|BOOT 1 \"" + std::string(255, 'x') + '"', -4, 2},
      {repeated("SEQ 1 2,3|", 128), -4, 128},
      {"|BOOT \"open|\"", -5, 2},
      {font + "HEIGHT 8|COLS 1,1", -6, 0},
      {font + "SIZE 8|PASS 1", -6, 0},
      {font + "COLS 0,1", -6, 0},
      {font + "COLS 2,1", -6, 0},
      {font + "HEIGHT 8|SIZE 6|COLS 1,7", -6, 0},
      {font + "HEIGHT 8|SIZE 6|COLS 1", -6, 0},
      {font + "HEIGHT 16|SIZE 16|COLS 1,1", -6, 0},
      {font + "HEIGHT 8|SIZE 16|PASS 2", -6, 0},
      {R"(FONT "BIG"|COLS 1,1|PRELOAD 1)", -7, 0},
      {R"(FONT "NONE"|COLS 1,1)", 2, 0},
      {R"(FONT "NO\F"|COLS 1,1)", 3, 0},
  };
  for (const auto& [text, code, line] : cases) {
    SCOPED_TRACE(text);
    // Starts from a good definition, so that anything the failed load left behind would show in
    // the state, the title or the counts.
    load(font + "COLS 1,1|TITL 65");
    EXPECT_EQ(setcprint({lines(text), directory.path()}), false);
    EXPECT_EQ(setcprint({3}), code);
    EXPECT_EQ(setcprint({2}), line);
    setcprint({true});
    EXPECT_EQ(setcprint({1, 0xFF}), 0);
    EXPECT_EQ(setcprint({4}), "");
    EXPECT_EQ(program.blocks_out() + machine.dos.open_handles(), 0);
  }
}

TEST_F(Definition, JoinsDirectoryAndNameAsDosDoes) {
  std::string opened;
  behind_driver = [&](Registers& call) {
    if (call.ax == 0x3D00) opened = text_of(call.source);
    return false;
  };
  // With the backslash and the name this makes a path of 127 characters. One character more opens
  // nothing and gives code 3.
  const std::string longest(125, 'd');
  // A backslash goes in between unless the directory is empty or ends with a colon or a backslash;
  // a slash does not count. A zero byte ends the directory.
  const std::pair<std::string, std::string> paths[] = {{"", "F"},
                                                       {"C:", "C:F"},
                                                       {"A\\", "A\\F"},
                                                       {"A", "A\\F"},
                                                       {"A/", "A/\\F"},
                                                       {"A\0B"s, "A\\F"},
                                                       {longest, longest + "\\F"},
                                                       {longest + 'd', ""}};
  for (const auto& [place, path] : paths) {
    setcprint({lines(R"(FONT "F" 0 "G"|COLS 1,1)"), place});
    EXPECT_EQ(std::exchange(opened, ""), path);
  }
  EXPECT_EQ(setcprint({3}), 3);
}

TEST_F(Definition, AFailedSeekOrReadAtTheLoadGivesItsCode) {
  directory.write("F", "glyphs");
  for (int failing = 1; failing <= 3; ++failing) {
    // Counts seeks and reads together, so the three rounds fail the first, the second and the
    // third such call.
    behind_driver = [left = failing](Registers& call) mutable {
      if ((call.ah() != 0x42 && call.ah() != 0x3F) || --left != 0) return false;
      fail(call, dos::Error::read_fault);
      return true;
    };
    setcprint({lines(R"(FONT "F"|COLS 1,1|PRELOAD 1)"), directory.path()});
    EXPECT_EQ(setcprint({3}), 30);
    EXPECT_EQ(program.blocks_out() + machine.dos.open_handles(), 0);
  }
}

TEST_F(Definition, DamagedInputGivesALoadCodeOrOutput) {
  const std::string common = lines(
      R"(FONT "F"|BOOT 27 64|EXIT 12|LF1 10|LF_DUP 1|LF_DDN 2|LF_LINE 3|PICA 4|BOLD 5,6|WIDE 7,8|)"
      R"(ULINE 9,10|CHDEF 1,2,3|CHSET "abc","d"|BYTE 1 2 3|SEQ 130 "e",39|SEQ 'x' ""|COLS 1,3|)");
  const std::string modes[] = {"HEIGHT 2|SIZE 12|PASS 3|BUFFER 1|", "HEIGHT 3|SIZE 9|PRELOAD 1|",
                               "HEIGHT 1|SIZE 250|PASS 1|PRELOAD 1|", "BUFFER 1|", "FONT \"\"|"};
  Random random(1);
  int loaded = 0;
  for (int round = 0; round < 2000; ++round) {
    directory.write("F", random.mutate("\5\0\0\0first\0\0\0\0\x2C\1\0\0"s + random.bytes(400)));
    std::string text = common + lines(modes[random.below(std::size(modes))]);
    // Other numbers leave the syntax whole, and so reach further than blind damage does.
    for (std::size_t at = 1; at < text.size(); ++at) {
      const bool starts_number = text[at - 1] == ' ' && text[at] >= '1' && text[at] <= '9';
      if (starts_number && random.below(6) == 0) text.insert(at, std::to_string(random.below(30)));
    }
    if (round % 2) text = random.mutate(text);
    loaded += setcprint({text, directory.path()}) == true;
    print(random.mutate("\2a\x82\x0F\3x\r\n\x13\1b\x82\x1E\f\x1A" + random.bytes(20)));
    ASSERT_LE(machine.dos.open_handles(), 1);
  }
  // More than a tenth must load, or the printing above would hardly be tested.
  EXPECT_GT(loaded, 200);
}

}  // namespace
}  // namespace makcen::test
