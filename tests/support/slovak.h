// The two code pages and the national order as the tests know them, apart from the system's tables.
#pragma once

#include <iconv.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace makcen::test {

// In the order of their Kamenický codes, from 0x80.
inline constexpr std::string_view national_letters = "ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ";
inline constexpr std::string_view base_letters = "CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsrrR";

// Each small letter is followed by its capital.
inline constexpr std::string_view alphabet =
    "aAáÁäÄbBcCčČdDďĎeEěĚéÉfFgGhHiIíÍjJkKlLľĽĺĹmMnNňŇoOóÓôÔöÖpPqQrRřŘŕŔsSšŠtTťŤuUúÚůŮüÜvVwWxXyYýÝzZ"
    "žŽ";

// From UTF-8, in which every national letter takes two bytes.
inline std::string kam(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      text += utf8[i];
    } else {
      const std::string_view pair = utf8.substr(i++, 2);
      text += static_cast<char>(pair == "§" ? 0xAD : 0x80 + national_letters.find(pair) / 2);
    }
  }
  return text;
}

// From UTF-8, by the C library's converter.
inline std::string latin2(std::string_view utf8) {
  std::string source(utf8);
  std::string text(source.size(), '\0');
  char* from = source.data();
  char* to = text.data();
  std::size_t from_left = source.size();
  std::size_t to_left = text.size();
  iconv_t converter = iconv_open("IBM852", "UTF-8");
  const std::size_t lossy = iconv(converter, &from, &from_left, &to, &to_left);
  iconv_close(converter);
  if (lossy != 0) throw std::runtime_error("cannot convert " + source);
  return text.substr(0, text.size() - to_left);
}

struct CodePage {
  int number;
  std::string (*encode)(std::string_view utf8);
};

inline constexpr CodePage code_pages[] = {{895, kam}, {852, latin2}};

// All 256 bytes: those up to the at sign, the alphabet, and then the rest in code order.
inline std::string national_order(const CodePage& page) {
  std::string order;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == 'A') order += page.encode(alphabet);
    if (order.find(static_cast<char>(byte)) == std::string::npos) order += static_cast<char>(byte);
  }
  return order;
}

}  // namespace makcen::test
