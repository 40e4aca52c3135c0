#include "subindex/callback.h"

#include "hostapi/extension.h"

namespace makcen::subindex {
namespace {

Candidate candidate() { return RunningBuild::get() ? RunningBuild::get()->candidate : Candidate{}; }

}  // namespace

// Some hosts keep the entry two bytes further on. There, even the record of a name that nobody
// defines has something at the usual place.
Entry subntx_find_func(const char* name) {
  const bool shifted = load32(find_dynamic_symbol("_____") + symbol_entry_offset) != 0;
  return Entry{load32(find_dynamic_symbol(name) + symbol_entry_offset + (shifted ? 2 : 0))};
}

void subntx_cb_none() {}

void subntx_cb_recno() { _retnl(static_cast<std::int32_t>(candidate().record_number)); }

void subntx_cb_key() { post_text(candidate().key); }

void subntx_cb_accept() {
  if (Build* const build = RunningBuild::get()) build->candidate.accepted = _parl(1) != 0;
  _ret();
}

void subntx_cb_abort() {
  if (Build* const build = RunningBuild::get()) build->fail(Error::aborted);
  _ret();
}

}  // namespace makcen::subindex
