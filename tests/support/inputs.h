// Makes up input: repeated text, seeded random bytes and seeded damage.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace makcen::test {

inline std::string repeated(std::string_view text, std::size_t times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Uses the engine alone, whose output is the same with every standard library.
class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}

  std::size_t below(std::size_t limit) { return engine_() % limit; }

  std::string bytes(std::size_t count) {
    std::string result(count, '\0');
    for (char& byte : result) byte = static_cast<char>(engine_());
    return result;
  }

  // Flips, overwrites, drops or repeats a few bytes.
  std::string mutate(std::string data) {
    for (std::size_t edits = 1 + below(3); edits > 0 && !data.empty(); --edits) {
      const std::size_t at = below(data.size());
      switch (below(5)) {
        case 0: data[at] = static_cast<char>(data[at] ^ 1 << below(8)); break;
        case 1: data[at] = bytes(1)[0]; break;
        case 2: data[at] = data[below(data.size())]; break;
        case 3: data.erase(at, 1 + below(8)); break;
        default: data.insert(at, data.substr(below(data.size()), 1 + below(20)));
      }
    }
    return data;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace makcen::test
