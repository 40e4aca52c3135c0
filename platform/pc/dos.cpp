/*
 * Serves DOS calls for a program by way of a table of 20 handles. A call goes from serve to
 * dispatch, and on to serve_handle if it works on an open handle; each step returns an error code,
 * which serve alone turns into the carry flag and AX. Opening tries the printer devices first and
 * the disk second. The handles up to the standard printer are reserved, so the search for a free
 * one, the count of open ones and the clean-up at program end all start just above it.
 */
#include "platform/pc/dos.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "hostapi/runtime.h"
#include "platform/pc/disk_file.h"

namespace makcen::platform::pc {
namespace {

using dos::Error;
using dos::Function;
using dos::Ioctl;

// One delay loop of the sharing retry settings. The largest count, 65535, makes a pause of about
// 11 minutes.
constexpr std::chrono::milliseconds delay_loop{10};

// AX gets the value even on failure, which does no harm because serve then overwrites it with the
// error code.
Error answer(Registers& call, const dos::Result<Word>& result) {
  call.ax = result.value;
  return result.error;
}

// Offset and new position are split over two registers, high word first: CX = 1 and DX = 2 mean
// 65538. On failure DX keeps what the caller put there.
Error seek(OpenFile& file, Registers& call) {
  const auto position = file.seek(make_long(call.cx, call.dx), dos::Origin{call.al()});
  if (!position) return position.error;
  call.dx = high_word(position.value);
  call.ax = low_word(position.value);
  return Error::none;
}

Error ioctl(OpenFile& file, Registers& call) {
  switch (Ioctl{call.al()}) {
    case Ioctl::get_device_info: call.dx = file.info(); return Error::none;
    case Ioctl::set_device_info: return file.set_info(call.dx);
    case Ioctl::output_status:
      // Only AL carries the status, so AH is put back as it came.
      return answer(call, make_word(call.ah(), file.ready_for_output() ? dos::output_ready : 0));
    default: return Error::invalid_function;
  }
}

}  // namespace

Dos::Dos(std::span<Handler, 256> vectors, Printers& printers)
    : vectors_(vectors), printers_(printers) {
  redirect_printer("LPT1");
}

void Dos::redirect_printer(std::string_view device) {
  // A name that is no printer device leaves the handle empty, and calls on it then fail with
  // invalid_handle.
  handles_[dos::standard_printer] = printers_.open_device(device);
}

std::size_t Dos::open_handles() const {
  return static_cast<std::size_t>(std::count_if(handles_.begin() + first_free_handle,
                                                handles_.end(),
                                                [](const auto& file) { return file != nullptr; }));
}

void Dos::serve(Registers& call) {
  const Error error = dispatch(call);
  call.carry = error != Error::none;
  if (call.carry) call.ax = static_cast<Word>(error);
}

Error Dos::dispatch(Registers& call) {
  switch (dos::function_of(call)) {
    case Function::get_vector: call.handler = vectors_[call.al()]; return Error::none;
    case Function::set_vector: vectors_[call.al()] = call.handler; return Error::none;
    case Function::terminate: terminate(call); return Error::none;
    case Function::create:
    case Function::open: return answer(call, open(call));
    case Function::code_page:
      if (call.al() != dos::get_global_code_page || !code_page) return Error::invalid_function;
      call.bx = *code_page;
      return Error::none;
    case Function::ioctl:
      // The retry settings belong to DOS as a whole, so this one subfunction must be caught before
      // BX is checked as a handle.
      if (Ioctl{call.al()} != Ioctl::set_sharing_retries) return serve_handle(call);
      sharing_retries_ = call.dx;
      sharing_delay_loops_ = call.cx;
      return Error::none;
    case Function::close:
    case Function::read:
    case Function::write:
    case Function::seek:
    case Function::lock: return serve_handle(call);
  }
  return Error::invalid_function;
}

Error Dos::serve_handle(Registers& call) {
  // BX comes straight from the program, so it is checked against the table size before it is used
  // as an index.
  if (call.bx >= handles_.size() || !handles_[call.bx]) return Error::invalid_handle;
  OpenFile& file = *handles_[call.bx];
  switch (dos::function_of(call)) {
    // Destroys the file object, and with it a disk file's locks and descriptor. The reference
    // above must not be used after this.
    case Function::close: handles_[call.bx].reset(); return Error::none;
    case Function::read: return answer(call, file.read(dos::room_of(call)));
    case Function::write: return answer(call, file.write(dos::data_of(call)));
    case Function::seek: return seek(file, call);
    case Function::ioctl: return ioctl(file, call);
    case Function::lock: return lock(file, call);
    default: return Error::invalid_function;
  }
}

dos::Result<Word> Dos::open(const Registers& call) {
  const bool create = dos::function_of(call) == Function::create;
  // A create has no access mode in AL and always opens for reading and writing.
  const Byte access = create ? dos::read_write : call.al() & dos::access_mask;
  if (access > dos::read_write) return Error::invalid_access;

  Word handle = first_free_handle;
  while (handle < handles_.size() && handles_[handle]) ++handle;
  // The slot is found before the disk is touched, so a full table cannot leave a newly created
  // file behind.
  if (handle == handles_.size()) return Error::too_many_open_files;

  const std::string_view path = up_to_nul(text_of(call.source));
  // No device by that name gives null, which keeps the slot free for the disk file or for a later
  // open.
  handles_[handle] = printers_.open_device(path);
  if (handles_[handle]) return handle;

  auto file = open_disk_file(path, access, create);
  if (!file) return file.error;
  handles_[handle] = std::move(file.value);
  return handle;
}

dos::Result<std::unique_ptr<OpenFile>> Dos::open_disk_file(std::string_view path, Byte access,
                                                           bool create) const {
  auto file = DiskFile::open(path, access,
                             create ? DiskFile::IfMissing::create : DiskFile::IfMissing::fail);
  if (!file) return file.error;
  // The new file is not in the table yet, so is_open finds only other handles. It must come before
  // truncate, which would empty a file that the program still has open. On refusal the file object
  // goes out of scope and closes its descriptor, as truncate requires after a failure.
  if (create && (is_open(*file.value) || !file.value->truncate())) return Error::access_denied;
  return {std::move(file.value)};
}

bool Dos::is_open(const DiskFile& file) const {
  // Empty slots and printers fail the cast and are passed over.
  return std::ranges::any_of(handles_, [&](const auto& handle) {
    const auto* other = dynamic_cast<const DiskFile*>(handle.get());
    return other && other->may_be_same_file(file);
  });
}

Error Dos::lock(OpenFile& file, const Registers& call) const {
  const ByteRange range{make_long(call.cx, call.dx), make_long(call.si, call.di)};
  const dos::LockOperation operation{call.al()};
  if (operation == dos::LockOperation::unlock) return file.unlock(range);
  if (operation != dos::LockOperation::lock) return Error::invalid_function;

  Error error = file.lock(range);
  // Only a lock held by somebody is worth waiting for; other errors return at once. With 3 retries
  // and 2 delay loops there are up to 4 attempts, with 20 ms between them and 60 ms in all.
  for (int retry = 0; retry < sharing_retries_ && error == Error::lock_violation; ++retry) {
    std::this_thread::sleep_for(sharing_delay_loops_ * delay_loop);
    error = file.lock(range);
  }
  return error;
}

void Dos::terminate(const Registers& call) {
  exit_code = call.al();
  // Any other terminate call is a child's, and leaves the program's files open.
  if (!is_program_end(call)) return;
  // Assigning null closes each file. The standard printer lies below this range and stays open.
  std::fill(handles_.begin() + first_free_handle, handles_.end(), nullptr);
}

}  // namespace makcen::platform::pc
