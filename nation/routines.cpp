/*
 * Handles host calls that query or convert by code page: parameters come in through
 * nation_get_param and results go out through the _ret functions. Text conversions pass through
 * Kamenický: the page header decodes a byte, a rule maps the code, and the rule's result is
 * delivered without further encoding. SETCP replaces the header in the shared state, which the
 * accent stripper for the page in force reads on its next call.
 */
#include "nation/routines.h"

#include <algorithm>

#include "hostapi/dos.h"
#include "nation/characters.h"
#include "nation/font.h"
#include "nation/keyboard.h"
#include "nation/state.h"

namespace makcen::nation {
namespace {

void post_whether_answer_is(Byte letter) {
  const Parameter answer = nation_get_param(1, kind::character);
  // Only the first character counts, so "nie" matches N. The test for empty text must precede the
  // indexing.
  _retl(answer.present() && !answer.text().empty() && ascii::to_upper(answer.text()[0]) == letter);
}

// Replaces each letter of the text, as that page reads it, by what the rule makes of its Kamenický
// code.
void convert_letters(const CodePageHeader& page, Byte (*rule)(Byte kam_letter)) {
  const Parameter parameter = nation_get_param(1, kind::character);
  if (parameter.rejected()) return;

  const MutableBytes text = parameter.text();
  const auto convert = [&](Byte byte) {
    const auto letter = nation_to_kam(page, byte);
    // A byte for which the page yields no Kamenický code stays as it is, and the rule never sees
    // it.
    return letter ? rule(*letter) : byte;
  };
  if (parameter.is(kind::by_reference)) {
    // One byte always becomes one byte, so overwriting the text in place is possible and its
    // length holds.
    std::ranges::transform(text, text.begin(), convert);
    _retni(signed_word(text.size()));
  } else {
    std::ranges::transform(text, reinterpret_cast<Byte*>(ret_string_buffer(text.size())), convert);
  }
}

Byte base_letter(Byte letter) { return tab_base_letter[letter]; }

}  // namespace

void SETCP() {
  const Parameter page = nation_get_param(1, kind::numeric | may_be_absent);
  if (page.rejected()) return _retl(false);
  // A call without a page is a pure query and returns before any state changes.
  if (page.absent()) return _retni(signed_word(state.cp_header.code_page));
  const Word number = low_word(page.number());
  if (number != kamenicky && number != latin2) return _retl(false);

  // The font is built for the new page. Whatever fails from here on, the other steps stand.
  state.cp_header = number == kamenicky ? header_895 : header_852;
  const bool font_loaded = nation_load_font(2);
  nation_kbd_hook();
  state.kbd_mode = KeyboardMode::qwertz;
  const bool mode_set = nation_kbd_set_mode(3).has_value();
  _retl(font_loaded && mode_set);
}

void nation_is_no_answer() { post_whether_answer_is('N'); }
void nation_is_yes_answer() { post_whether_answer_is('A'); }

void nation_strip_accents() { convert_letters(state.cp_header, base_letter); }
void nation_strip_accents_895() { convert_letters(header_895, base_letter); }
void nation_strip_accents_852() { convert_letters(header_852, base_letter); }

void nation_895_to_852() {
  convert_letters(header_895, [](Byte letter) { return kam_to_cp852[letter]; });
}

void nation_852_to_895() {
  // The rule changes nothing because convert_letters has already turned the letter into its
  // Kamenický code.
  convert_letters(header_852, [](Byte letter) { return letter; });
}

void nation_class_bits() {
  const Parameter subject = nation_get_param(1, kind::character | kind::numeric);
  if (subject.rejected()) return;

  int bits = 0;
  if (subject.is(kind::character)) {
    // Classes are merged with OR, so a set bit means that at least one character has it; an empty
    // text gives 0.
    for (const Byte byte : subject.text()) bits |= nation_char_class(byte);
  } else if (const Word code = low_word(subject.number()); high_byte(code) == 0) {
    // Codes above 255 keep the result 0: 0x0141 is not taken for 0x41.
    bits = nation_char_class(code);
  }
  _retni(signed_word(bits));
}

void nation_dos_code_page() {
  const auto page = dos::active_code_page();
  _retni(signed_word(page ? page.value : -1));
}

}  // namespace makcen::nation
