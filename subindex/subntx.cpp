#include "subindex/subntx.h"

#include <algorithm>
#include <string>

#include "hostapi/extension.h"
#include "subindex/builder.h"
#include "subindex/callback.h"
#include "subindex/lock.h"
#include "subindex/walk.h"

namespace makcen::subindex {
namespace {

enum Position { source_name = 1, target_name, low_bound, high_bound, pattern, callback, retries };

constexpr std::size_t longest_text = 100;

bool is(Position parameter, Word wanted_kind) { return (_parinfo(parameter) & wanted_kind) != 0; }

void take_callback(Build& build) {
  if (is(callback, kind::logical)) {
    if (_parl(callback)) build.callback = subntx_cb_none;
  } else if (is(callback, kind::character) && *_parc(callback) != '\0') {
    const Entry entry = subntx_find_func(_parc(callback));
    if (entry == Entry::none) return build.fail(Error::bad_parameter);
    build.callback = [entry] { pcode_executor(entry); };
  }
}

// A text may be left out at the end of the parameters, but not before another.
std::string take_text(Build& build, Position parameter) {
  if (_parinfo(0) < parameter) return {};
  if (!is(parameter, kind::character)) build.fail(Error::bad_parameter);
  if (_parclen(parameter) > longest_text) build.fail(Error::text_too_long);
  return std::string(text_of(text_parameter(parameter)));
}

// From the last parameter to the first, which decides the code when several are wrong.
void take_parameters(Build& build) {
  if (_parinfo(0) < low_bound || _parinfo(0) > retries) return build.fail(Error::bad_parameter);
  take_callback(build);
  build.pattern = take_text(build, pattern);
  build.range.high = take_text(build, high_bound);
  if (!is(source_name, kind::character) || !is(target_name, kind::character)) {
    build.fail(Error::bad_parameter);
  }
  build.range.low = take_text(build, low_bound);
  if (build.range.low.starts_with('*')) build.range.low.clear();
}

// Others may read the target at any time, so its header names a root only once the tree is whole.
void write_target(Build& build, const File& source, Header& header, const File& target) {
  if (!target.write_page(header.unfinished().bytes.data())) {
    return build.fail(Error::cannot_write_target);
  }

  Builder builder(build, target, header.geometry());
  Walker(build, source, header.geometry(), builder).subntx_walk(header.root());
  if (!build.ok()) return;

  builder.subntx_finish();
  if (!build.ok()) return;

  header.describe_new_tree(builder.root());
  if (!target.rewrite_header(header)) build.fail(Error::cannot_write_target);
}

void build_index(Build& build) {
  const File source(file_open(_parc(source_name), dos::read_only | dos::deny_none));
  if (!source.is_open()) return build.fail(Error::cannot_open_source);

  const SourceLock lock(source, is(retries, kind::numeric)
                                    ? _parni(retries)
                                    : signed_word(dos::default_sharing_retries));
  if (lock.refused()) return build.fail(Error::source_locked);

  Header header;
  if (!source.read_page(header.bytes.data()) || !header.geometry().is_sound()) {
    return build.fail(Error::bad_source);
  }
  for (std::string* const bound : {&build.range.low, &build.range.high}) {
    bound->resize(std::min(bound->size(), header.geometry().key_size));
  }

  // Creating truncates. Under any other spelling it is DOS that refuses to create an open file.
  const bool is_source = std::string_view(_parc(target_name)) == _parc(source_name);
  const File target(is_source ? no_file : file_create(_parc(target_name), dos::normal_attribute));
  if (!target.is_open()) return build.fail(Error::cannot_create_target);
  write_target(build, source, header, target);
}

}  // namespace

void SUBNTX() {
  Build build;
  if (RunningBuild::get()) {
    build.fail(Error::bad_parameter);  // called from its own callback
  } else {
    const RunningBuild running(build);
    take_parameters(build);
    if (build.ok()) build_index(build);
  }

  if (!build.ok()) return _retni(static_cast<std::int16_t>(build.error));
  _retnl(static_cast<std::int32_t>(build.keys_written));
}

}  // namespace makcen::subindex
