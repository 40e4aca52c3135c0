// Two routines that write into the storage of a text parameter.
#pragma once

namespace makcen::textconv {

// CHN(cText) -> the high four bits of the second byte, as "0" to "15". The same digits and a NUL
// overwrite the start of the text.
void CHN();

// STRREPL(cDest, nPos, cSrc, nFrom, nCount) copies nCount bytes, if both runs lie within their
// texts.
void STRREPL();

}  // namespace makcen::textconv
