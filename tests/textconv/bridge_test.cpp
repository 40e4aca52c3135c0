#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/program.h"
#include "tests/support/codec.h"
#include "tests/support/samples.h"

namespace makcen::test {
namespace {

struct Bridge : testing::Test {
  Bridge() {
    program.define("R_DATA", [this] { supply(); });
    program.define("W_DATA", [this] { take(); });
  }

  std::size_t size() { return static_cast<std::size_t>(program.call("PK_GETSIZE").integer()); }

  void supply() {
    const std::string piece = input.substr(0, size());
    input.erase(0, piece.size());
    program.call("PK_SETBUF", {piece, piece.size()});
  }

  void take() {
    const Value piece = program.call("PK_GETBUF");
    EXPECT_EQ(piece.text().size(), size());
    output += piece.text();
  }

  std::string run(const char* routine, std::string data, Arguments arguments = {}) {
    input = std::move(data);
    EXPECT_EQ(program.call(routine, std::move(arguments)), false);
    EXPECT_EQ(program.blocks_out(), 0);
    return std::exchange(output, {});
  }

  Program program;
  std::string input;
  std::string output;
};

TEST_F(Bridge, DataComesBackIdentical) {
  EXPECT_EQ(size(), 0);
  for (const std::string& data : {std::string(), std::string(1, '\0'), Random(5).bytes(20'000),
                                  std::string(50'000, ' '), Samples().text(100'000)}) {
    const std::string stream = run("PK_IMPLODE", data, {2048, 1});
    EXPECT_TRUE(stream.starts_with("\1\5"));
    EXPECT_TRUE(run("PK_EXPLODE", stream) == data);
  }
  EXPECT_EQ(run("PK_IMPLODE", "unread", {3000, 0}), "");
  EXPECT_EQ(input, "unread");
}

TEST_F(Bridge, SetbufSuppliesTheSmallestOfTheThreeSizes) {
  const std::pair<Arguments, std::string> cases[] = {{{"abc", 2}, "ab"},     {{"abc", 9}, "abc"},
                                                     {{"abc"}, "abc"},       {{"abc", -1}, ""},
                                                     {{"abc", Value{}}, ""}, {{7, 1}, ""}};
  const auto supplied_by = [&](const Arguments& arguments, std::size_t& wanted) {
    // The second call supplies nothing at all, which ends the input.
    program.define("R_DATA", [&, calls = 0]() mutable {
      ASSERT_LT(calls, 2);
      if (calls++ > 0) return;
      wanted = size();
      program.call("PK_SETBUF", arguments);
    });
    return Codec().unpack(run("PK_IMPLODE", "", {4096, 0}));
  };
  std::size_t wanted = 0;
  for (const auto& [arguments, supplied] : cases)
    EXPECT_EQ(supplied_by(arguments, wanted), supplied);
  const std::string plenty(32'767, 'x');
  EXPECT_EQ(supplied_by({plenty}, wanted).size(), wanted);
  EXPECT_EQ(supplied_by({plenty, plenty.size()}, wanted).size(), wanted);
}

TEST_F(Bridge, RoutinesOutOfTurnDisturbNothing) {
  const auto meddle = [&] {
    EXPECT_EQ(program.call("PK_IMPLODE", {1024, 1}), false);
    EXPECT_EQ(program.call("PK_EXPLODE"), false);
  };
  program.define("R_DATA", [&] {
    EXPECT_EQ(program.call("PK_GETBUF"), "");
    supply();
    meddle();
  });
  program.define("W_DATA", [&] {
    program.call("PK_SETBUF", {"junk", 4});
    meddle();
    take();
  });
  const std::string data = Samples().text(30'000);
  EXPECT_TRUE(run("PK_EXPLODE", run("PK_IMPLODE", data, {4096, 0})) == data);
  program.call("PK_SETBUF", {"junk", 4});
  EXPECT_EQ(program.call("PK_GETBUF"), "");
}

TEST(BridgeWithoutCallbacks, FailsClearlyAndCanStartAgain) {
  Program program;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(program.call("PK_EXPLODE"), platform::runtime::UndefinedFunction);
  }
  EXPECT_EQ(program.blocks_out(), 0);
}

}  // namespace
}  // namespace makcen::test
