/*
 * Gives DOS programs printers that keep what they are sent. open_device turns a name into a Device
 * bound to one Printer, and each byte written goes to accept, which stores it or refuses it.
 * Readiness takes another path: the Device asks through a BIOS call, and the two BIOS handlers
 * answer from the same status field that accept tests. A Device holds a reference to its Printer,
 * so the Printers must outlive it.
 */
#include "platform/pc/printer.h"

#include <algorithm>

#include "hostapi/ascii.h"

namespace makcen::platform::pc {
namespace {

constexpr Byte serial_status_call = 0x03;  // AH of INT 14h
constexpr Byte transmitter_empty = 0x60;   // the line status, in AH
constexpr Byte peer_ready = 0x30;          // DSR and CTS of the modem status, in AL

// The acknowledge bit may be set or clear. The other bits must equal ready exactly, so a single
// error bit is enough to refuse.
bool can_print(Byte status) { return (status & ~bios::status::acknowledge) == Printer::ready; }

bool parallel_ready(Word port) { return can_print(bios::printer_status(port)); }

bool serial_ready(Word port) {
  Registers call{.ax = make_word(serial_status_call, 0), .dx = port};
  interrupt(Interrupt::serial, call);
  // Both bits are needed. One alone gives a non-zero result but still means not ready.
  return (call.al() & peer_ready) == peer_ready;
}

class Device final : public OpenFile {
 public:
  using AskBios = bool (*)(Word port);

  Device(Printer& printer, Word port, AskBios ask_bios)
      : printer_(printer), port_(port), ask_bios_(ask_bios) {}

  dos::Result<Word> read(MutableBytes /*room*/) override { return 0; }

  // In cooked mode Ctrl+Z ends the data.
  dos::Result<Word> write(Bytes data) override {
    // Counts accepted bytes only. If the third of five is refused the result is 2, and a refusal
    // of the first is an error. A leading Ctrl+Z in cooked mode gives 0 without an error.
    Word written = 0;
    for (const Byte byte : data) {
      if (byte == ascii::ctrl_z && !raw_) break;
      if (!printer_.accept(byte)) {
        if (written == 0) return dos::Error::write_fault;
        break;
      }
      ++written;
    }
    return written;
  }

  dos::Result<std::uint32_t> seek(std::uint32_t /*offset*/, dos::Origin /*origin*/) override {
    return 0;
  }

  // Goes through the vector table, where a program can see which port the device drives.
  bool ready_for_output() override { return ask_bios_(port_); }

  Word info() const override { return raw_ ? dos::info_device | dos::info_raw : dos::info_device; }

  dos::Error set_info(Word info) override {
    raw_ = (info & dos::info_raw) != 0;
    return dos::Error::none;
  }

 private:
  Printer& printer_;
  Word port_;
  AskBios ask_bios_;
  bool raw_ = false;
};

std::unique_ptr<OpenFile> open_port(std::string_view name, std::string_view family,
                                    std::span<Printer> printers, Device::AskBios ask_bios) {
  for (std::size_t port = 0; port < printers.size(); ++port) {
    // Port 0 answers to the name ending in 1.
    if (ascii::equal_ignoring_case(name, std::string(family) + std::to_string(port + 1))) {
      return std::make_unique<Device>(printers[port], low_word(port), ask_bios);
    }
  }
  return nullptr;
}

}  // namespace

bool Printer::accept(Byte byte) {
  // Zero means that no failure is armed. After fail_byte(3) two offers pass, the third is refused
  // and the count rests at 0. The countdown comes before the status test, so a byte that the
  // status refuses uses up a count too.
  if (bytes_to_failure_ != 0 && --bytes_to_failure_ == 0) return false;
  if (!can_print(status)) return false;
  received.push_back(static_cast<char>(byte));
  // Runs once the byte is stored, so a change of status made here first affects the next byte.
  if (after_byte) after_byte();
  return true;
}

void Printers::parallel_bios(Registers& call) const {
  if (call.ah() != bios::parallel_status_call) return;
  const Byte status = call.dx < lpt.size() ? lpt[call.dx].status : bios::status::timed_out;
  call.ax = make_word(status, call.al());
}

void Printers::serial_bios(Registers& call) const {
  if (call.ah() != serial_status_call) return;
  const bool ready = call.dx < com.size() && can_print(com[call.dx].status);
  // The line status is the same for every port. Only the modem bits tell whether a printer is
  // there and ready.
  call.ax = make_word(transmitter_empty, ready ? peer_ready : 0);
}

std::unique_ptr<OpenFile> Printers::open_device(std::string_view name) {
  if (ascii::equal_ignoring_case(name, "PRN")) name = "LPT1";
  if (auto device = open_port(name, "LPT", lpt, parallel_ready)) return device;
  return open_port(name, "COM", com, serial_ready);
}

}  // namespace makcen::platform::pc
