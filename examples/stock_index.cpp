#include "examples/stock_index.h"

#include <cstddef>

namespace example {
namespace {

constexpr std::size_t page_size = 1024;
constexpr std::size_t root = page_size;  // the one page, right behind the header
constexpr std::size_t capacity = 30;

// An item is a child page, a record number and the key.
constexpr std::size_t record_offset = 4;
constexpr std::size_t key_offset = 8;
constexpr std::size_t key_size = 20;
constexpr std::size_t item_size = key_offset + key_size;

void put_word(std::string& file, std::size_t at, std::size_t value) {
  file.at(at) = static_cast<char>(value % 256);
  file.at(at + 1) = static_cast<char>(value / 256);
}

std::size_t get_word(const std::string& file, std::size_t at) {
  return static_cast<unsigned char>(file.at(at)) +
         256U * static_cast<unsigned char>(file.at(at + 1));
}

// A page starts with its count and a table of the places of its items.
std::size_t table_entry(std::size_t i) { return root + 2 + 2 * i; }

}  // namespace

std::string make_index(const std::vector<std::string>& names) {
  std::string file(2 * page_size, '\0');
  put_word(file, 0, 6);  // the signature
  put_word(file, 4, root);
  put_word(file, 12, item_size);
  put_word(file, 14, key_size);
  put_word(file, 18, capacity);

  put_word(file, root, names.size());
  for (std::size_t i = 0; i <= capacity; ++i) {
    const std::size_t item = table_entry(capacity + 1) + i * item_size;
    put_word(file, table_entry(i), item - root);
    if (i >= names.size()) continue;
    put_word(file, item + record_offset, i + 1);
    file.replace(item + key_offset, key_size, names[i] + std::string(key_size, ' '), 0, key_size);
  }
  return file;
}

std::vector<std::string> names_in_index(const std::string& file) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < get_word(file, root); ++i) {
    const std::string key =
        file.substr(root + get_word(file, table_entry(i)) + key_offset, key_size);
    names.push_back(key.substr(0, key.find_last_not_of(' ') + 1));
  }
  return names;
}

}  // namespace example
