// Another process that does one thing and keeps what it got by that, as a second station would.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

namespace makcen::test {

// For a station to call: root may write any file, whatever its permissions.
inline bool become_a_user_in(const std::string& directory) {
  constexpr uid_t nobody = 65'534;
  return chdir(directory.c_str()) == 0 && chmod(".", 0777) == 0 &&
         (geteuid() != 0 || setuid(nobody) == 0);
}

class OtherStation {
 public:
  // Returns once the process has acted. It does so on its copy of the caller's machine and program.
  explicit OtherStation(const std::function<bool()>& act) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
    process_ = fork();
    line_ = ends[process_ == 0];
    close(ends[process_ != 0]);
    if (process_ == 0) act_and_stay(act);
    if (read(line_, &succeeded_, 1) != 1) throw std::runtime_error("the other station died");
  }

  // Locks bytes of a file, and knows nothing of our DOS. A length of 0 reaches beyond every offset.
  OtherStation(const std::string& path, off_t offset, short lock_type = F_WRLCK, off_t length = 1)
      : OtherStation([&] {
          struct flock lock{};
          lock.l_type = lock_type;
          lock.l_start = offset;
          lock.l_len = length;
          return fcntl(open(path.c_str(), O_RDWR), F_SETLK, &lock) == 0;
        }) {}

  OtherStation(const OtherStation&) = delete;
  OtherStation& operator=(const OtherStation&) = delete;
  ~OtherStation() {
    leave();
    close(line_);
  }

  bool succeeded() const { return succeeded_; }

  // Kills the process, and returns once it is gone.
  void leave() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
  }

 private:
  [[noreturn]] void act_and_stay(const std::function<bool()>& act) const noexcept {
    bool answer = act();
    _exit(write(line_, &answer, 1) == 1 && read(line_, &answer, 1) == 0 ? 0 : 1);
  }

  pid_t process_;
  int line_;
  bool succeeded_ = false;
};

}  // namespace makcen::test
