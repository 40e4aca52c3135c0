// The compression bridge. The library's callbacks become calls of the application's R_DATA and
// W_DATA, which trade the pieces through the first three routines and do all file handling.
#pragma once

namespace makcen::textconv {

// PK_GETSIZE() -> the size of the piece that is wanted, handed out or just supplied
void PK_GETSIZE();

// PK_GETBUF() -> the piece, inside W_DATA
void PK_GETBUF();

// PK_SETBUF(cData [, nLength]) supplies a piece, inside R_DATA. None, or an empty one, ends the
// input.
void PK_SETBUF();

// PK_IMPLODE(nDictionary, nMode) and PK_EXPLODE() -> .F., whatever happened
void PK_IMPLODE();
void PK_EXPLODE();

void reset_module();

}  // namespace makcen::textconv
