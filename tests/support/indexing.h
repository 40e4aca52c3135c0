// A program with a source index, for the tests of SUBNTX.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "program/program.h"
#include "tests/support/files.h"
#include "tests/support/hook.h"
#include "tests/support/index_file.h"

namespace makcen::test {

struct Indexing : testing::Test {
  // Record n has the key n, in four digits.
  static IndexKeys numbered_keys(std::size_t count) {
    IndexKeys keys;
    for (std::size_t n = 1; n <= count; ++n)
      keys.push_back({std::to_string(10'000 + n).substr(1), n});
    return keys;
  }

  void write_source(std::string bytes) {
    source_bytes = std::move(bytes);
    directory.write("source.ntx", source_bytes);
    std::filesystem::remove(target);
  }

  void write_source(const IndexKeys& keys, std::size_t capacity) {
    write_source(IndexWriter(keys, keys.empty() ? 4 : keys[0].text.size(), capacity).file);
  }

  static std::ptrdiff_t open_descriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  }

  // Whatever the result, nothing may be left over and the source must be as it was.
  std::int64_t call(Arguments arguments) {
    const auto descriptors = open_descriptors();
    const Value result = program.call("SUBNTX", std::move(arguments));
    EXPECT_EQ(program.blocks_out(), 0);
    EXPECT_EQ(machine.dos.open_handles(), 0);
    EXPECT_EQ(open_descriptors(), descriptors);
    EXPECT_TRUE(read_file(source) == source_bytes);
    return result.integer();
  }

  std::int64_t subntx(Arguments selection) {
    selection.insert(selection.begin(), {source, target});
    return call(std::move(selection));
  }

  IndexKeys select(Arguments selection) {
    const std::int64_t count = subntx(std::move(selection));
    IndexKeys keys = read_keys(read_file(target));
    EXPECT_EQ(count, keys.size());
    return keys;
  }

  TempDirectory directory;
  std::string source = directory / "source.ntx";
  std::string target = directory / "target.ntx";
  std::string source_bytes;
  Machine machine;
  Program program{machine};
};

}  // namespace makcen::test
