// A line is printed in passes: its accents first, with the paper up, and then its base line, each
// of the two PASS times. A pass is one run in text mode; in bit-image mode it is one run for each
// bit-image command that it needs.
#include "printdrv/lines.h"

#include <limits>
#include <optional>

#include "printdrv/bit_image.h"
#include "printdrv/control_codes.h"
#include "printdrv/downloads.h"
#include "printdrv/output.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

struct Line {
  bool has_overprints() const { return !overprinted.empty(); }

  Bytes text;               // without the line end
  Bytes overprinted;        // as far as its last accent
  std::optional<Byte> end;  // none when the data ran out
  bool has_printables = false;
};

struct Pass {
  Bytes text;
  bool overprint;
  std::size_t band = 0;
};

struct Run {
  std::size_t length = 0;  // in bytes of the line
  Word columns = 0;
  StateWord attributes;  // those that choose the command
};

bool bit_image_mode() { return driver.prn_flags.has(flag::bit_image); }

// The first record for that character and pass. Without one the glyphs are the character and blank.
SeqMatch prn_find_seq(Byte character, Byte pass_index) {
  const SeqMatch& match = definition.seq_index[pass_index][character];
  return match.found ? match : SeqMatch{false, {}, character, ' '};
}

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

// Lives for one call of prn_process_lines. At any byte the error block may run another, which moves
// the paper and switches attributes. prn_state follows that, as it stands for the printer; what the
// interrupted line needs in order to go on is in its Line, Pass and run.
class LinePrinter {
 public:
  explicit LinePrinter(Bytes data) : data_(data) {}

  void print() {
    start_job_if_due();
    while (place_ < data_.size()) {
      const Line line = prescan();
      place_paper(line);
      prn_print_passes(line);
      if (line.end) end_line(*line.end);
    }
  }

 private:
  void start_job_if_due() {
    if (state_.has(boot_due)) prn_boot_downloads(out_);
    if (!state_.has(init_due)) return;
    out_.prn_send_slot(definition.INIT);
    state_.assign(init_due | job_open, job_open);
    if (definition.LF_DUP.empty()) state_.set(paper_up);
  }

  std::optional<Byte> prn_next_byte() {
    if (place_ == data_.size()) return std::nullopt;
    return data_[place_++];
  }

  // Takes the next line. Of its codes only the choice of line feed takes effect yet.
  Line prescan() {
    const std::size_t start = place_;
    Line line;
    while ((line.end = prn_next_byte()) && !prn_is_line_end(*line.end)) {
      line.text = data_.subspan(start, place_ - start);
      const Byte byte = line.text.back();
      if (prn_control_code(byte, state_)) continue;
      line.has_printables = true;
      if (prn_find_seq(byte, seq_record::overprint_pass).found) line.overprinted = line.text;
    }
    return line;
  }

  // Paper that is down and cannot be raised stays down, and the line goes without its accents.
  void place_paper(const Line& line) {
    if (state_.has(paper_up) && !line.has_overprints()) {
      out_.prn_send_slot(definition.LF_DDN);
      state_.clear(paper_up);
    } else if (!state_.has(paper_up) && line.has_overprints() && !definition.LF_DUP.empty()) {
      out_.prn_send_slot(definition.LF_DUP);
      state_.set(paper_up);
    }
  }

  void prn_print_passes(const Line& line) {
    StateWord start = state_;
    if (start.has(paper_up)) {
      repeat_pass(line, {line.overprinted, true});
      start.clear(paper_up);
      return_to(start, line, definition.LF_DDN);
    }
    repeat_pass(line, {line.text, false});
  }

  // A line with nothing to print is not repeated, except to move the paper its share of a row.
  void repeat_pass(const Line& line, Pass pass) {
    const StateWord start = state_;
    print_pass(pass);
    if (!line.has_printables && line.end != '\n') return;
    while (++pass.band < definition.PASS) {
      return_to(start, line, definition.LF_LINE);
      print_pass(pass);
    }
  }

  // Brings attributes and print head back to the start of the line, and moves the paper.
  void return_to(StateWord start, const Line& line, Slot separator) {
    if (!bit_image_mode()) prn_restore_attributes(out_, state_, start);
    if (line.has_printables) out_.prn_buf_set_byte('\r');
    out_.prn_buf_add_slot(separator);
    out_.prn_buf_flush();
    state_.assign(all_attributes | paper_up, start);
  }

  void print_pass(const Pass& pass) {
    if (pass.overprint && state_.has(ULINE)) {  // accents are never underlined
      out_.prn_send_slot(definition.ULINE[off]);
      state_.clear(ULINE);
    }
    if (!bit_image_mode()) return print_text(pass);
    for (Bytes rest = pass.text; !rest.empty();) rest = rest.subspan(print_run(rest, pass));
  }

  void print_text(const Pass& pass) {
    const Byte pass_index = pass.overprint ? seq_record::overprint_pass : seq_record::base_pass;
    for (const Byte byte : pass.text) {
      if (pass.overprint && byte == uline_code) continue;
      if (const auto control = prn_control_code(byte, state_)) {
        state_.assign(all_attributes, control->state);
        out_.prn_send_slot(control->sequence);
      } else if (const SeqMatch match = prn_find_seq(byte, pass_index); match.found) {
        out_.prn_send_slot(match.sequence);
      } else {
        out_.send_byte(pass.overprint ? ' ' : byte);
      }
    }
  }

  // Prints the first run of the text and gives its length. The run has its own attributes, since it
  // must deliver the columns that its command announces. The command goes out with the first glyph.
  std::size_t print_run(Bytes text, const Pass& pass) {
    StateWord attributes = state_;
    const Run run = measure_run(text, attributes);
    if (run.columns > 0) {
      prn_start_run(out_, run.attributes);
      out_.prn_buf_add_word(run.columns);
    }
    for (const Byte byte : text.first(run.length)) {
      if (pass.overprint && byte == uline_code) {
        out_.prn_buf_flush();
      } else if (const auto control = prn_control_code(byte, attributes)) {
        attributes = control->state;
        state_.assign(all_attributes, attributes);
      } else {
        const SeqMatch match = prn_find_seq(byte, seq_record::base_pass);
        const Byte glyph = pass.overprint ? match.overprint_glyph : match.glyph;
        prn_glyph_columns(out_, {glyph, pass.band, 1, prn_glyph_width(attributes)}, attributes);
        out_.prn_buf_flush();
      }
    }
    return run.length;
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
    if (!state_.has(job_open) || definition.EXIT.empty()) return;
    out_.prn_send_slot(definition.EXIT);
    state_.assign(job_bits, boot_due | init_due);
  }

  static constexpr StateWord& state_ = driver.prn_state;

  Bytes data_;
  std::size_t place_ = 0;
  OutputBuffer out_;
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
