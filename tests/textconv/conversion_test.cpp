#include <gtest/gtest.h>

#include <string>

#include "program/program.h"
#include "tests/support/slovak.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;

TEST(Conversion, EveryByteIsReplacedKeptOrTakenForTheOtherPage) {
  const std::string in_895 = kam(national_letters);
  const std::string in_852 = latin2(national_letters);
  const std::string plain(base_letters);
  const std::pair<std::string, std::string> conversions[] = {
      {in_895, plain}, {in_852, plain}, {in_895, in_852}, {in_852, in_895}};

  Program program;
  for (int code = 1; code < 255; ++code) {
    const char byte = static_cast<char>(code);
    const auto in = [&](const std::string& set) { return code > 127 && set.find(byte) < 44; };
    int number = 0;
    for (const auto& [from, to] : conversions) {
      const std::string text = {from[0], byte};
      const std::string converted = {to[0], in(from) ? to[from.find(byte)] : byte};
      EXPECT_EQ(program.call("JQ_PREVOD", {text, ++number}), in(to) && !in(from) ? text : converted)
          << code;
    }
    const int score = in(in_895) == in(in_852) ? 0 : in(in_895) ? 1 : 10'000;
    EXPECT_EQ(program.call("JQ_FKOD", {std::string(1, byte)}), score) << code;
  }
  EXPECT_EQ(program.blocks_out(), 0);
}

TEST(Conversion, StopsEarlyAndChecksNoKinds) {
  const struct {
    const char* routine;
    Arguments arguments;
    Value result;
  } cases[] = {
      {"JQ_PREVOD", {"\x80\xFF\x80\xE6", 3}, "\xAC\xFF\x80\xE6"},
      {"JQ_PREVOD", {"\x80\0\x80"s, 1}, "C"},
      {"JQ_PREVOD", {"\x80\xE6\0a"s, 3}, "\x80\xE6"},
      {"JQ_PREVOD", {"\x80\xE6\x80", 3}, "\x80\xE6\x80"},
      {"JQ_PREVOD", {"\x80", 257}, "C"},
      {"JQ_PREVOD", {"\x80", 5}, "\x80"},
      {"JQ_PREVOD", {"\x80", "1"}, "\x80"},
      {"JQ_PREVOD", {12, 1}, ""},
      {"JQ_PREVOD", {}, ""},
      {"JQ_FKOD", {"\x80\xE6\xFF\x80"}, 10'001},
      {"JQ_FKOD", {"\x80\0\x80"s}, 1},
      {"JQ_FKOD", {std::string(64'000, '\x80')}, 63'000},
      {"JQ_FKOD", {std::string(64'000, '\xE6')}, 630'000'000},
      {"JQ_FKOD", {Date{1}}, 0},
  };
  Program program;
  for (const auto& call : cases) {
    EXPECT_EQ(program.call(call.routine, call.arguments), call.result) << &call - cases;
  }
}

TEST(Strings, ChnWritesItsDigitsOverTheText) {
  const struct {
    Value before;
    Value result;
    Value after;
  } cases[] = {{"1\xC5zz", "12", "12\0z"s},
               {"1\x9Fz", "9", "9\0z"s},
               {"x\xA0", "10", "10"},
               {"x", "0", "0"},
               {"", "", ""},
               {5, "", 5}};
  Program program;
  for (const auto& [before, result, after] : cases) {
    Value variable = before;
    EXPECT_EQ(program.call("CHN", {by_reference(variable)}), result);
    EXPECT_EQ(variable, after);
  }
}

TEST(Strings, StrreplCopiesARunThatLiesWithinBothTexts) {
  const struct {
    Value position;
    Value source;
    int from;
    int count;
    const char* after;
  } cases[] = {{3, "xyz", 2, 2, "AByz"},   {1, "xyz", 1, -5, "ABCD"}, {0, "xyz", 1, 1, "ABCD"},
               {4, "xyz", 1, 2, "ABCD"},   {1, "xyz", 3, 2, "ABCD"},  {1, "xyz", -1, 1, "ABCD"},
               {"1", "xyz", 1, 1, "ABCD"}, {1, 123, 1, 1, "ABCD"}};
  Program program;
  for (const auto& [position, source, from, count, after] : cases) {
    const Value target = "ABCD";
    EXPECT_EQ(program.call("STRREPL", {target, position, source, from, count}), Value{});
    EXPECT_EQ(target, after);
  }
  const Value both = "abcd";
  program.call("STRREPL", {both, 2, both, 1, 3});
  EXPECT_EQ(both, "aaaa");
}

}  // namespace
}  // namespace makcen::test
