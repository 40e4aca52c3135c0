/*
 * Checks the codec in both directions: unpacking against fixed streams and streams built by
 * Script, packing against exact tokens, size limits and a round trip. Script writes each token to
 * the stream and applies it to data, so finish() yields the input and data the expected output.
 * Damaged and cut streams must end with an error result, and the size of the pieces must not
 * change the outcome.
 */
#include "tests/support/codec.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/samples.h"

namespace makcen::test {
namespace {

using namespace std::string_literals;

// Writes a binary-mode stream token by token, and keeps what it should expand to.
class Script {
 public:
  // Bits go out lowest first, so this writes a zero byte for binary mode and then the dictionary
  // bits: 00 04 for 4.
  explicit Script(unsigned dictionary_bits) : dictionary_bits_(dictionary_bits) {
    plain(dictionary_bits << 8, 16);
  }

  void literal(char byte) {
    plain(std::size_t{low_byte(byte)} << 1, 9);
    data += byte;
  }

  // The distance less one is split into a coded upper part and plain low bits: with 4 bits,
  // distance 100 gives symbol 6 and remainder 3, as 99 is 6 * 16 + 3. Length 2 has just two low
  // bits and so reaches back 256 bytes at most. A distance before the start is still written to
  // the stream but adds nothing to data.
  void copy(std::size_t length, std::size_t distance) {
    const unsigned low = length == 2 ? 2 : dictionary_bits_;
    put_length(length);
    code("2445555" + std::string(15, '6') + std::string(26, '7') + std::string(16, '8'),
         (distance - 1) >> low);
    plain(distance - 1, low);
    while (length-- > 0 && distance <= data.size()) data += data[data.size() - distance];
  }

  std::string finish() {
    // Length 519 is the end mark and has no distance. It is a 1 bit, seven 0 bits and 519 - 264 =
    // 255 in eight bits, or the bytes 01 FF after a bare header.
    put_length(519);
    return stream_;
  }

  std::string data;

 private:
  void put_length(std::size_t length) {
    const std::size_t bases[] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
    unsigned symbol = 15;
    while (bases[symbol] > length) --symbol;
    // The bases of symbols 0 and 1 are out of order, so the search stops at 1 for length 3.
    if (length == 3) symbol = 0;
    plain(1, 1);
    code("2333444555566677", symbol);
    plain(length - bases[symbol], symbol < 8 ? 0 : symbol - 7);
  }

  // For code lengths that never fall from one symbol to the next.
  void code(const std::string& sizes, std::size_t symbol) {
    // Each code is the previous one plus one, shifted left by the growth in size. Codes are
    // written inverted and highest bit first: length symbol 1 is 010 and goes out as 1, 0, 1.
    std::size_t value = 0;
    for (std::size_t i = 1; i <= symbol; ++i) value = (value + 1) << (sizes[i] - sizes[i - 1]);
    for (int bit = sizes[symbol] - '1'; bit >= 0; --bit) plain(~value >> bit, 1);
  }

  void plain(std::size_t value, unsigned size) {
    for (unsigned bit = 0; bit < size; ++bit, ++bits_) {
      if (bits_ % 8 == 0) stream_ += '\0';
      if (value >> bit & 1) stream_.back() = static_cast<char>(stream_.back() | 1 << bits_ % 8);
    }
  }

  unsigned dictionary_bits_;
  std::string stream_;
  std::size_t bits_ = 0;
};

TEST(Explode, ReadsKnownStreams) {
  // Bytes after the end mark are left alone, and a stream that breaks off still gives what was
  // unpacked up to there.
  const struct {
    std::string stream;
    std::string data;
    CodecResult result = CodecResult::ok;
  } cases[] = {
      {"\x00\x04\x01\xFF"s, ""},
      {"\x00\x05\xE6\xAC\x61\x13\x86\x0C\x48\xF2\x12\xF0\x0Fignored"s, "sklad sklad sklad"},
      {"\x01\x06\x22\xDB\x70\xA0\x79\x09\xEE\x8E\x07\x68\xEB\x4B\xC0\x3F"s,
       "Cena: 1000 \233Cena: "},
      {"\x00\x05\xE6\xAC\x61"s, "sk", CodecResult::damaged_input},
      {"\x00"s, "", CodecResult::damaged_input},
      {"\x02\x04\x01\xFF"s, "", CodecResult::bad_mode},
      {"\x00\x03\x01\xFF"s, "", CodecResult::bad_dictionary_size},
      {"\x00\x07\x01\xFF"s, "", CodecResult::bad_dictionary_size},
  };
  for (Codec codec : {Codec(1), Codec()}) {
    for (const auto& [stream, data, result] : cases) {
      EXPECT_EQ(codec.unpack(stream), data);
      EXPECT_EQ(codec.result, result) << data;
    }
  }
}

TEST(Explode, ReadsEveryLengthAndDistance) {
  Random random(2);
  for (const unsigned bits : {4U, 5U, 6U}) {
    Script script(bits);
    for (std::size_t distance = 1; distance <= 64U << bits; ++distance) {
      script.literal(random.bytes(1)[0]);
      // The lengths run from 3 to 518, the longest below the end mark, and even the smallest
      // dictionary of 1024 covers them all. The length 2 copy below keeps its distance within 256.
      script.copy(3 + distance % 516, distance);
      script.literal(random.bytes(1)[0]);
      script.copy(2, 1 + (distance - 1) % 256);
    }
    Codec codec(bits == 4 ? 11 : 32'767);
    EXPECT_TRUE(codec.unpack(script.finish()) == script.data) << bits;
    EXPECT_EQ(codec.result, CodecResult::ok);
  }
}

TEST(Explode, StopsAtADistanceBeforeTheFirstByte) {
  Script script(6);
  script.literal('a');
  script.copy(3, 1);
  // Four bytes exist by now, so distance 5 points one before the first.
  script.copy(3, 5);
  script.literal('b');
  Codec codec;
  EXPECT_EQ(codec.unpack(script.finish()), "aaaa");
  EXPECT_EQ(codec.result, CodecResult::damaged_input);
}

TEST(Explode, SurvivesDamageAndInventsNothingForATruncatedStream) {
  Random random(3);
  const std::string data = Samples().text(12'000);
  for (const Word mode : {binary_mode, ascii_mode}) {
    const std::string stream = Codec().pack(data, mode, 2048);
    for (int round = 0; round < 300; ++round) {
      const std::string damaged = random.mutate(stream);
      Codec whole;
      Codec piecewise(1 + random.below(20));
      // Damage need not be detected, but both codecs must agree on the bytes and on the result.
      ASSERT_TRUE(whole.unpack(damaged) == piecewise.unpack(damaged));
      ASSERT_EQ(whole.result, piecewise.result);

      // A shortened stream has lost its end mark, so it must report damage and give no more than a
      // beginning of the data.
      ASSERT_TRUE(data.starts_with(whole.unpack(stream.substr(0, random.below(stream.size())))));
      ASSERT_EQ(whole.result, CodecResult::damaged_input);
    }
  }
}

TEST(Implode, WritesTheExpectedTokens) {
  EXPECT_EQ(Codec().pack("", 0, 1024), "\x00\x04\x01\xFF"s);
  EXPECT_EQ(Codec().pack("sklad sklad sklad", 0, 2048),
            "\x00\x05\xE6\xAC\x61\x13\x86\x0C\x48\xF2\x12\xF0\x0F"s);

  Script run(6);
  run.literal('x');
  // The packer stops at 516 bytes a copy although the format goes to 518, so the 1034 bytes after
  // the first x take three copies.
  for (const std::size_t length : {516U, 516U, 2U}) run.copy(length, 1);
  EXPECT_EQ(Codec().pack(run.data, 0, 4096), run.finish());
}

TEST(Implode, RefusesBadParameters) {
  Codec codec;
  EXPECT_EQ(codec.pack("abc", 2, 4096), "");
  EXPECT_EQ(codec.result, CodecResult::bad_mode);
  EXPECT_EQ(codec.pack("abc", 0, 3000), "");
  EXPECT_EQ(codec.result, CodecResult::bad_dictionary_size);
}

TEST(Implode, FindsMatchesAndRoundTripsWhateverThePieces) {
  Random random(4);
  for (const Word dictionary : {Word{1024}, Word{2048}, Word{4096}}) {
    const std::string farthest = random.bytes(dictionary);
    const std::string too_far = random.bytes(dictionary + 1U);
    // The limits prove that matches are found. Repeats of a block as long as the dictionary lie at
    // the farthest distance in reach, and one byte more puts them out of it. In binary mode "a"
    // takes 2 header bytes and 9 + 16 bits, 6 bytes in all.
    const std::pair<std::string, std::size_t> data_and_limit[] = {
        {"a", 6},
        {std::string(100'000, '\0'), 700},
        {repeated(farthest, 4), dictionary * 8U / 5},
        {repeated(too_far, 4), dictionary * 7U},
        {Samples().text(70'000), 55'000},
        {Samples().stock_records(12'288), 6'000},
    };
    for (const Word mode : {binary_mode, ascii_mode}) {
      for (const auto& [data, limit] : data_and_limit) {
        SCOPED_TRACE(testing::Message() << data.size() << " bytes, " << mode << ", " << dictionary);
        const std::string stream = Codec().pack(data, mode, dictionary);
        EXPECT_LE(stream.size(), limit);
        EXPECT_TRUE(Codec(1).pack(data, mode, dictionary) == stream);
        EXPECT_TRUE(Codec().unpack(stream) == data);
      }
    }
  }
}

}  // namespace
}  // namespace makcen::test
