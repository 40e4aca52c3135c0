// The host's fixed memory, and owners that give it back. No allocation returns null: without memory
// the host stops the program.
#pragma once

#include <cstddef>
#include <memory>

#include "hostapi/bytes.h"

namespace makcen::inline hostapi {

void* _xgrab(std::size_t size);
void _xfree(void* block);  // ignores null

void* _exmgrab(std::size_t size);              // zero-filled
void _exmback(void* block, std::size_t size);  // ignores null

struct FreeFixedBlock {
  void operator()(Byte* block) const { _xfree(block); }
};
using FixedBlock = std::unique_ptr<Byte[], FreeFixedBlock>;

inline FixedBlock grab_block(std::size_t size) {
  return FixedBlock{static_cast<Byte*>(_xgrab(size))};
}

struct FreeZeroedBlock {
  void operator()(Byte* block) const { _exmback(block, size); }
  std::size_t size;
};
using ZeroedBlock = std::unique_ptr<Byte[], FreeZeroedBlock>;

inline ZeroedBlock grab_zeroed_block(std::size_t size) {
  return ZeroedBlock{static_cast<Byte*>(_exmgrab(size)), FreeZeroedBlock{size}};
}

}  // namespace makcen::inline hostapi
