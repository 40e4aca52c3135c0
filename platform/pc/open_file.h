// What a DOS handle leads to: a disk file or a device.
#pragma once

#include <cstdint>

#include "hostapi/dos.h"

namespace makcen::platform::pc {

struct ByteRange {
  bool operator==(const ByteRange&) const = default;

  std::int64_t offset;
  std::int64_t length;
};

class OpenFile {
 public:
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  virtual ~OpenFile() = default;

  virtual dos::Result<Word> read(MutableBytes room) = 0;
  virtual dos::Result<Word> write(Bytes data) = 0;
  virtual dos::Result<std::uint32_t> seek(std::uint32_t offset, dos::Origin origin) = 0;
  virtual bool ready_for_output() = 0;
  virtual Word info() const = 0;

  // For devices only.
  virtual dos::Error set_info(Word /*info*/) { return dos::Error::invalid_function; }

  // For disk files only. A lock is tried once.
  virtual dos::Error lock(ByteRange /*range*/) { return dos::Error::invalid_function; }
  virtual dos::Error unlock(ByteRange /*range*/) { return dos::Error::invalid_function; }
};

}  // namespace makcen::platform::pc
