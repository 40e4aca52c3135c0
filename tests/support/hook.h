// Watches or sabotages an interrupt at the platform seam.
#pragma once

#include <functional>
#include <utility>

#include "program/program.h"

namespace makcen::test {

// Installed before a Program starts, a hook lies behind the modules' own; installed later, in
// front.
template <Interrupt number>
class Hook {
 public:
  using Body = std::function<void(Registers& call, Handler next)>;

  Hook(Machine& machine, Body body) : machine_(machine), body_(std::move(body)) {
    active_ = this;
    next_ = std::exchange(machine_.vector(number),
                          [](Registers& call) { active_->body_(call, active_->next_); });
  }
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;
  ~Hook() { machine_.vector(number) = next_; }

 private:
  static inline Hook* active_ = nullptr;

  Machine& machine_;
  Body body_;
  Handler next_;
};

inline void fail(Registers& call, dos::Error error = dos::Error::access_denied) {
  call.carry = true;
  call.ax = static_cast<Word>(error);
}

}  // namespace makcen::test
