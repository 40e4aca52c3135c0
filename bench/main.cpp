// Runs every benchmark several times, in a shuffled order, and prints one row for each figure from
// the best times: noise only ever adds.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "bench/figures.h"

namespace makcen::bench {
namespace {

struct Figure {
  std::string what;
  std::string peer_name;
  const char* unit;
  std::optional<double> bound;
  std::optional<double> ours = {};  // none until measured
  std::optional<double> peer = {};
};

std::deque<Figure> figures;
std::map<std::string, std::optional<double>*> best_time_of;  // by benchmark name

void add_benchmark(const std::string& name, const Body& body, std::optional<double>& best_time) {
  best_time_of[name] = &best_time;
  benchmark::RegisterBenchmark(name.c_str(), body)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(0.1)
      ->Repetitions(7);
}

class BestTimes : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::optional<double>& best = *best_time_of.at(run.run_name.function_name);
      best = std::min(run.GetAdjustedRealTime(), best.value_or(run.GetAdjustedRealTime()));
    }
  }
};

// False when the figure misses its bound.
bool print_row(const Figure& figure) {
  if (!figure.ours || !figure.peer) return true;
  const auto print_amount = [&](double amount) { std::printf(" %8.4g %-2s", amount, figure.unit); };
  std::printf("%-38s", figure.what.c_str());
  print_amount(*figure.ours);
  if (*figure.peer != 0) {
    print_amount(*figure.peer);
    std::printf("  %-18s %5.2f", figure.peer_name.c_str(), *figure.ours / *figure.peer);
  } else {
    std::printf("%38s", "");
  }
  const bool met = !figure.bound || *figure.ours <= *figure.bound * *figure.peer;
  if (figure.bound) std::printf(" %6.2f%s", *figure.bound, met ? "" : "  MISSED");
  std::printf("\n");
  return met;
}

}  // namespace

void compare_times(const std::string& what, const Body& ours, const std::string& peer_name,
                   const Body& peer, std::optional<double> bound) {
  Figure& figure = figures.emplace_back(Figure{what, peer_name, "ms", bound});
  add_benchmark(what, ours, figure.ours);
  add_benchmark(what + " by " + peer_name, peer, figure.peer);
}

void compare_sizes(const std::string& what, std::size_t ours, const std::string& peer_name,
                   std::size_t peer) {
  figures.push_back(
      {what, peer_name, "kB", 1, static_cast<double>(ours) / 1e3, static_cast<double>(peer) / 1e3});
}

void expect_no_allocation(const std::string& what, const std::function<void()>& work) {
  const std::size_t before = allocations();
  require(before != 0, "allocations are not being counted");
  work();
  const auto made = static_cast<double>(allocations() - before);
  figures.push_back({what, "", "", 0, made, 0});
}

}  // namespace makcen::bench

int main(int argc, char** argv) try {
  using namespace makcen::bench;
  std::string shuffle = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, shuffle.data());
  benchmark::Initialize(&++argc, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return 2;

  add_nation_figures();
  add_printing_figures();
  add_compression_figures();
  add_subindex_figures();
  BestTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("%-38s %11s %11s  %-18s %5s %6s\n", "", "ours", "peer's", "peer", "ratio", "bound");
  bool all_met = true;
  for (const Figure& figure : figures) all_met &= print_row(figure);
  return all_met ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "The benchmark went wrong: %s\n", error.what());
  return 2;
}
