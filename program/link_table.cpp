#include "program/link_table.h"

namespace makcen {

constinit const platform::runtime::LinkTable link_table = {
    .module_resets = {},
    .exports = {},
    .imports = {},
    .initialisation_list = {},
    .exit_list = {},
    .error_text = [](Word) { return ""; },
};

}  // namespace makcen
