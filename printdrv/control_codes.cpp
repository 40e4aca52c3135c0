#include "printdrv/control_codes.h"

#include <algorithm>

namespace makcen::printdrv {
namespace {

struct ControlCode {
  Byte code;
  unsigned mask;
  const SlotPair& slots;
};

// In code order, which is the order in which attributes are restored. Pica is no attribute, but the
// absence of all of them.
// clang-format off
constexpr ControlCode control_code_table[] = {
    {0x01,       ELITE,   definition.ELITE},
    {0x02,       BOLD,    definition.BOLD},
    {0x03,       CONDENS, definition.CONDENS},
    {0x04,       ITALIC,  definition.ITALIC},
    {0x0E,       0,       definition.PICA},
    {0x0F,       WIDE,    definition.WIDE},
    {0x10,       HIGH,    definition.HIGH},
    {uline_code, ULINE,   definition.ULINE},
};
// clang-format on

Control apply_to_bit_image(const ControlCode& entry, StateWord state) {
  if (entry.mask == 0) state.clear(all_attributes);
  state.toggle(entry.mask);
  return {state, {}};
}

// An on sequence without an off sequence selects a whole typeface, which replaces every attribute.
Control apply_to_text(const ControlCode& entry, StateWord state) {
  if (entry.slots[on].empty()) return {state, {}};
  if (entry.slots[off].empty()) state.clear(all_attributes);
  const Slot sequence = entry.slots[state.has(entry.mask) ? off : on];
  state.toggle(entry.mask);
  return {state, sequence};
}

}  // namespace

std::optional<Control> prn_control_code(Byte byte, StateWord state) {
  if (byte > select_lf3) return std::nullopt;
  if (byte >= select_lf1) {
    prn_select_lf(byte);
    return Control{state, {}};
  }

  const auto* const entry = std::ranges::find(control_code_table, byte, &ControlCode::code);
  if (entry == std::end(control_code_table)) return std::nullopt;
  Control control = driver.prn_flags.has(flag::bit_image) ? apply_to_bit_image(*entry, state)
                                                          : apply_to_text(*entry, state);
  control.state.assign(enlarged, control.state.has(WIDE | HIGH) ? enlarged : 0);
  return control;
}

void prn_restore_attributes(OutputBuffer& out, StateWord current, StateWord target) {
  for (const ControlCode& entry : control_code_table) {
    if (current.has(entry.mask) && !target.has(entry.mask)) out.prn_buf_add_slot(entry.slots[off]);
  }
  for (const ControlCode& entry : control_code_table) {
    if (target.has(entry.mask) && !current.has(entry.mask)) out.prn_buf_add_slot(entry.slots[on]);
  }
  out.prn_buf_flush();
}

}  // namespace makcen::printdrv
