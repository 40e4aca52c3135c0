// A line is printed in passes: its accents first, with the paper up, and then its base line, each
// of the two PASS times. A pass is one run in text mode; in bit-image mode it is one run for each
// bit-image command that it needs.
#include "printdrv/lines.h"

#include <limits>
#include <optional>

#include "printdrv/bit_image.h"
#include "printdrv/control_codes.h"
#include "printdrv/downloads.h"
#include "printdrv/load.h"
#include "printdrv/output.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

struct Line {
  Bytes text;               // without the line end
  Bytes overprinted;        // as far as its last accent
  std::optional<Byte> end;  // none when the data ran out
};

struct Run {
  std::size_t length = 0;  // in bytes of the line
  Word columns = 0;
  StateWord attributes;  // those that choose the command
};

bool bit_image_mode() { return driver.prn_flags.has(flag::bit_image); }

// A run ends after the code that switches CONDENS, or before its column count would overflow.
Run measure_run(Bytes text, StateWord state) {
  Run run{.attributes = state};
  for (const Byte byte : text) {
    if (state.has(CONDENS) != run.attributes.has(CONDENS)) break;
    if (const auto control = prn_control_code(byte, state)) {
      state = control->state;
      if (state.has(BOLD | enlarged)) run.attributes.set(enlarged);
    } else {
      const std::size_t columns = run.columns + prn_glyph_width(state) * (state.has(WIDE) ? 2 : 1);
      if (columns > std::numeric_limits<Word>::max()) break;
      run.columns = low_word(columns);
    }
    ++run.length;
  }
  return run;
}

// Lives for one call of prn_process_lines. The error block can start another in its midst.
class LinePrinter {
 public:
  explicit LinePrinter(Bytes data) : data_(data) {}

  void print() {
    start_job_if_due();
    while (place_ < data_.size()) {
      const Line line = prescan();
      place_paper();
      prn_print_passes(line);
      if (line.end) end_line(*line.end);
      publish_state();
    }
  }

 private:
  void start_job_if_due() {
    if (driver.prn_state.has(boot_due)) prn_boot_downloads(out_);
    if (!driver.prn_state.has(init_due)) return;
    out_.prn_send_slot(definition.INIT);
    driver.prn_state.assign(init_due | job_open, job_open);
    if (definition.LF_DUP.empty()) driver.prn_state.set(paper_up);
  }

  std::optional<Byte> prn_next_byte() {
    if (place_ == data_.size()) return std::nullopt;
    return data_[place_++];
  }

  // Takes the next line and marks what it holds. Of its codes only the choice of line feed counts.
  Line prescan() {
    state_ = driver.prn_state;
    state_.clear(overprints_on_line | printables_on_line);
    const std::size_t start = place_;
    Line line;
    while ((line.end = prn_next_byte()) && !prn_is_line_end(*line.end)) {
      line.text = data_.subspan(start, place_ - start);
      const Byte byte = line.text.back();
      if (prn_control_code(byte, state_)) continue;
      state_.set(printables_on_line);
      if (prn_find_seq(byte, seq_record::overprint_pass).found) line.overprinted = line.text;
    }
    if (!line.overprinted.empty()) state_.set(overprints_on_line);
    publish_state();
    return line;
  }

  // Paper that is down and cannot be raised stays down, and the line goes without its accents.
  void place_paper() {
    if (state_.has(paper_up) == state_.has(overprints_on_line)) return;
    if (!state_.has(paper_up) && definition.LF_DUP.empty()) return;
    out_.prn_send_slot(state_.has(paper_up) ? definition.LF_DDN : definition.LF_DUP);
    state_.toggle(paper_up);
    publish_state();
  }

  void prn_print_passes(const Line& line) {
    StateWord start = state_;
    // A line with nothing to print is not repeated, except to move the paper its share of a row.
    const bool repeats = start.has(printables_on_line) || line.end == '\n';
    const std::size_t passes = repeats ? definition.PASS : 1;

    if (start.has(paper_up)) {
      repeat_pass(line.overprinted, passes);
      start.clear(paper_up);
      return_to(start, definition.LF_DDN);
    }
    repeat_pass(line.text, passes);
  }

  // At least once.
  void repeat_pass(Bytes text, std::size_t passes) {
    const StateWord start = state_;
    print_pass(text, 0);
    for (std::size_t band = 1; band < passes; ++band) {
      return_to(start, definition.LF_LINE);
      print_pass(text, band);
    }
  }

  // Brings attributes and print head back to the start of the line, and moves the paper.
  void return_to(StateWord start, Slot separator) {
    if (!bit_image_mode()) prn_restore_attributes(out_, state_, start);
    if (state_.has(printables_on_line)) out_.prn_buf_set_byte('\r');
    out_.prn_buf_add_slot(separator);
    out_.prn_buf_flush();
    state_ = start;
    publish_state();
  }

  void print_pass(Bytes text, std::size_t band) {
    while (!text.empty()) {
      const Run run = bit_image_mode() ? measure_run(text, state_) : Run{text.size(), 0, state_};
      if (state_.has(paper_up) && state_.has(ULINE)) {  // accents are never underlined
        out_.prn_send_slot(definition.ULINE[off]);
        state_.clear(ULINE);
        publish_state();
      }
      if (run.columns > 0) {
        prn_start_run(out_, run.attributes);
        out_.prn_buf_add_word(run.columns);
      }
      for (const Byte byte : text.first(run.length)) print_byte(byte, band);
      text = text.subspan(run.length);
    }
  }

  void print_byte(Byte byte, std::size_t band) {
    if (byte == uline_code && state_.has(paper_up)) return out_.prn_buf_flush();
    if (const auto control = prn_control_code(byte, state_)) {
      state_ = control->state;
      publish_state();
      if (!bit_image_mode()) out_.prn_send_slot(control->sequence);
    } else if (bit_image_mode()) {
      print_glyph(byte, band);
    } else {
      print_character(byte);
    }
  }

  void print_character(Byte character) {
    const bool overprint = state_.has(paper_up);
    const SeqMatch match =
        prn_find_seq(character, overprint ? seq_record::overprint_pass : seq_record::base_pass);
    if (match.found) return out_.prn_send_slot(match.sequence);
    out_.send_byte(overprint ? ' ' : character);
  }

  // The run's command waits in the output buffer and goes out with its first glyph.
  void print_glyph(Byte character, std::size_t band) {
    const SeqMatch match = prn_find_seq(character, seq_record::base_pass);
    const Byte glyph = state_.has(paper_up) ? match.overprint_glyph : match.glyph;
    prn_glyph_columns(out_, {glyph, band, 1, prn_glyph_width(state_)}, state_);
    out_.prn_buf_flush();
  }

  // A line feed stops at the height of the next row's accents.
  void end_line(Byte line_end) {
    switch (line_end) {
      case '\r': out_.send_byte('\r'); break;
      case '\f':
        out_.send_byte('\f');
        if (definition.LF_DUP.empty()) state_.set(paper_up);
        break;
      case '\n':
        out_.prn_send_slot(driver.prn_current_lf);
        state_.set(paper_up);
        break;
      default: end_job();
    }
  }

  void end_job() {
    if (!driver.prn_state.has(job_open) || definition.EXIT.empty()) return;
    out_.prn_send_slot(definition.EXIT);
    driver.prn_state.assign(job_bits, boot_due | init_due);
  }

  // Follows every change of state_, since the next byte may be the one that ends the write.
  void publish_state() const { driver.prn_state.assign(~job_bits, state_); }

  Bytes data_;
  std::size_t place_ = 0;
  OutputBuffer out_;

  // The line's own attributes, paper position and marks, safe from what the error block prints. The
  // job bits are read and written in prn_state alone, where the timer sets one of them.
  StateWord state_;
};

}  // namespace

bool prn_process_lines(Bytes bytes) {
  try {
    LinePrinter(bytes).print();
    return true;
  } catch (const WriteGivenUp&) {
    return false;
  }
}

}  // namespace makcen::printdrv
