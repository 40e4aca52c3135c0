#include "program/link_table.h"

#include "nation/font.h"
#include "nation/keyboard.h"
#include "nation/routines.h"
#include "nation/state.h"
#include "nation/texts.h"

namespace makcen {
namespace {

using platform::runtime::LinkTable;

constexpr void (*module_resets[])() = {
    nation::reset_module,
};

constexpr LinkTable::Export exports[] = {
    {"SETCP", nation::SETCP},
    {"SETCPFONT", nation::SETCPFONT},
    {"SETCPKEYB", nation::SETCPKEYB},
};

constexpr Initialiser initialisation_list[] = {
    nation::nation_init_dos_hook,
    nation::nation_init_kbd_vector,
    nation::nation_init_video_mode,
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
