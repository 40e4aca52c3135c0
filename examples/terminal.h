// Makes the application's bytes readable on a UTF-8 terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace example {

// Between UTF-8 and code page 852, for the national letters and ASCII.
std::string from_utf8(std::string_view text);
std::string to_utf8(std::string_view bytes);

// With control bytes spelled out: <ESC>, <CR>, <6>.
std::string spelled(std::string_view bytes);

// Rows of dots, in which '#' is a dot.
using Picture = std::vector<std::string>;

void put_dot(Picture& picture, std::size_t row, std::size_t column);

// What a dot-matrix printer puts on paper for these bytes. It knows ESC K, ESC J and CR.
Picture plot(std::string_view printed);

// Two rows of dots to a line of text, without the blank lines.
std::vector<std::string> drawn(const Picture& picture);

}  // namespace example
