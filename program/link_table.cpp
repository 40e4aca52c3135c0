/*
 * Binds the modules to the runtime through one constant table. The lists above it name what the
 * runtime may call in each module: state resets, exported routines, start-up hooks and the exit
 * entry. A module's function takes part only if it is listed here.
 */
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
#include "subindex/subntx.h"
#include "textconv/bridge.h"
#include "textconv/conversion.h"
#include "textconv/strings.h"

namespace makcen {
namespace {

using platform::runtime::LinkTable;

// The printer driver's state is static and outlives a Program, so the next one needs it put back
// to its initial values.
constexpr void (*module_resets[])() = {
    nation::reset_module,
    printdrv::reset_module,
    textconv::reset_module,
};

// The string is the name callers use, as in program.call("SETCP", {852}), so a new routine needs a
// row.
constexpr LinkTable::Export exports[] = {
    {"SETCP", nation::SETCP},
    {"SETCPFONT", nation::SETCPFONT},
    {"SETCPKEYB", nation::SETCPKEYB},
    {"SETCPRINT", printdrv::SETCPRINT},
    {"JQ_PREVOD", textconv::JQ_PREVOD},
    {"JQ_FKOD", textconv::JQ_FKOD},
    {"CHN", textconv::CHN},
    {"STRREPL", textconv::STRREPL},
    {"PK_GETSIZE", textconv::PK_GETSIZE},
    {"PK_GETBUF", textconv::PK_GETBUF},
    {"PK_SETBUF", textconv::PK_SETBUF},
    {"PK_IMPLODE", textconv::PK_IMPLODE},
    {"PK_EXPLODE", textconv::PK_EXPLODE},
    {"SUBNTX", subindex::SUBNTX},
};

constexpr LinkTable::Import imports[] = {{"R_DATA", &R_DATA}, {"W_DATA", &W_DATA}};

// The order decides the INT 21h chain: the national module's hook comes to stand in front.
constexpr Initialiser initialisation_list[] = {
    printdrv::prn_init_dos_hook,  printdrv::prn_init_timer_hook,  printdrv::prn_init_detect_port,
    nation::nation_init_dos_hook, nation::nation_init_kbd_vector, nation::nation_init_video_mode,
};

constexpr ExitEntry exit_list[] = {nation::nation_exit_restore_font};

}  // namespace

// Being constant-initialised, the table is ready even for a Program that is a static object in
// another source file.
constinit const LinkTable link_table = {
    .module_resets = module_resets,
    .exports = exports,
    .imports = imports,
    .initialisation_list = initialisation_list,
    .exit_list = exit_list,
    .error_text = nation::nation_error_text,
};

}  // namespace makcen
