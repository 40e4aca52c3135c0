// The keyboard driver, and the INT 21h hook that takes it out when the program ends.
#pragma once

#include <optional>

#include "nation/layouts.h"

namespace makcen::nation {

// SETCPKEYB([nMode]) -> the mode before the call, or -1
void SETCPKEYB();

// Sets the mode at that parameter position, if one is given. Gives the mode before the call, or
// nothing when the parameter is no mode.
std::optional<KeyboardMode> nation_kbd_set_mode(int parameter);

void nation_kbd_hook();

int nation_init_dos_hook(int);
int nation_init_kbd_vector(int);

}  // namespace makcen::nation
