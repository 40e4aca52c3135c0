// A figure sets something of ours against a peer measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace makcen::bench {

using Body = std::function<void(benchmark::State&)>;

// The bound is the most that ours may be, as a multiple of the peer's.
void compare_times(const std::string& what, const Body& ours, const std::string& peer_name,
                   const Body& peer, std::optional<double> bound);
void compare_sizes(const std::string& what, std::size_t ours, const std::string& peer_name,
                   std::size_t peer);
void expect_no_allocation(const std::string& what, const std::function<void()>& work);

// Calls of malloc and operator new so far, the host's fixed memory included.
std::size_t allocations();

// A benchmark of the wrong result is worth nothing.
inline void require(bool right, const char* what) {
  if (!right) throw std::runtime_error(what);
}

void add_nation_figures();
void add_printing_figures();
void add_compression_figures();
void add_subindex_figures();

}  // namespace makcen::bench
