// The application's one way to steer the printer driver.
#pragma once

namespace makcen::printdrv {

// SETCPRINT()                      -> whether the translation is on
// SETCPRINT(lOn)                   -> whether it was
// SETCPRINT(cText [, cDirectory])  -> whether the definition was loaded
// SETCPRINT(1 [, nMask [, xSet]])  -> the flag word
// SETCPRINT(2) to SETCPRINT(4)     -> error line, load code, title
// SETCPRINT(5) to SETCPRINT(7)     -> printer ready, port found, pending bytes
// Anything else gives NIL and changes nothing.
void SETCPRINT();

}  // namespace makcen::printdrv
