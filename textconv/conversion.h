// Converting a text between the code pages, and telling which one it is in. Both routines look no
// further than the first NUL or 0xFF byte.
#pragma once

namespace makcen::textconv {

// JQ_PREVOD(cText, nConversion) -> cConverted
// 1: Kamenický to ASCII, 2: Latin 2 to ASCII, 3: Kamenický to Latin 2, 4: Latin 2 to Kamenický.
// A text that shows itself to be in the target page already comes back unchanged.
void JQ_PREVOD();

// JQ_FKOD(cText) -> 1 for each byte that is a letter only in Kamenický, and 10,000 for each that is
// one only in Latin 2
void JQ_FKOD();

}  // namespace makcen::textconv
