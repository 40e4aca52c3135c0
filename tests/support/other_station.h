// Another process that holds a lock on one byte of a file, as a second station would.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace makcen::test {

class OtherStation {
 public:
  // Returns once the process has tried the lock.
  OtherStation(const std::string& path, off_t offset, short lock_type = F_WRLCK) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
    process_ = fork();
    line_ = ends[process_ == 0];
    close(ends[process_ != 0]);
    if (process_ == 0) hold_lock(path, offset, lock_type);
    if (read(line_, &got_lock_, 1) != 1) throw std::runtime_error("the other station died");
  }
  OtherStation(const OtherStation&) = delete;
  OtherStation& operator=(const OtherStation&) = delete;
  ~OtherStation() { leave(); }

  bool got_lock() const { return got_lock_; }

  // Returns once the process, and so its lock, is gone.
  void leave() {
    if (process_ <= 0) return;
    close(line_);
    waitpid(process_, nullptr, 0);
    process_ = 0;
  }

 private:
  [[noreturn]] void hold_lock(const std::string& path, off_t offset, short lock_type) const {
    struct flock lock{};
    lock.l_type = lock_type;
    lock.l_start = offset;
    lock.l_len = 1;
    bool granted = fcntl(open(path.c_str(), O_RDWR), F_SETLK, &lock) == 0;
    _exit(write(line_, &granted, 1) == 1 && read(line_, &granted, 1) == 0 ? 0 : 1);
  }

  pid_t process_;
  int line_;
  bool got_lock_ = false;
};

}  // namespace makcen::test
