// Seeded data of the kinds that the application stores, in Kamenický.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/inputs.h"
#include "tests/support/slovak.h"

namespace makcen::test {

class Samples {
 public:
  Samples() {
    const auto split = [](std::string_view list) {
      std::vector<std::string> parts(1);
      for (const char c : kam(list))
        c == ' ' ? void(parts.emplace_back()) : parts.back().push_back(c);
      return parts;
    };
    const auto onsets =
        split("b c č d ď dr h ch j k kl kr l ľ m n ň p pr r s sk st š t ť tr v z ž");
    const auto vowels = split("a a a á ä e e e é i i í ia ie o o o ô u ú y ý");
    const auto endings = split("    k m ch ť l v ný ka ov");
    words_ = split("a na sa v je že s z do to pre od sklad tovar cena faktúra množstvo");
    while (words_.size() < 5000) {
      std::string word;
      for (std::size_t syllables = 1 + random_.below(3); syllables > 0; --syllables) {
        word += onsets[random_.below(onsets.size())];
        word += vowels[random_.below(vowels.size())];
      }
      words_.push_back(word + endings[random_.below(endings.size())]);
    }
  }

  // As in a language, a few words are common and most are rare.
  const std::string& word() {
    const std::size_t limit = std::size_t{4} << random_.below(12);
    return words_[random_.below(std::min(limit, words_.size()))];
  }

  std::string text(std::size_t size) {
    const char* const gaps[] = {", ", ".\r\n", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};
    std::string text;
    while (text.size() < size) text.append(word()).append(gaps[random_.below(std::size(gaps))]);
    return text.substr(0, size);
  }

  // Words, cut or padded with blanks.
  std::string name(std::size_t width) {
    std::string name;
    for (std::size_t words = 1 + random_.below(3); words > 0; --words) name.append(word()) += ' ';
    name.resize(width, ' ');
    return name;
  }

  // Fixed-width stock cards: number, name, unit, quantity, price and date.
  std::string stock_records(std::size_t size) {
    const char* const units[] = {"ks ", "kg ", "m  ", "bal"};
    std::string records;
    for (std::size_t card = 100'000; records.size() < size; card += 1 + random_.below(3)) {
      records.append(right_aligned(card, 8)).append(name(40)).append(units[random_.below(4)]);
      records.append(right_aligned(random_.below(500), 8)).append(".000");
      records.append(right_aligned(random_.below(9000), 9)).append(".");
      records.append(std::to_string(10 + random_.below(90)));
      records.append(std::to_string(19'960'101 + 100 * random_.below(12) + random_.below(28)));
    }
    return records.substr(0, size);
  }

 private:
  static std::string right_aligned(std::size_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - digits.size(), ' ') + digits;
  }

  Random random_{895};
  std::vector<std::string> words_;
};

}  // namespace makcen::test
