/*
 * Carries out the host functions that native code calls for memory, errors, files and symbols.
 * They work on the current Runtime through Services, so the memory, error and symbol calls need
 * one to exist. Blocks are counted as they go out and come back. Errors that cannot be resolved
 * leave as a FatalError, while failed file opens come back as no_file.
 */
#include "platform/runtime/services.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hostapi/memory.h"
#include "hostapi/runtime.h"

namespace makcen::inline hostapi {
namespace {

using platform::runtime::FatalError;
using platform::runtime::Services;

// 2 GiB. A larger request counts as out of memory without being tried.
constexpr std::size_t largest_block = std::size_t{1} << 31;

// Numbers of the national error texts.
constexpr Word out_of_memory = 5304;
constexpr Word recovery_failed = 9997;
constexpr Word unrecoverable_error = 9998;
constexpr Word internal_error = 9999;

// A code with a text of its own reports the unrecoverable error text, the code and that text. A
// code without one reports the internal error text and the code.
[[noreturn]] void stop_on_internal_error(Word code) {
  // Used again after another error_text call, so a text must survive at least one more.
  const char* const description = Services::error_text(code);
  const bool described = *description != '\0';
  std::string report = Services::error_text(described ? unrecoverable_error : internal_error);
  report.append(" ").append(std::to_string(code));
  if (described) report.append(": ").append(description);
  throw FatalError(report);
}

bool allows(Word flags, Verdict verdict) {
  switch (verdict) {
    case Verdict::retry: return flags & error_record::can_retry;
    case Verdict::use_default: return flags & error_record::can_default;
    case Verdict::break_out: return true;
  }
  return false;
}

// The DOS error code is lost here; callers learn only that there is no file.
int handle_of(const dos::Result<Word>& opened) { return opened ? opened.value : no_file; }

}  // namespace

const Word host_exit_segment = 0x0117;
constinit PrinterChannel printer_channel;
constinit SortControlBlock sort_control_block;
constinit Entry R_DATA = Entry::none;
constinit Entry W_DATA = Entry::none;

void* _xgrab(std::size_t size) {
  std::size_t& blocks_out = Services::blocks_out();
  // At least one byte is asked for, because malloc(0) may return null and would pass for a lack of
  // memory.
  void* const block = size <= largest_block ? std::malloc(std::max<std::size_t>(size, 1)) : nullptr;
  if (!block) stop_on_internal_error(out_of_memory);
  ++blocks_out;
  return block;
}

void _xfree(void* block) {
  // Null must not reach the count, since _xgrab never gave it out.
  if (!block) return;
  std::free(block);
  --Services::blocks_out();
}

void* _exmgrab(std::size_t size) { return std::memset(_xgrab(size), 0, size); }

void _exmback(void* block, std::size_t /*size*/) { _xfree(block); }

Verdict launch_error_record(const error_record& record) {
  // A copy, since a national text does not outlive the next few that the error block asks for.
  const std::string description =
      record.description ? record.description : Services::error_text(record.generic_code);
  error_record error = record;
  // No verdict in allows stands for a substitution, so the error block is not offered one.
  error.flags = low_word(error.flags & ~error_record::can_substitute);
  // Points into a local string, valid only until this function returns.
  error.description = description.c_str();

  // The local pointer keeps the block alive if it installs another while running.
  if (const auto block = Services::error_block()) {
    const Verdict verdict = (*block)(error);
    // A verdict that the flags do not permit, such as retry without can_retry, ends the program
    // just as having no block does.
    if (allows(error.flags, verdict)) return verdict;
  }
  throw FatalError(Services::error_text(recovery_failed) + (": " + description));
}

int file_create(const char* name, Word attribute) {
  return handle_of(dos::create(name, attribute));
}

int file_open(const char* name, Byte mode) { return handle_of(dos::open(name, mode)); }

Word file_read(int handle, void* buffer, Word count) {
  return dos::read(low_word(handle), {static_cast<Byte*>(buffer), count}).value;
}

Word file_write(int handle, const void* buffer, Word count) {
  return dos::write(low_word(handle), {static_cast<const Byte*>(buffer), count}).value;
}

std::int32_t file_seek(int handle, std::int32_t offset, dos::Origin origin) {
  return static_cast<std::int32_t>(
      dos::seek(low_word(handle), static_cast<std::uint32_t>(offset), origin).value);
}

void file_close(int handle) { dos::close(low_word(handle)); }

const Byte* find_dynamic_symbol(const char* name) {
  auto& symbols = Services::symbols();
  // An unknown name is entered on the spot, so the result is never null; its record stays zero
  // until define fills in the entry. The pointer remains good as more names are added.
  return symbols.at(symbols.intern(name)).record.data();
}

void pcode_executor(Entry entry) { Services::run(entry); }

}  // namespace makcen::inline hostapi
