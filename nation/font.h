// The screen font: the national letters built from the adapter's ROM font, or a whole font loaded
// from an image that the application supplies.
#pragma once

namespace makcen::nation {

// SETCPFONT([cImage | lLoad]) -> lSuccess
void SETCPFONT();

// Acts on the font choice at that parameter position: a font image is loaded, .F. loads nothing,
// and .T., the empty text or no value build the letters of the code page in force.
bool nation_load_font(int parameter);

int nation_init_video_mode(int);

// Brings the ROM font back if a national font was ever loaded. Screen and cursor stay.
void nation_exit_restore_font();

}  // namespace makcen::nation
