/*
 * Looks up Slovak texts by number and delivers them in the code page in force. Messages and error
 * texts are stored here in Kamenický, while weekday and month names come from the current page
 * header; all of these pass through nation_display_text. Under 895 that returns the stored
 * pointer, otherwise it converts into one of two buffers in the shared state, used in turn.
 */
#include "nation/texts.h"

#include <algorithm>
#include <span>

#include "nation/state.h"

namespace makcen::nation {
namespace {

// The position is the message number, so an insertion would renumber everything after it: "A/N" is
// 12.
constexpr const char* nation_messages[] = {
    "",
    u"Databázove súbory #Záznamov   Posl.zmeny    Veľkosť"_kam,
    u"Chcete viac príkladov?"_kam,
    u"Stránka:"_kam,
    u"** Medzisúčet **"_kam,
    u"* Submedzisúčet *"_kam,
    u"*** Spolu ***"_kam,
    u"Vkl"_kam,
    u"   "_kam,
    u"Chybný dátum"_kam,
    u"Rozsah "_kam,
    u" - "_kam,
    u"A/N"_kam,
    u"NESPRÁVNY VÝRAZ"_kam,
};

struct ErrorText {
  Word code;
  const char* text;
  Word same_as = 0;  // for a code without a text of its own
};

// The search is linear and takes the first match, so the order is free but a repeated code would
// be ignored. A same_as must lead to an entry with a text, never back to itself.
constexpr ErrorText error_texts[] = {
    {1, u"Chybný argument"_kam},
    {2, u"Chyba rozsahu"_kam},
    {3, u"Pridlhý reťazec"_kam},
    {4, u"Priveľké číslo"_kam},
    {5, u"Nulový deliteľ"_kam},
    {6, u"Numerická chyba"_kam},
    {7, u"Syntaktická chyba"_kam},
    {8, u"Príliš komplexná operácia"_kam},
    {11, u"Málo pamäti"_kam},
    {12, u"Nedefinovaná funkcia"_kam},
    {13, u"Žiadna exportovaná metóda"_kam},
    {14, u"Premenná neexistuje"_kam},
    {15, u"ALIAS neexistuje"_kam},
    {16, u"Žiadna exportovaná premenná"_kam},
    {20, u"Chyba pri tvorbe"_kam},
    {21, u"Chyba pri otváraní"_kam},
    {22, u"Chyba pri zatváraní"_kam},
    {23, u"Chyba pri čítaní"_kam},
    {24, u"Chyba pri zápise"_kam},
    {25, u"Chyba pri tlači"_kam},
    {30, u"Nepodporovaná operácia"_kam},
    {31, u"Prekročený limit"_kam},
    {32, u"Zistené poškodenie"_kam},
    {33, u"Chybný dátový typ"_kam},
    {34, u"Chybná dátová dĺžka"_kam},
    {35, u"Pracovná oblasť nie je použitá"_kam},
    {36, u"Pracovná oblasť nemá index"_kam},
    {37, u"Je nutná exkluzívnosť"_kam},
    {38, u"Je nutné uzamknutie"_kam},
    {39, u"Zápis nie je povolený"_kam},
    {40, u"Append-uzamknutie neúspešné"_kam},
    {415, u"Nemôžem otvoriť OVERLAY súbor"_kam},
    {416, u"Chyba pri čítaní OVERLAY súboru"_kam},
    {331, u"Pretečenie pamäti pre reťazec/pole"_kam},
    {332, nullptr, 331},
    {340, u"Priveľa EXTEND uzamknutí"_kam},
    {650, u"Málo miesta v zásobníku procesora"_kam},
    {667, u"Málo miesta v EVAL-zásobníku"_kam},
    {668, nullptr, 667},
    {669, nullptr, 667},
    {5300, u"Málo pamäti"_kam},
    {5301, nullptr, 5300},
    {5302, u"Nedostatok konvenčnej pamäti"_kam},
    {5304, nullptr, 5302},
    {5305, nullptr, 5302},
    {5306, nullptr, 5302},
    {5311, u"Nemôžem vytvoriť \"VM swap\" súbor"_kam},
    {5312, u"\"VM swap\" súbor je prealokovaný"_kam},
    {5313, u"Málo miesta pre \"VM swap\" súbor"_kam},
    {9996, u"Zrušené"_kam},
    {9997, u"Neúspešná oprava chyby"_kam},
    {9998, u"Neopraviteľná chyba"_kam},
    {9999, u"Interná chyba"_kam},
};

const char* stored_error_text(Word code) {
  const auto* const record = std::ranges::find(error_texts, code, &ErrorText::code);
  if (record == std::end(error_texts)) return "";
  // Code 5305 has no text, so the search runs again for 5302 and gives that one's.
  return record->text ? record->text : stored_error_text(record->same_as);
}

const char* display_entry(std::span<const char* const> list, Word n) {
  // The number is unsigned, so one comparison covers the range: with 14 messages, 13 is the last
  // that finds an entry and 14 gives the empty text.
  return nation_display_text(n < list.size() ? list[n] : "");
}

}  // namespace

const char* nation_weekday_name(Word weekday) {
  return display_entry(state.cp_header.weekday_names, weekday);
}

const char* nation_month_name(Word month) {
  return display_entry(state.cp_header.month_names, month);
}

const char* nation_yes_no_letters() { return state.cp_header.yes_no_letters; }

const char* nation_short_version() { return "Dovidoz (R) 5.01"; }

const char* nation_version_text(Word long_form) {
  return long_form ? "Dovidoz (R) 5.01 Rev. 1.29 SLOVAK (FIX-CH)" : nation_short_version();
}

const char* nation_error_text(Word code) { return nation_display_text(stored_error_text(code)); }

const char* nation_display_text(const char* stored) {
  // No copy is made here, so the 80-byte limit does not apply and neither buffer is touched.
  if (state.cp_header.code_page == kamenicky) return stored;

  // Moving on before writing spares the result of the previous call. From the initial 0, calls
  // fill buffer 1, then 0, then 1 again, which overwrites the first result.
  state.last_display_buffer = (state.last_display_buffer + 1) % state.nation_display_buffer.size();
  auto& buffer = state.nation_display_buffer[state.last_display_buffer];
  // The loop stops short of the last byte, whose NUL ends a text of 80 bytes or more.
  for (std::size_t i = 0; i < buffer.size() - 1; ++i) {
    buffer[i] = static_cast<char>(nation_from_kam(state.cp_header, low_byte(stored[i])));
    // Testing after the store puts the terminator into the buffer too, which hides whatever a
    // longer text left there earlier, and keeps the loop from reading past the end of the stored
    // text.
    if (buffer[i] == '\0') break;
  }
  return buffer.data();
}

// A rejected parameter counts as 0, the empty message.
void nation_message_text() {
  _retc(display_entry(nation_messages, low_word(nation_get_param(1, kind::numeric).number())));
}

}  // namespace makcen::nation
