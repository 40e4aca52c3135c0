// Real files in a directory of their own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace makcen::test {

// Throws if the file cannot be opened, so a missing file is not mistaken for an empty one.
inline std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class TempDirectory {
 public:
  TempDirectory() : path_(std::filesystem::temp_directory_path() / "makcen-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  }
  // A copy would remove the directory while the other object still used it.
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  ~TempDirectory() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

  // Gives the file's path.
  std::string write(std::string_view name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is given.
    std::ofstream(*this / name, std::ios::binary) << bytes;
    return *this / name;
  }

 private:
  std::string path_;
};

}  // namespace makcen::test
