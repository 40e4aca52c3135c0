// The per-key callback: its lookup, and the service routines through which it reaches the running
// build. These are host-callable but have no name, so no application can accept a key.
#pragma once

#include "hostapi/runtime.h"
#include "subindex/build.h"

namespace makcen::subindex {

// Makes a build the one that the service routines see. It is the module's only static state.
class RunningBuild {
 public:
  explicit RunningBuild(Build& build) { build_ = &build; }
  RunningBuild(const RunningBuild&) = delete;
  RunningBuild& operator=(const RunningBuild&) = delete;
  ~RunningBuild() { build_ = nullptr; }

  static Build* get() { return build_; }

 private:
  static inline Build* build_ = nullptr;
};

Entry subntx_find_func(const char* name);

void subntx_cb_none();    // the callback that .T. stands for
void subntx_cb_recno();   // posts the current key's record number
void subntx_cb_key();     // posts the current key
void subntx_cb_accept();  // accepts the current key if parameter 1 is true
void subntx_cb_abort();   // ends the build with -10

}  // namespace makcen::subindex
