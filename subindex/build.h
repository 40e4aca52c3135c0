// The state of one SUBNTX call, which its entry, its walk and its builder share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "hostapi/bytes.h"

namespace makcen::subindex {

enum class Error : std::int16_t {
  none = 0,
  bad_parameter = -1,
  cannot_open_source = -2,
  bad_source = -3,
  cannot_create_target = -4,
  cannot_write_target = -6,
  source_locked = -7,
  text_too_long = -9,
  aborted = -10,
};

// Bounds act on a key's leading bytes, each over its own length.
struct Range {
  std::string low;
  std::string high;  // empty: the keys that begin with the low bound; "*": no high bound
};

// The key that the callback is being asked about.
struct Candidate {
  std::uint32_t record_number = 0;
  Bytes key;
  bool accepted = false;
};

struct Build {
  bool ok() const { return error == Error::none; }

  // The first error ends the build and is its result.
  void fail(Error reason) {
    if (ok()) error = reason;
  }

  Error error = Error::none;
  std::uint32_t keys_written = 0;

  // A key in the range is taken if the callback, where there is one, accepts it and it then matches
  // the pattern, where there is one. These are the four modes.
  Range range;
  std::function<void()> callback;
  std::string pattern;

  Candidate candidate;
};

}  // namespace makcen::subindex
