// The host interface is made of free functions, so they need a way to the object that serves them.
#pragma once

#include <stdexcept>

namespace makcen::platform {

// A member of T that makes its owner the one T of the process for as long as it lives.
template <class T>
class Current {
 public:
  explicit Current(T& owner) {
    if (instance_) throw std::logic_error("only one program and one machine can exist at a time");
    instance_ = &owner;
  }
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;
  ~Current() { instance_ = nullptr; }

  static T& get() {
    if (!instance_) throw std::logic_error("no program is running");
    return *instance_;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace makcen::platform
