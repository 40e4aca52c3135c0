// The handler at the end of the INT 21h chain: a DOS with file sharing loaded.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "hostapi/dos.h"
#include "platform/pc/open_file.h"
#include "platform/pc/printer.h"

namespace makcen::platform::pc {

class DiskFile;

class Dos {
 public:
  Dos(std::span<Handler, 256> vectors, Printers& printers);

  void serve(Registers& call);

  // Points the standard printer handle at another device than LPT1.
  void redirect_printer(std::string_view device);

  // Handles that the program has opened and not closed.
  std::size_t open_handles() const;
  Word sharing_retries() const { return sharing_retries_; }

  std::optional<Word> code_page = 437;  // none: a DOS too old to tell
  std::optional<Byte> exit_code;        // of the last terminate call

 private:
  static constexpr std::size_t handle_count = 20;
  static constexpr Word first_free_handle = dos::standard_printer + 1;

  dos::Error dispatch(Registers& call);
  dos::Error serve_handle(Registers& call);
  dos::Result<Word> open(const Registers& call);
  dos::Result<std::unique_ptr<OpenFile>> open_disk_file(std::string_view path, Byte access,
                                                        bool create) const;
  bool is_open(const DiskFile& file) const;
  dos::Error lock(OpenFile& file, const Registers& call) const;
  void terminate(const Registers& call);

  std::span<Handler, 256> vectors_;
  Printers& printers_;
  std::array<std::unique_ptr<OpenFile>, handle_count> handles_;
  Word sharing_retries_ = dos::default_sharing_retries;
  Word sharing_delay_loops_ = 1;
};

}  // namespace makcen::platform::pc
