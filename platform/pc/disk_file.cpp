#include "platform/pc/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace makcen::platform::pc {
namespace {

static_assert(sizeof(off_t) == 8, "build with _FILE_OFFSET_BITS=64");

using Status = struct stat;
using Lock = struct flock;

constexpr std::uint32_t last_position = std::numeric_limits<std::uint32_t>::max();
constexpr mode_t new_file_permissions = 0666;

// Stations know of one another by a shared lock that each holds on a file while it has it open, on
// a byte far beyond DOS's reach. It is not the last one, where a lock to the end of the file ends.
constexpr ByteRange open_mark{std::numeric_limits<off_t>::max() - 2, 1};
constexpr ByteRange below_mark{0, open_mark.offset};
constexpr ByteRange whole_file{0, open_mark.offset + 1};

std::optional<Status> status_of(int descriptor) {
  Status status{};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return status;
}

dos::Error open_error(int error, const std::filesystem::path& path) {
  std::error_code ignored;
  switch (error) {
    case ENOENT:
      return !path.has_parent_path() || is_directory(path.parent_path(), ignored)
                 ? dos::Error::file_not_found
                 : dos::Error::path_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos::Error::path_not_found;
    case EMFILE:
    case ENFILE: return dos::Error::too_many_open_files;
    default: return dos::Error::access_denied;
  }
}

template <class Call>
auto uninterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

// An exclusive lock needs a descriptor that could write, so a reader asks for one as well.
int open_descriptor(const std::string& path, Byte access, int flags) {
  const auto open_for = [&](int mode) {
    return uninterrupted([&] { return ::open(path.c_str(), mode | flags, new_file_permissions); });
  };
  const int descriptor = open_for(O_RDWR);
  if (descriptor < 0 && errno != EISDIR && access == dos::read_only) return open_for(O_RDONLY);
  return descriptor;
}

// A file in the place of a closed standard stream would get whatever the program prints.
int above_standard_streams(int descriptor) {
  if (descriptor > STDERR_FILENO) return descriptor;
  const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(descriptor);
  return moved;
}

bool overlap(ByteRange a, ByteRange b) {
  return a.offset < b.offset + b.length && b.offset < a.offset + a.length;
}

Lock make_lock(short type, ByteRange range) {
  Lock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = range.offset;
  lock.l_len = range.length;
  return lock;
}

// Open-file-description locks belong to the handle, as in DOS, and not to the process.
bool set_lock(int descriptor, short type, ByteRange range) {
  const Lock lock = make_lock(type, range);
  return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// A lock that stands in the way of such a one, or F_UNLCK. Nothing when there is no telling.
std::optional<Lock> find_rival(int descriptor, short type, ByteRange range) {
  Lock rival = make_lock(type, range);
  if (::fcntl(descriptor, F_OFD_GETLK, &rival) != 0) return std::nullopt;
  return rival;
}

// Tells a rival's lock from a file system that cannot lock.
bool met_rival() { return errno == EAGAIN || errno == EACCES; }

dos::Error lock_error() {
  return met_rival() ? dos::Error::lock_violation : dos::Error::sharing_buffer_full;
}

// Waits while a station is truncating the file, but not for another program's lock on all of it.
void mark_as_open(int descriptor) {
  while (!set_lock(descriptor, F_RDLCK, open_mark) && met_rival()) {
    const auto rival = find_rival(descriptor, F_RDLCK, open_mark);
    if (!rival) return;
    const bool ends_at_mark = rival->l_len == whole_file.length - rival->l_start;  // a creator's
    if (rival->l_type != F_UNLCK && !ends_at_mark) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

dos::Error lock_exclusively(int descriptor, ByteRange range) {
  if (set_lock(descriptor, F_WRLCK, range)) return dos::Error::none;
  if (errno != EBADF) return lock_error();

  // A file that may not be written takes only shared locks. Such a lock is as good as an exclusive
  // one when everybody who takes it backs off on finding company.
  if (!set_lock(descriptor, F_RDLCK, range)) return lock_error();
  const auto rival = find_rival(descriptor, F_WRLCK, range);
  if (rival && rival->l_type == F_UNLCK) return dos::Error::none;
  set_lock(descriptor, F_UNLCK, range);
  return dos::Error::lock_violation;
}

}  // namespace

dos::Result<std::unique_ptr<DiskFile>> DiskFile::open(std::string_view dos_path, Byte access,
                                                      IfMissing if_missing) {
  std::string path(dos_path);
  std::ranges::replace(path, '\\', '/');

  // O_NONBLOCK keeps a named pipe from hanging the call. A lease on the file is worth waiting for.
  const int flags = O_CLOEXEC | (if_missing == IfMissing::create ? O_CREAT : 0);
  int descriptor = open_descriptor(path, access, flags | O_NONBLOCK);
  if (descriptor < 0 && errno == EWOULDBLOCK) descriptor = open_descriptor(path, access, flags);
  if (descriptor < 0) {
    const int error = errno;
    return open_error(error, path);
  }
  descriptor = above_standard_streams(descriptor);
  if (descriptor < 0) return dos::Error::too_many_open_files;

  // A creator gets its mark from truncate, so that two of them do not keep each other out.
  if (if_missing == IfMissing::fail) mark_as_open(descriptor);
  return std::make_unique<DiskFile>(descriptor, access);
}

DiskFile::~DiskFile() {
  // A forked child may still hold the description open, and with it the locks.
  set_lock(descriptor_, F_UNLCK, whole_file);
  ::close(descriptor_);
}

bool DiskFile::may_be_same_file(const DiskFile& other) const {
  const auto mine = status_of(descriptor_);
  const auto theirs = status_of(other.descriptor_);
  return !mine || !theirs || (mine->st_dev == theirs->st_dev && mine->st_ino == theirs->st_ino);
}

// The exclusive lock meets every mark and every lock of others, and then shrinks to a mark. A
// special file such as /dev/null cannot be truncated, and has nothing to lose.
bool DiskFile::truncate() const {
  const bool in_use = !set_lock(descriptor_, F_WRLCK, whole_file) && met_rival();
  const auto status = status_of(descriptor_);
  if (!status || (in_use && S_ISREG(status->st_mode))) return false;
  if (status->st_size != 0 && ::ftruncate(descriptor_, 0) != 0) return false;
  set_lock(descriptor_, F_UNLCK, below_mark);
  set_lock(descriptor_, F_RDLCK, open_mark);
  return true;
}

// A file ends where its 32-bit position does.
std::size_t DiskFile::reachable(std::size_t count) const {
  return std::min<std::size_t>(count, last_position - position_);
}

dos::Result<Word> DiskFile::read(MutableBytes room) {
  if (access_ == dos::write_only) return dos::Error::access_denied;
  const ssize_t moved = uninterrupted(
      [&] { return ::pread(descriptor_, room.data(), reachable(room.size()), position_); });
  if (moved < 0) return dos::Error::read_fault;
  position_ += low_word(moved);
  return low_word(moved);
}

dos::Result<Word> DiskFile::write(Bytes data) {
  if (access_ == dos::read_only) return dos::Error::access_denied;
  const ssize_t moved = uninterrupted(
      [&] { return ::pwrite(descriptor_, data.data(), reachable(data.size()), position_); });
  if (moved < 0 && errno == ENOSPC) return 0;  // to DOS a full disk is a short write
  if (moved < 0) return dos::Error::write_fault;
  position_ += low_word(moved);
  return low_word(moved);
}

dos::Result<std::uint32_t> DiskFile::seek(std::uint32_t offset, dos::Origin origin) {
  switch (origin) {
    case dos::Origin::start: return position_ = offset;
    case dos::Origin::current: return position_ += offset;
    case dos::Origin::end: {
      const auto status = status_of(descriptor_);
      if (!status) return dos::Error::read_fault;
      const off_t size = std::min<off_t>(status->st_size, last_position);
      return position_ = static_cast<std::uint32_t>(size) + offset;
    }
  }
  return dos::Error::invalid_function;
}

dos::Error DiskFile::lock(ByteRange range) {
  if (range.length == 0) return dos::Error::none;  // to fcntl this would mean the whole rest
  if (std::ranges::any_of(locks_, [&](ByteRange held) { return overlap(held, range); })) {
    return dos::Error::lock_violation;
  }
  const dos::Error error = lock_exclusively(descriptor_, range);
  if (error == dos::Error::none) locks_.push_back(range);
  return error;
}

dos::Error DiskFile::unlock(ByteRange range) {
  if (std::erase(locks_, range) == 0) return dos::Error::lock_violation;
  set_lock(descriptor_, F_UNLCK, range);
  return dos::Error::none;
}

}  // namespace makcen::platform::pc
