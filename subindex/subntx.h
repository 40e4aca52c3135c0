// The sub-index builder: writes a new NTX index with some of the keys of an existing one.
#pragma once

namespace makcen::subindex {

// SUBNTX(cSource, cTarget, cLow [, cHigh [, cPattern [, xCallback [, nRetries]]]])
//   -> the number of keys written, or a negative Error
// After an error the target, if it was created, stays on disk and must not be used.
void SUBNTX();

}  // namespace makcen::subindex
