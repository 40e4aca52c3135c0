// The lock that keeps other stations from updating the source while it is read.
#pragma once

#include <cstdint>

#include "subindex/file.h"

namespace makcen::subindex {

class SourceLock {
 public:
  // With a negative retry count, waits until the lock is granted.
  SourceLock(const File& source, std::int16_t retries);
  SourceLock(const SourceLock&) = delete;
  SourceLock& operator=(const SourceLock&) = delete;

  // Also sets DOS's retry count back to its default.
  ~SourceLock();

  // Only by somebody who holds it. A DOS that cannot lock at all has nobody to keep out.
  bool refused() const { return refused_; }

 private:
  Word handle_;
  bool refused_ = false;
};

}  // namespace makcen::subindex
