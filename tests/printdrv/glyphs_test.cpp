/*
 * Checks three uses of a font file: bit images printed as columns, glyphs downloaded code by code,
 * and raw blocks downloaded whole. The tests write the file, load a definition whose settings pick
 * the use, and compare the printed bytes. A bit image run is a mode string, a column count with
 * the low byte first, and the columns themselves.
 */
#include <map>
#include <string>

#include "tests/support/printing.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;

struct Glyphs : Printing {
  // The file ends with the last of the given glyphs; the others before it are all dots.
  void write_glyphs(const std::map<char, std::string>& glyphs) {
    std::string file;
    for (const auto& [code, bytes] : glyphs) {
      // A glyph starts at its code times the size of the first glyph, and the resize fills the gap
      // with dots. Glyphs before the last must therefore all have that size.
      file.resize(static_cast<std::size_t>(code) * glyphs.begin()->second.size(), '.');
      file += bytes;
    }
    directory.write("F", file);
  }

  static std::string block(const std::string& data) {
    return std::string{static_cast<char>(data.size()), static_cast<char>(data.size() >> 8), 0, 0} +
           data;
  }

  const std::string bit_image = R"(FONT "F"|PICA "P"|BOLD "B"|CONDENS "C"|ULINE "<U","U>"|)"
                                R"(LF1 "<lf>"|LF_DUP "<up>"|LF_DDN "<down>"|LF_LINE "<line>"|)";
};

TEST_F(Glyphs, AttributesShapeTheColumns) {
  write_glyphs({{'a', "\x02\x04\x08\x10\x20\x40"}});
  const std::string plain = "\x02\x04\x08\x10\x20\x40";
  // Bold joins a column with the one before it: 0x04 | 0x02 = 0x06.
  const std::string bold = "\x02\x06\x0C\x18\x30\x60";
  // Condensed widens six columns to seven by repeating from two back: the seventh is 0x20, which
  // bold joins with 0x40 to 0x60.
  const std::pair<std::string, std::string> cases[] = {
      {"a\4a", "P\x0C\0"s + plain + plain},
      {"\1a", "P\5\0\x02\x04\x08\x10\x20"s},
      {"\1\3a", "C\6\0"s + plain},
      {"a\2a\2", "B\x0C\0"s + plain + bold},
      {"\20a", "B\6\0"s + bold},
      {"\17a\16a", "B\x12\0\x02\x02\x06\x06\x0C\x0C\x18\x18\x30\x30\x60\x60"s + plain},
      {"\23a", "P\6\0\x03\x05\x09\x11\x21\x41"s},
      {"a\3\2a\3a", "P\6\0"s + plain + "C\7\0"s + bold + "\x60" + "B\6\0"s + bold},
      {"\2\3\r", "\r"},
      {"z", "P\6\0\0\0\0\0\0\0"s},
  };
  for (const char* preload : {"PRELOAD 0", "PRELOAD 1"}) {
    for (const auto& [written, printed] : cases) {
      load(bit_image + "HEIGHT 1|SIZE 6|PASS 1|COLS 3,4|" + preload);
      EXPECT_EQ(print(written), printed) << testing::PrintToString(written) << preload;
    }
  }
}

TEST_F(Glyphs, EachPassPrintsABandAndAccentsHaveTheirOwnGlyph) {
  write_glyphs({{' ', "    "}, {'^', "uvwx"}, {'e', "BDFH"}});
  // A one-column glyph has four bytes here, two for each pass: "uv" goes out in the first and "wx"
  // in the second. Of "ex" and "^x" just the first characters are drawn.
  load(bit_image + R"(HEIGHT 2|SIZE 1|PASS 2|SEQ 130 "ex","^x"|SEQ 49 ""|SEQ 49 1,2)");
  EXPECT_EQ(print("\23\re\202e\r\n"),
            "\r<up>U>P\2\0  uv\r<line>U>P\2\0  wx\r<down>"
            "P\3\0BEBEBE\r<line>P\3\0FIFIFI\r<line><lf>"s);
  EXPECT_EQ(print("\0231"), "U>P\1\0  \r<line>U>P\1\0  \r<down>P\1\0  \r<line>P\1\0  "s);
}

TEST_F(Glyphs, NeitherWidthNorColumnCountWraps) {
  write_glyphs({{'a', std::string(238, '\0') + "\1\2"}});
  load(bit_image + "HEIGHT 1|SIZE 240|PASS 1");
  const std::string condensed = std::string(238, '\0') + repeated("\1\2", 21);
  // A condensed glyph has 280 columns, so 234 of them make 65,520. One more would overflow the
  // 16-bit count and gets a run of its own. Condensed stays on for the next print, where \17
  // doubles 280 to 560.
  EXPECT_EQ(print("\3" + std::string(235, 'a')),
            "C\xF0\xFF" + repeated(condensed, 234) + "C\x18\1" + condensed);
  EXPECT_EQ(print("\17a"), "C\x30\2" + std::string(476, '\0') + "\1\1" + std::string(82, '\3'));
}

TEST_F(Glyphs, WhatTheFileDoesNotDeliverIsZero) {
  write_glyphs({{'1', "one"}, {'2', "t"}});
  for (const char* preload : {"PRELOAD 1", "PRELOAD 0"}) {
    load(bit_image + "HEIGHT 1|SIZE 3|PASS 1|" + preload);
    EXPECT_EQ(print("12"), "P\6\0onet\0\0"s);
  }
  for (const int function : {0x3F, 0x42}) {
    behind_driver = [function, calls = 0](Registers& call) mutable {
      // The second seek or read belongs to '0', whose columns become zero; the glyph after it is
      // read as usual.
      if (call.ah() != function || ++calls != 2) return false;
      fail(call);
      return true;
    };
    EXPECT_EQ(print("101"), "P\x09\0one\0\0\0one"s);
  }
}

TEST_F(Glyphs, DownloadsEachCode) {
  write_glyphs({{'a', "AaBbCc"}, {'b', "DdEeFf"}, {'g', "GgHhIi"}});
  const std::pair<std::string, std::string> cases[] = {
      {"3", "(aaa)HhIi(bbb)EeFf"},
      {"200", "(a)HhIi(b)EeFf"},
      {R"("")", "(a)HhIi(b)EeFf"},
      {"127", '(' + std::string(127, 'a') + ")HhIi(" + std::string(127, 'b') + ")EeFf"}};
  for (const auto& [count, downloads] : cases) {
    // CHSET defines codes 'a' and 'b' but draws 'a' with glyph 'g'. COLS 2,3 leaves out the first
    // column, so "GgHhIi" is sent as "HhIi".
    load(R"(FONT "F"|HEIGHT 2|SIZE 3|COLS 2,3|CHSET "ab","g"|BOOT "<boot>"|INIT "<init>"|)"
         "EXIT 46|BOLD 42,42|CHDEF 40," +
         count + ",41");
    EXPECT_EQ(print("\2x\032"), "<boot>" + downloads + "<init>*x.");
    EXPECT_EQ(print("y"), "<boot>" + downloads + "<init>y") << "BOLD does not touch the downloads";
  }
}

TEST_F(Glyphs, DownloadsRawBlocks) {
  const std::string four = block("one") + block("") + block("three") + block("four");
  const std::string big(600, 'x');
  const struct {
    std::string file;
    // BYTE takes pairs of offset and value. The later pair wins, and an offset past the block or a
    // value without a partner changes nothing, so "one" becomes "Nne".
    std::string settings;
    // The number is the second CHDEF value times ten plus the block number: 3 and block 2 give
    // 00032, 255 and block 4 give 02554.
    std::string downloads;
  } cases[] = {
      {four, "COLS 2,3", "(00032);(00033)three;"},
      {four + "\1\0"s, "COLS 4,9|CHDEF 40,255", "(02554)four;"},
      {four, R"(COLS 1,1|CHDEF 40,""|BYTE 0 79 100 63 0 78 1)", "(00001)Nne;"},
      {block(big) + block("ab"), "COLS 1,2|BYTE 1 33", "(00031)x!" + big.substr(2) + ";(00032)a!;"},
      {block("short").substr(0, 7), "COLS 1,2", "(00031)sho"},
      {"\xFC\xFF\xFF\xFF" + four, "COLS 2,3", ""},
      {four, "COLS 1,4|PRELOAD 1", ""},
  };
  for (const auto& [file, settings, downloads] : cases) {
    directory.write("F", file);
    load(R"(FONT "F"|BOOT "<boot>"|CHDEF 40,3,41|CHSET ";"|)" + settings);
    EXPECT_EQ(print("a"), "<boot>" + downloads + 'a') << settings;
    EXPECT_FALSE(boot_due());
  }
}

TEST_F(Glyphs, ARawDownloadKeepsItsPlaceWhileTheErrorBlockPrints) {
  const std::string first = repeated("0123456789", 30);
  directory.write("F", block(first) + block("second"));
  load(R"(FONT "F"|COLS 1,2)");
  program.set_error_block([&](const error_record&) {
    program.print("!");
    return Verdict::retry;
  });
  // Byte 11 lies inside the first block. Printing "!" sends the whole download anew, and then the
  // interrupted one goes on from its own byte, although both read the same file.
  printer.fail_byte(11);
  const std::string all = "00001" + first + "00002second";
  EXPECT_EQ(print("a"), all.substr(0, 10) + all + '!' + all.substr(10) + 'a');
}

}  // namespace
}  // namespace makcen::test
