/*
 * Serves the application's calls to the driver, choosing the action by the type of the first
 * argument. Text goes to the loader, a number selects a Form, and a logical or no argument deals
 * with the active flag. Each path posts its own result, and a rejected argument ends the call
 * before anything is posted or changed.
 */
#include "printdrv/setcprint.h"

#include <utility>

#include "hostapi/parameter.h"
#include "printdrv/load.h"
#include "printdrv/ports.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

constexpr auto& prn_get_param = get_param;

enum class Form : Word {
  flag_word = 1,
  error_line,
  load_code,
  title,
  ready,
  detect_port,
  take_pending,
};

// The flag word is prn_flags below the high byte of prn_state.
constexpr unsigned settable_flags = flag::watch_power | flag::active;
// The other bits follow from the driver's own work and can only be read.
constexpr unsigned settable = settable_flags | job_bits;
constexpr unsigned reported = settable | flag::bit_image | flag::download | flag::loaded;

void access_flag_word() {
  const Parameter chosen = prn_get_param(2, kind::numeric | may_be_absent, 0xFFFF);
  const Parameter setting = prn_get_param(3, kind::numeric | kind::logical | may_be_absent);
  if (chosen.rejected() || setting.rejected()) return;

  // The mask limits both the change and the answer. With mask 0x60 and a true setting it shrinks
  // to 0x20: watch_power is set, loaded is left alone, and the word returned, read after the
  // change, is 0x20.
  unsigned mask = low_word(chosen.number());
  if (setting.present()) {
    mask &= settable;
    const bool set =
        setting.is(kind::logical) ? setting.logical() : low_word(setting.number()) != 0;
    driver.prn_flags.assign(mask & settable_flags, set ? mask : 0);
    driver.prn_state.assign(mask & job_bits, set ? mask : 0);
  }
  const Word word = make_word(high_byte(driver.prn_state.value()), driver.prn_flags.value());
  _retni(signed_word(word & mask & reported));
}

// Bytes of a line being printed come first; the line buffer then waits for another call. Either
// source is marked empty as it is taken, so no byte is handed out twice.
Bytes take_pending() {
  if (!definition.line_in_print.empty()) return std::exchange(definition.line_in_print, {});
  return {definition.line_buffer.get(), std::exchange(definition.line_buffer_fill, Word{0})};
}

// Form can hold any Word, so a number without a case falls through and posts nothing.
void run_form(Form form) {
  switch (form) {
    case Form::flag_word: return access_flag_word();
    case Form::error_line: return _retni(signed_word(driver.error_line));
    case Form::load_code: return _retni(static_cast<std::int16_t>(driver.load_code));
    case Form::title: return post_text(definition.bytes(definition.TITL));
    case Form::ready: return _retl(printer_is_ready());
    case Form::detect_port: prn_init_detect_port(0); return _retl(driver.prn_port_seen != no_port);
    case Form::take_pending: return post_text(take_pending());
  }
}

void load_definition(Bytes text) {
  const Parameter directory = prn_get_param(2, kind::character | may_be_absent, MutableBytes{});
  if (directory.rejected()) return;
  _retl(prn_load_definition(text_of(text), text_of(directory.text())));
}

}  // namespace

void SETCPRINT() {
  const Parameter first =
      prn_get_param(1, kind::character | kind::numeric | kind::logical | may_be_absent);
  if (first.rejected()) return;
  if (first.is(kind::character)) return load_definition(first.text());
  if (first.is(kind::numeric)) return run_form(Form{low_word(first.number())});

  // Posted before the change, so the caller gets the old setting. Without a loaded definition the
  // argument is ignored.
  _retl(driver.prn_flags.has(flag::active));
  if (first.present() && driver.prn_flags.has(flag::loaded)) {
    driver.prn_flags.assign(flag::active, first.logical() ? flag::active : 0);
  }
}

}  // namespace makcen::printdrv
