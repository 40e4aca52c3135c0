// implode and explode against zlib, held to the same means: a 4 KiB window and fixed codes.
#include <zlib.h>

#include <memory>
#include <string>

#include "bench/figures.h"
#include "tests/support/codec.h"
#include "tests/support/samples.h"

namespace makcen::bench {
namespace {

constexpr std::size_t sample_size = 4'000'000;
constexpr Word dictionary = 4096;
constexpr int raw_4k_window = -12;  // the sign leaves out zlib's header and checksum

// In one call, from memory to memory. Gives the output's size.
std::size_t run_zlib(z_stream& stream, int (*step)(z_stream*, int), std::string& from,
                     std::string& to) {
  stream.next_in = reinterpret_cast<Bytef*>(from.data());
  stream.avail_in = static_cast<uInt>(from.size());
  stream.next_out = reinterpret_cast<Bytef*>(to.data());
  stream.avail_out = static_cast<uInt>(to.size());
  require(step(&stream, Z_FINISH) == Z_STREAM_END, "zlib");
  return stream.total_out;
}

struct Sample {
  explicit Sample(std::string bytes) : data(std::move(bytes)) {
    imploded = codec.pack(data, binary_mode, dictionary);
    require(codec.unpack(imploded) == data, "the round trip");
    deflated = scratch.substr(0, run_deflate());
  }

  std::size_t run_deflate() {
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, raw_4k_window, 8, Z_FIXED);
    const std::size_t size = run_zlib(stream, deflate, data, scratch);
    deflateEnd(&stream);
    return size;
  }

  void run_inflate() {
    z_stream stream{};
    inflateInit2(&stream, raw_4k_window);
    require(run_zlib(stream, inflate, deflated, scratch) == data.size(), "inflate");
    inflateEnd(&stream);
  }

  std::string data;
  std::string imploded;
  std::string deflated;
  std::string scratch = std::string(2 * sample_size, '\0');
  test::Codec codec;
};

void add_figures(const std::string& kind, std::string data) {
  const auto sample = std::make_shared<Sample>(std::move(data));
  const auto timed = [&](void (*work)(Sample&)) -> Body {
    return [=](benchmark::State& state) {
      for ([[maybe_unused]] auto iteration : state) work(*sample);
    };
  };
  compare_sizes("imploded size, 4 MB of " + kind, sample->imploded.size(), "deflate",
                sample->deflated.size());
  compare_times("implode " + kind,
                timed([](Sample& s) { s.codec.pack(s.data, binary_mode, dictionary); }), "deflate",
                timed([](Sample& s) { s.run_deflate(); }), 1.25);
  compare_times("explode " + kind, timed([](Sample& s) { s.codec.unpack(s.imploded); }), "inflate",
                timed([](Sample& s) { s.run_inflate(); }), 1.25);
}

}  // namespace

void add_compression_figures() {
  add_figures("text", test::Samples().text(sample_size));
  add_figures("stock records", test::Samples().stock_records(sample_size));
}

}  // namespace makcen::bench
