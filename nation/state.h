// Everything that the national module keeps between calls.
#pragma once

#include <array>
#include <cstddef>

#include "hostapi/machine.h"
#include "hostapi/parameter.h"
#include "nation/code_page.h"
#include "nation/layouts.h"

namespace makcen::nation {

struct State {
  CodePageHeader cp_header = header_895;  // only SETCP writes it

  // Two converted texts stay valid at a time, because the host's report of a fatal error fetches
  // two before it prints either. The last byte of each buffer is a NUL that nothing writes.
  std::array<std::array<char, 80 + 1>, 2> nation_display_buffer{};
  std::size_t last_display_buffer = 0;

  Byte saved_video_mode = 0;  // bit 7: a national font has been loaded
  Word saved_cursor_shape = 0;
  Word saved_cursor_pos = 0;

  KeyboardMode kbd_mode = KeyboardMode::qwertz;  // although the driver starts unhooked
  DeadKey kbd_dead_key = DeadKey::none;
  Byte kbd_prev_scan = 0;
  Handler saved_int09 = nullptr;
  Handler saved_int21 = nullptr;
};

extern constinit State state;

void reset_module();

inline constexpr auto& nation_get_param = get_param;

}  // namespace makcen::nation
