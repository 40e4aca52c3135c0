// SUBNTX taking a whole index, against copying the file page by page.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/figures.h"
#include "program/program.h"
#include "tests/support/files.h"
#include "tests/support/index_file.h"

namespace makcen::bench {
namespace {

constexpr std::size_t key_count = 1'000'000;

struct Files {
  Files() {
    test::IndexKeys keys;
    for (std::size_t n = 1; n <= key_count; ++n) {
      keys.push_back({std::to_string(10'000'000'000'000'000'000U + 37 * n), n});
    }
    directory.write("source.ntx", test::IndexWriter(keys, 20, 32).file);
  }

  test::TempDirectory directory;
  std::string source = directory / "source.ntx";
  std::string target = directory / "target.ntx";
};

const Files& files() {
  static const Files made;
  return made;
}

// Each run makes a new file: freeing the last one's blocks is no part of the work.
Body timed(void (*work)(Program&, const Files&)) {
  return [work](benchmark::State& state) {
    Program program;
    const Files& paths = files();
    for ([[maybe_unused]] auto iteration : state) {
      work(program, paths);
      state.PauseTiming();
      std::filesystem::remove(paths.target);
      state.ResumeTiming();
    }
  };
}

void take_all_keys(Program& program, const Files& paths) {
  require(program.call("SUBNTX", {paths.source, paths.target, "*"}) == key_count, "SUBNTX");
}

void copy_pages(Program& /*program*/, const Files& paths) {
  const int from = open(paths.source.c_str(), O_RDONLY);
  const int to = creat(paths.target.c_str(), 0666);
  char page[1024];
  while (read(from, page, sizeof page) > 0) require(write(to, page, sizeof page) > 0, "the copy");
  close(from);
  close(to);
}

}  // namespace

void add_subindex_figures() {
  compare_times("SUBNTX, 1,000,000 keys", timed(take_all_keys), "a plain copy", timed(copy_pages),
                2);
}

}  // namespace makcen::bench
