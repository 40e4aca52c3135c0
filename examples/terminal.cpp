#include "examples/terminal.h"

#include <algorithm>

namespace example {
namespace {

constexpr char escape = 27;

// Each letter takes two bytes in UTF-8.
constexpr std::string_view letters = "áÁäÄčČďĎéÉěĚíÍĺĹľĽňŇóÓôÔöÖŕŔřŘšŠťŤúÚůŮüÜýÝžŽ";
constexpr std::string_view codes =
    "\xA0\xB5\x84\x8E\x9F\xAC\xD4\xD2\x82\x90\xD8\xB7\xA1\xD6\x92\x91\x96\x95\xE5\xD5\xA2\xE0"
    "\x93\xE2\x94\x99\xEA\xE8\xFD\xFC\xE7\xE6\x9C\x9B\xA3\xE9\x85\xDE\x81\x9A\xEC\xED\xA7\xA6";

std::size_t number(char byte) { return static_cast<unsigned char>(byte); }

bool has_dot(const Picture& picture, std::size_t row, std::size_t column) {
  return row < picture.size() && column < picture[row].size() && picture[row][column] == '#';
}

}  // namespace

std::string from_utf8(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (number(text[i]) < 0x80) {
      bytes += text[i];
    } else {
      bytes += codes.at(letters.find(text.substr(i++, 2)) / 2);
    }
  }
  return bytes;
}

std::string to_utf8(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    if (const std::size_t at = codes.find(byte); at != std::string_view::npos) {
      text += letters.substr(2 * at, 2);
    } else {
      text += number(byte) < 0x80 ? byte : '?';
    }
  }
  return text;
}

std::string spelled(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    if (byte == escape) {
      text += "<ESC>";
    } else if (byte == '\r') {
      text += "<CR>";
    } else if (number(byte) < ' ' || number(byte) > '~') {
      text.append("<").append(std::to_string(number(byte))).append(">");
    } else {
      text += byte;
    }
  }
  return text;
}

void put_dot(Picture& picture, std::size_t row, std::size_t column) {
  picture.resize(std::max(picture.size(), row + 1));
  picture[row].resize(std::max(picture[row].size(), column + 1), ' ');
  picture[row][column] = '#';
}

Picture plot(std::string_view printed) {
  constexpr std::size_t feed_steps_per_pin = 3;
  Picture paper;
  std::size_t row = 0;
  std::size_t column = 0;
  std::size_t at = 0;
  const auto next = [&] { return number(printed.at(at++)); };

  while (at < printed.size()) {
    const std::size_t byte = next();
    if (byte == '\r') column = 0;
    if (byte != escape) continue;
    const std::size_t command = next();
    if (command == 'J') row += next() / feed_steps_per_pin;
    if (command != 'K') continue;

    std::size_t count = next();
    for (count += 256 * next(); count > 0; --count, ++column) {
      const std::size_t pins = next();
      for (std::size_t pin = 0; pin < 8; ++pin) {
        if (pins & 0x80U >> pin) put_dot(paper, row + pin, column);
      }
    }
  }
  return paper;
}

std::vector<std::string> drawn(const Picture& picture) {
  const char* const blocks[2][2] = {{" ", "▄"}, {"▀", "█"}};
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < picture.size(); row += 2) {
    const std::size_t below = std::min(row + 1, picture.size() - 1);
    const std::size_t width = std::max(picture[row].size(), picture[below].size());
    std::string line;
    for (std::size_t column = 0; column < width; ++column) {
      line += blocks[has_dot(picture, row, column)][has_dot(picture, row + 1, column)];
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace example
