// Counts allocations. The linker sends this program's calls of malloc through __wrap_malloc.
#include <cstdlib>
#include <new>

#include "bench/figures.h"

namespace {
std::size_t count = 0;
}

std::size_t makcen::bench::allocations() { return count; }

extern "C" void* __real_malloc(std::size_t size);

extern "C" void* __wrap_malloc(std::size_t size) {
  ++count;
  return __real_malloc(size);
}

void* operator new(std::size_t size) {
  if (void* const block = __wrap_malloc(size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
