/*
 * Holds the driver's one state, resets it in place, picks the current line feed and puts saved
 * interrupt vectors back.
 */
#include "printdrv/state.h"

namespace makcen::printdrv {

constinit DriverStorage driver_storage;

void reset_module() { driver = Driver(); }

void prn_select_lf(Byte code) {
  const Slot line_feeds[] = {definition.LF1, definition.LF2, definition.LF3};
  // The code must lie between select_lf1 and select_lf3: 0x1E gives index 1, LF2.
  const Slot chosen = line_feeds[code - select_lf1];
  if (!chosen.empty()) driver.prn_current_lf = chosen;
}

void prn_restore_dos_vector() { dos::set_vector(Interrupt::dos, driver.prn_saved_int21); }

void prn_restore_timer_vector() { dos::set_vector(Interrupt::timer_tick, driver.prn_saved_int1c); }

}  // namespace makcen::printdrv
