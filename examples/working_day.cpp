// Plays the stock-keeping application through a short working day, by calls by name, key presses
// and DOS writes. It tells what happened at each step, and stops at the first wrong result.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "examples/stock_index.h"
#include "examples/terminal.h"
#include "nation/collation.h"
#include "nation/texts.h"
#include "program/program.h"

namespace example {
namespace {

using makcen::Program;
using Names = std::vector<std::string>;

const std::string bold = "\2";  // switches it on and off
const std::string new_row = "\r\n";

void heading(std::string_view title) { std::cout << '\n' << title << '\n'; }
void say(const auto&... parts) { ((std::cout << "  ") << ... << parts) << '\n'; }

void check(bool right, const std::string& what) {
  if (!right) throw std::runtime_error("wrong result: " + what);
}

// Checks a text of the application, and gives it back readable.
std::string expect(const std::string& bytes, const std::string& expected) {
  check(bytes == from_utf8(expected), to_utf8(bytes) + " instead of " + expected);
  return to_utf8(bytes);
}

std::string listed(const Names& names) {
  std::string list;
  for (const std::string& name : names) list.append(list.empty() ? "" : ", ").append(name);
  return list;
}

std::string read_file(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A real host has such functions built in, on top of the national module's entries.
void define_host_functions(Program& program) {
  using namespace makcen;
  program.define("VERSION", [] { _retc(nation::nation_version_text(low_word(_parni(1)))); });
  program.define("WEEKDAY", [] { _retc(nation::nation_weekday_name(low_word(_parni(1)))); });
  program.define("MONTH", [] { _retc(nation::nation_month_name(low_word(_parni(1)))); });
  program.define("BEFORE", [] {
    const Word length = low_word(std::min(_parclen(1), _parclen(2)) + 1);  // with the NUL
    _retl(nation::nation_compare(_parc(1), _parc(2), length) < 0);
  });
}

void start_up(Program& program) {
  heading("Start-up");
  say(expect(program.call("VERSION", {1}).text(), "Dovidoz (R) 5.01 Rev. 1.29 SLOVAK (FIX-CH)"));
  check(program.call("SETCP") == 895 && program.call("SETCP", {852}) == true, "SETCP");
  say("SETCP(852) has switched from code page 895 to ", program.call("SETCP"),
      ". Today: ", expect(program.call("WEEKDAY", {5}).text(), "Štvrtok"), ", ",
      expect(program.call("MONTH", {10}).text(), "Október"));
}

bool screen_dot(Program& program, char code, std::size_t row, std::size_t column) {
  return program.machine().adapter.glyph(makcen::low_byte(code))[row] & 0x80U >> column;
}

void show_screen_font(Program& program) {
  heading("The screen font, read back from the character generator");
  const std::string sample = from_utf8("ČšľťžÄôíŮ");
  Picture picture;
  for (std::size_t row = 0; row < 16; ++row) {
    for (std::size_t x = 0; x < 8 * sample.size(); ++x) {
      if (screen_dot(program, sample[x / 8], row, x % 8)) put_dot(picture, row, x);
    }
  }
  check(picture.at(0).starts_with(" ## ##"), "the caron of the first letter");
  for (const std::string& line : drawn(picture)) say(line);
}

// Presses the keys that bear these legends on a US keyboard, and gives what the application reads.
std::string type(Program& program, std::string_view legends) {
  namespace scan = makcen::platform::pc::scan;
  // By scan code, without Shift and with it.
  const std::string_view lower = "  1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
  const std::string_view upper = "  !@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?";
  auto& keyboard = program.machine().keyboard;
  std::string text;
  for (const char legend : legends) {
    const bool shifted = upper.find(legend) != std::string_view::npos;
    if (shifted) keyboard.send(scan::left_shift);
    keyboard.tap(makcen::low_byte((shifted ? upper : lower).find(legend)));
    if (shifted) keyboard.send(scan::left_shift | scan::released);
    while (const auto key = keyboard.read_key()) text += static_cast<char>(*key);
  }
  return text;
}

Names enter_stock(Program& program) {
  heading("Stock names, typed on the Slovak layout (= is the dead acute, + the dead caron)");
  const Names keys = {"Dz+na", "+Caj", "K=ava", "Cukor", "+Yem2a", "+Cokol8da", "Cesnak", "Yeler"};
  Names names;
  for (const std::string& legends : keys) names.push_back(type(program, legends));
  say("keys    ", listed(keys));
  say("read    ", expect(listed(names), "Dyňa, Čaj, Káva, Cukor, Žemľa, Čokoláda, Cesnak, Zeler"));
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    return program.call("BEFORE", {a, b}).logical();
  });
  say("sorted  ", expect(listed(names), "Cesnak, Cukor, Čaj, Čokoláda, Dyňa, Káva, Zeler, Žemľa"));
  return names;
}

void convert_old_text(Program& program) {
  heading("A supplier's text in an unknown code page");
  const std::string text = "\200erstv\230 tovar, mno\221stvo pod\214a zmluvy";
  const auto score = program.call("JQ_FKOD", {text}).integer();
  check(score == 3, "JQ_FKOD");
  say("read as 852   ", to_utf8(text));
  say("JQ_FKOD       ", score % 10'000, " letters that only 895 has, ", score / 10'000,
      " that only 852 has");
  say("JQ_PREVOD 3   ",
      expect(program.call("JQ_PREVOD", {text, 3}).text(), "Čerstvý tovar, množstvo podľa zmluvy"));
}

void load_definition(Program& program, const std::string& name) {
  const bool loaded =
      program.call("SETCPRINT", {read_file(DEFINITIONS_DIRECTORY "/" + name)}).logical();
  check(loaded, name + ", line " + std::to_string(program.call("SETCPRINT", {2}).integer()));
  heading("Invoice lines through " + name + ": " + program.call("SETCPRINT", {4}).text());
}

// Gives the bytes that reached the printer.
std::string print_row(Program& program, const std::string& row) {
  program.print(from_utf8(row) + new_row);
  return program.machine().printers.lpt[0].take();
}

void print_as_text(Program& program) {
  load_definition(program, "text.def");
  say("Čaj 4,90    ", expect(spelled(print_row(program, "Čaj 4,90")),
                             "<ESC>@v<CR><ESC>J<6>Caj 4,90<CR><ESC>J<30>"));
  say("Káva 7,20   ", expect(spelled(print_row(program, "Káva " + bold + "7,20" + bold)),
                             " '<CR><ESC>J<6>Kava <ESC>E7,20<ESC>F<CR><ESC>J<30>"));

  program.set_error_block([](const makcen::error_record& error) {
    say("The printer refuses a byte. ", error.subsystem, ": ",
        expect(error.description, "Chyba pri tlači"), ". The user says: retry.");
    return makcen::Verdict::retry;
  });
  program.machine().printers.lpt[0].fail_byte(6);
  say("Cukor 1,10  ",
      expect(spelled(print_row(program, "Cukor 1,10")), "<ESC>J<6>Cukor 1,10<CR><ESC>J<30>"));
}

// The screen font as graphics.def wants it: two bands of seven columns, the top pin in bit 7.
std::string make_glyph_file(Program& program) {
  std::string file;
  for (int code = 0; code < 256; ++code) {
    for (std::size_t i = 0; i < std::size_t{2} * 7; ++i) {
      unsigned pins = 0;
      for (std::size_t pin = 0; pin < 8; ++pin) {
        pins = pins << 1 | screen_dot(program, static_cast<char>(code), i / 7 * 8 + pin, i % 7);
      }
      file += static_cast<char>(pins);
    }
  }
  return file;
}

void print_as_dots(Program& program) {
  write_file("SCREEN.FNT", make_glyph_file(program));
  load_definition(program, "graphics.def");
  std::string printed = print_row(program, "Čaj   4,90");
  printed += print_row(program, "Káva  " + bold + "7,20" + bold);
  const Picture paper = plot(printed);
  check(paper.at(0) == " ## ##" && paper.at(17 + 9).starts_with(" #   #   ####"), "the dots");
  for (const std::string& line : drawn(paper)) say(line);
}

// Runs PK_IMPLODE or PK_EXPLODE from one string to another.
std::string pump(Program& program, const char* routine, std::string_view input,
                 makcen::Arguments arguments = {}) {
  std::string output;
  program.define("R_DATA", [&] {
    const auto wanted = static_cast<std::size_t>(program.call("PK_GETSIZE").integer());
    const std::string_view piece = input.substr(0, wanted);
    input.remove_prefix(piece.size());
    program.call("PK_SETBUF", {piece, piece.size()});
  });
  program.define("W_DATA", [&] { output += program.call("PK_GETBUF").text(); });
  program.call(routine, std::move(arguments));
  return output;
}

void back_up(Program& program, const Names& names) {
  heading("The backup");
  std::string cards;
  for (std::size_t n = 0; n < 2000; ++n) {
    std::string card = std::to_string(100'000 + n) + names[n * n % 37 % names.size()];
    card.resize(40, ' ');
    cards += card + std::to_string(1000 + n * 7919 % 9000) + ".00";
  }
  const std::string backup = pump(program, "PK_IMPLODE", cards, {4096, 0});
  const std::string restored = pump(program, "PK_EXPLODE", backup);
  check(restored == cards && backup.size() < cards.size(), "the restored cards");
  say("2000 stock cards: ", cards.size(), " bytes, imploded to ", backup.size(),
      ", exploded to the same ", restored.size());
}

void make_sub_indexes(Program& program, const Names& names) {
  heading("Sub-indexes of the stock index");
  write_file("STOCK.NTX", make_index(names));
  const auto select = [&](const std::string& low, const std::string& pattern) {
    const auto count =
        program.call("SUBNTX", {"STOCK.NTX", "SUBSET.NTX", from_utf8(low), "", from_utf8(pattern)});
    const Names keys = names_in_index(read_file("SUBSET.NTX"));
    check(count == keys.size(), "the result of SUBNTX");
    return listed(keys);
  };
  say("beginning with Č   ", expect(select("Č", ""), "Čaj, Čokoláda"));
  say("matching *á*       ", expect(select("*", "*á*"), "Čokoláda, Káva"));
}

void play_the_day() {
  Program program;
  define_host_functions(program);
  start_up(program);
  show_screen_font(program);
  const Names names = enter_stock(program);
  convert_old_text(program);
  print_as_text(program);
  print_as_dots(program);
  back_up(program, names);
  make_sub_indexes(program, names);
}

}  // namespace
}  // namespace example

// The day's files live in a directory of their own.
int main() {
  std::string directory = std::filesystem::temp_directory_path() / "makcen-XXXXXX";
  if (!mkdtemp(directory.data())) {
    std::cerr << "cannot create " << directory << '\n';
    return EXIT_FAILURE;
  }
  int status = EXIT_SUCCESS;
  try {
    std::filesystem::current_path(directory);
    example::play_the_day();
    std::cout << "\nEvery result was as expected.\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = EXIT_FAILURE;
  }
  std::filesystem::remove_all(directory);
  return status;
}
