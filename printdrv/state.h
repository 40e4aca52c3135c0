// Everything that the printer driver PRINT_CS keeps between calls.
#pragma once

#include "hostapi/machine.h"
#include "printdrv/definition.h"

namespace makcen::printdrv {

template <class Storage>
class Bits {
 public:
  constexpr Bits(unsigned bits = 0) : bits_(static_cast<Storage>(bits)) {}

  Storage value() const { return bits_; }
  bool has(unsigned any_of) const { return (bits_ & any_of) != 0; }
  void set(unsigned mask) { assign(mask, mask); }
  void clear(unsigned mask) { assign(mask, 0); }
  void toggle(unsigned mask) { assign(mask, ~unsigned{bits_}); }
  void assign(unsigned mask, Bits from) { *this = (bits_ & ~mask) | (from.bits_ & mask); }

 private:
  Storage bits_;
};

// Bits of prn_flags.
namespace flag {
inline constexpr unsigned bit_image = 0x01;
inline constexpr unsigned download = 0x02;  // of either kind
inline constexpr unsigned raw_download = 0x04;
inline constexpr unsigned flushing = 0x10;  // the line buffer's contents are being printed
inline constexpr unsigned watch_power = 0x20;
inline constexpr unsigned loaded = 0x40;
inline constexpr unsigned active = 0x80;  // printer writes are taken over
}  // namespace flag

// Bits of prn_state: the print attributes,
inline constexpr unsigned ELITE = 0x01;
inline constexpr unsigned BOLD = 0x02;
inline constexpr unsigned CONDENS = 0x04;
inline constexpr unsigned ITALIC = 0x08;
inline constexpr unsigned HIGH = 0x10;
inline constexpr unsigned WIDE = 0x20;
inline constexpr unsigned ULINE = 0x40;
inline constexpr unsigned enlarged = 0x80;  // set exactly when WIDE or HIGH is
inline constexpr unsigned all_attributes = 0xFF;
// the paper,
inline constexpr unsigned paper_up = 0x0100;  // the head stands where accents are printed
// and the job.
inline constexpr unsigned boot_due = 0x2000;  // with the downloads
inline constexpr unsigned init_due = 0x4000;
inline constexpr unsigned job_open = 0x8000;
inline constexpr unsigned job_bits = boot_due | init_due | job_open;

using StateWord = Bits<Word>;

// A port is a parallel port's BIOS number, a serial port's with serial_port added, or no_port.
inline constexpr Word serial_port = 0x8000;
inline constexpr Word no_port = 0xFFFF;
constexpr bool is_parallel(Word port) { return (port & serial_port) == 0; }

inline constexpr Byte ticks_between_polls = 9;

struct Driver {
  Bits<Byte> prn_flags;

  // The timer may set boot_due during any DOS call, so no copy taken before one is stored whole.
  StateWord prn_state;

  Definition prn_definition;
  Slot prn_current_lf;
  Word error_line = 0;
  LoadCode load_code = LoadCode::ok;

  // Changes whenever the definition is dropped, which a write in progress must notice.
  unsigned generation = 0;

  // The number of port detections and the last one's handle, which a write in progress follows.
  unsigned detections = 0;
  Word detected_handle = dos::standard_printer;

  Word prn_out_handle = dos::standard_printer;
  Word prn_port_seen = no_port;
  Word prn_last_port = 0;      // the last parallel one
  StateWord prn_pending_boot;  // boot_due: that one lost power while no port was recorded
  Byte prn_tick_countdown = ticks_between_polls;
  bool probing = false;

  Handler prn_saved_int21 = nullptr;
  Handler prn_saved_int1c = nullptr;
};

// The state has no static destructor: what it holds is the host's, and goes back in reset_module,
// which a program that is itself a static object runs later than such a destructor would.
union DriverStorage {
  constexpr DriverStorage() : driver() {}
  ~DriverStorage() {}  // NOLINT(modernize-use-equals-default): that would delete it

  Driver driver;
};

extern constinit DriverStorage driver_storage;
inline constexpr Driver& driver = driver_storage.driver;
inline constexpr Definition& definition = driver.prn_definition;

void reset_module();

// The control codes that choose LF1, LF2 and LF3.
inline constexpr Byte select_lf1 = 0x1D;
inline constexpr Byte select_lf3 = 0x1F;

// Makes the chosen line feed the current one, unless it is empty.
void prn_select_lf(Byte code);

inline void prn_chain_vector(Handler saved, Registers& registers) { saved(registers); }
inline void prn_chain_int21(Registers& call) { prn_chain_vector(driver.prn_saved_int21, call); }

void prn_restore_dos_vector();
void prn_restore_timer_vector();

}  // namespace makcen::printdrv
