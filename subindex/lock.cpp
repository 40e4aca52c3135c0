#include "subindex/lock.h"

namespace makcen::subindex {
namespace {

using dos::LockOperation;

// The byte that the host's index driver locks while it updates an index.
constexpr std::uint32_t lock_offset = 1'000'000'000;

dos::Error subntx_set_retries(Word count) { return dos::set_sharing_retries(count, 1); }

// No lock is tried when DOS refuses the retry count; the unlock always is.
dos::Error subntx_lock(Word handle, LockOperation operation, Word retries) {
  const dos::Error refusal = subntx_set_retries(retries);
  if (refusal != dos::Error::none && operation == LockOperation::lock) {
    return dos::Error::invalid_function;
  }
  return dos::lock(handle, operation, lock_offset, 1);
}

}  // namespace

SourceLock::SourceLock(const File& source, std::int16_t retries)
    : handle_(low_word(source.handle())) {
  do {
    refused_ =
        subntx_lock(handle_, LockOperation::lock, low_word(retries)) == dos::Error::lock_violation;
  } while (refused_ && retries < 0);
}

SourceLock::~SourceLock() {
  subntx_lock(handle_, LockOperation::unlock, dos::default_sharing_retries);
}

}  // namespace makcen::subindex
