// Collation, the national entries, the keyboard, and conversion between the code pages.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "bench/figures.h"
#include "nation/characters.h"
#include "nation/collation.h"
#include "nation/texts.h"
#include "program/program.h"
#include "tests/support/samples.h"

namespace makcen::bench {
namespace {

using Key = std::array<char, 20>;

const std::vector<Key>& unsorted_keys() {
  static const std::vector<Key> keys = [] {
    test::Samples samples;
    std::vector<Key> made(200'000);
    for (Key& key : made) samples.name(key.size()).copy(key.data(), key.size());
    return made;
  }();
  return keys;
}

Body sorting(auto compare) {
  return [compare](benchmark::State& state) {
    const Program program;
    std::vector<Key> keys = unsorted_keys();
    for ([[maybe_unused]] auto iteration : state) {
      std::ranges::sort(keys, [&](const Key& a, const Key& b) { return compare(a, b) < 0; });
      state.PauseTiming();
      keys = unsorted_keys();
      state.ResumeTiming();
    }
  };
}

void use_every_entry(Machine& machine) {
  using namespace nation;
  char text[] = "sklad \x9F";
  char name[11];
  nation_upper_buffer(text, text, 7);
  nation_lower_buffer(text, text, 7);
  nation_copy_identifier(text, 7, name);
  for (const auto entry : {nation_upper_char, nation_lower_char, nation_char_class}) entry(0x9F);
  for (const auto entry : {nation_is_identifier, nation_trimmed_length, nation_leading_blanks,
                           nation_number_prefix_length}) {
    entry(text, 7);
  }
  nation_put_char(text, nation_prev_pos(text, 7, 1),
                  nation_get_char(text, nation_next_pos(text, 7, 0)));

  nation_compare(text, name, 6);
  const Byte page[] = {1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'k'};  // one entry
  nation_sorted_search(page, text, 1);
  const sort_key key{0, 1, SORT_ASCEND};
  sort_control_block = {&key, 1, text, text, 1};
  nation_sort_compare(0, 6);
  sort_control_block = {};

  for (const auto entry :
       {nation_weekday_name, nation_month_name, nation_version_text, nation_error_text}) {
    entry(1);
  }
  nation_yes_no_letters();
  nation_short_version();

  for (Byte scan = 1; scan < 0x40; ++scan) {
    machine.keyboard.tap(scan);
    machine.keyboard.read_key();
  }
}

const std::string& latin2_text() {
  static const std::string text = [] {
    std::string made = test::Samples().text(60'000);
    const std::string letters = test::latin2(test::national_letters);
    for (char& c : made) c = low_byte(c) < 0x80 ? c : letters[low_byte(c) - 0x80U];
    return made;
  }();
  return text;
}

void convert_by_prevod(benchmark::State& state) {
  Program program;
  const Value text = latin2_text();
  require(program.call("JQ_PREVOD", {text, 4}) == test::Samples().text(60'000), "JQ_PREVOD");
  for ([[maybe_unused]] auto iteration : state) program.call("JQ_PREVOD", {text, 4});
}

void convert_by_iconv(benchmark::State& state) {
  std::string text = latin2_text();
  std::string converted(text.size(), '\0');
  iconv_t converter = iconv_open("ISO-8859-2", "IBM852");
  for ([[maybe_unused]] auto iteration : state) {
    char* from = text.data();
    char* to = converted.data();
    std::size_t from_left = text.size();
    std::size_t to_left = converted.size();
    require(iconv(converter, &from, &from_left, &to, &to_left) == 0, "iconv");
  }
  iconv_close(converter);
}

}  // namespace

void add_nation_figures() {
  compare_times("sort 200,000 keys", sorting([](const Key& a, const Key& b) {
                  return nation::nation_compare(a.data(), b.data(), sizeof(Key));
                }),
                "memcmp", sorting([](const Key& a, const Key& b) {
                  return std::memcmp(a.data(), b.data(), sizeof(Key));
                }),
                1.3);

  Program program;
  program.call("SETCP", {852});
  expect_no_allocation("allocations: entries and keyboard",
                       [&] { use_every_entry(program.machine()); });

  compare_times("JQ_PREVOD, 60,000 bytes", convert_by_prevod, "iconv", convert_by_iconv, 0.5);
}

}  // namespace makcen::bench
