// An open index file, read and written in whole pages through the host's file services.
#pragma once

#include <cstdint>

#include "hostapi/runtime.h"
#include "subindex/ntx.h"

namespace makcen::subindex {

class File {
 public:
  explicit File(int handle) : handle_(handle) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (is_open()) file_close(handle_);
  }

  bool is_open() const { return handle_ != no_file; }
  int handle() const { return handle_; }

  bool read_page(Byte* page) const { return file_read(handle_, page, page_size) == page_size; }
  bool write_page(const Byte* page) const {
    return file_write(handle_, page, page_size) == page_size;
  }

  // The new position, or 0 after a failure.
  Offset seek(Offset offset, dos::Origin origin) const {
    return static_cast<Offset>(file_seek(handle_, static_cast<std::int32_t>(offset), origin));
  }

  bool seek_page(Offset page) const { return seek(page, dos::Origin::start) == page; }

  // A seek to 0 answers the same whether it failed or not. Where the write ends tells which.
  bool rewrite_header(const Header& header) const {
    seek(0, dos::Origin::start);
    return write_page(header.bytes.data()) && seek(0, dos::Origin::current) == page_size;
  }

 private:
  int handle_;
};

}  // namespace makcen::subindex
