#include "subindex/lock.h"

namespace makcen::subindex {
namespace {

using dos::LockOperation;

// The byte that the host's index driver locks while it updates an index.
constexpr std::uint32_t lock_offset = 1'000'000'000;

constexpr int lock_violation = static_cast<int>(dos::Error::lock_violation);
constexpr int retry_count_refused = -100;

dos::Error subntx_set_retries(Word count) { return dos::set_sharing_retries(count, 1); }

// 0, a DOS error code or retry_count_refused.
int subntx_lock(Word handle, LockOperation operation, std::int16_t retries) {
  const bool locking = operation == LockOperation::lock;
  for (;;) {
    const Word count = locking ? low_word(retries) : dos::default_sharing_retries;
    if (subntx_set_retries(count) != dos::Error::none && locking) return retry_count_refused;
    const int answer = static_cast<int>(dos::lock(handle, operation, lock_offset, 1));
    if (!locking || retries >= 0 || answer != lock_violation) return answer;
  }
}

}  // namespace

SourceLock::SourceLock(const File& source, std::int16_t retries)
    : handle_(low_word(source.handle())),
      refused_(subntx_lock(handle_, LockOperation::lock, retries) == lock_violation) {}

SourceLock::~SourceLock() { subntx_lock(handle_, LockOperation::unlock, 0); }

}  // namespace makcen::subindex
