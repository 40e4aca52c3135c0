// A real file behind a DOS handle, with real byte-range locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/pc/open_file.h"

namespace makcen::platform::pc {

class DiskFile final : public OpenFile {
 public:
  enum class IfMissing { fail, create };

  // Never truncates. A backslash in the path separates directories.
  static dos::Result<std::unique_ptr<DiskFile>> open(std::string_view dos_path, Byte access,
                                                     IfMissing if_missing);

  // Takes the descriptor over.
  DiskFile(int descriptor, Byte access) : descriptor_(descriptor), access_(access) {}
  ~DiskFile() override;

  // True whatever names or links led to the two, and also when there is no telling.
  bool may_be_same_file(const DiskFile& other) const;

  // Fails, and leaves the file as it is, while another station has it open or any process has a
  // lock in it. After a failure the file must be closed.
  bool truncate() const;

  dos::Result<Word> read(MutableBytes room) override;
  dos::Result<Word> write(Bytes data) override;
  dos::Result<std::uint32_t> seek(std::uint32_t offset, dos::Origin origin) override;
  bool ready_for_output() override { return true; }
  Word info() const override { return 0; }
  dos::Error lock(ByteRange range) override;
  dos::Error unlock(ByteRange range) override;

 private:
  std::size_t reachable(std::size_t count) const;

  int descriptor_;
  Byte access_;
  std::uint32_t position_ = 0;
  std::vector<ByteRange> locks_;
};

}  // namespace makcen::platform::pc
