#include "program/link_table.h"

#include "nation/font.h"
#include "nation/keyboard.h"
#include "nation/routines.h"
#include "nation/state.h"
#include "nation/texts.h"
#include "printdrv/intercept.h"
#include "printdrv/ports.h"
#include "printdrv/setcprint.h"
#include "printdrv/state.h"

namespace makcen {
namespace {

using platform::runtime::LinkTable;

constexpr void (*module_resets[])() = {
    nation::reset_module,
    printdrv::reset_module,
};

constexpr LinkTable::Export exports[] = {
    {"SETCP", nation::SETCP},
    {"SETCPFONT", nation::SETCPFONT},
    {"SETCPKEYB", nation::SETCPKEYB},
    {"SETCPRINT", printdrv::SETCPRINT},
};

// The order decides the INT 21h chain: the national module's hook comes to stand in front.
constexpr Initialiser initialisation_list[] = {
    printdrv::prn_init_dos_hook,     //
    printdrv::prn_init_timer_hook,   //
    printdrv::prn_init_detect_port,  //
    nation::nation_init_dos_hook,   nation::nation_init_kbd_vector, nation::nation_init_video_mode,
};

constexpr ExitEntry exit_list[] = {nation::nation_exit_restore_font};

}  // namespace

constinit const LinkTable link_table = {
    .module_resets = module_resets,
    .exports = exports,
    .imports = {},
    .initialisation_list = initialisation_list,
    .exit_list = exit_list,
    .error_text = nation::nation_error_text,
};

}  // namespace makcen
