// Services and shared state of the host runtime: start-up and exit, errors, files, symbols, the
// printer channel and the sort engine's control block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/bytes.h"
#include "hostapi/dos.h"

namespace makcen::inline hostapi {

// ---- Start-up and exit

// An entry of the initialisation list: called with 0; any result but 0 stops the start-up.
using Initialiser = int (*)(int);

// An entry of the exit list, which runs before the final terminate call.
using ExitEntry = void (*)();

// The code segment from which the host issues that call.
extern const Word host_exit_segment;

inline bool is_program_end(const Registers& call) {
  return dos::function_of(call) == dos::Function::terminate && call.cs == host_exit_segment;
}

// ---- SET PRINTER TO

struct PrinterChannel {
  static constexpr Word never_used = 0;
  static constexpr Word closed = 0xFFFF;

  Word on = 0;  // while this is 0 the host prints to dos::standard_printer
  Word handle = never_used;
};

extern PrinterChannel printer_channel;

// ---- Errors

struct error_record {
  static constexpr Word can_retry = 1;
  static constexpr Word can_substitute = 2;
  static constexpr Word can_default = 4;

  Word severity = 0;
  Word generic_code = 0;
  Word os_code = 0;
  Word flags = 0;
  Word tries = 0;
  Word subcode = 0;
  const char* subsystem = nullptr;
  const char* description = nullptr;  // null: the national text of the generic code
  const char* operation = nullptr;
  const char* file_name = nullptr;
};

enum class Verdict : std::int16_t { break_out = -1, use_default = 0, retry = 1 };

// Runs the application's error block, which may call any routine and print. A verdict that the
// record's flags do not allow ends the program.
Verdict launch_error_record(const error_record& record);

// ---- Files

inline constexpr int no_file = -1;

int file_create(const char* name, Word attribute);  // a handle, or no_file
int file_open(const char* name, Byte mode);
Word file_read(int handle, void* buffer, Word count);  // the bytes moved, 0 on error
Word file_write(int handle, const void* buffer, Word count);
std::int32_t file_seek(int handle, std::int32_t offset, dos::Origin origin);  // 0 on error
void file_close(int handle);

// ---- Symbols

// The 32-bit handle of a routine or of an application function.
enum class Entry : std::uint32_t { none };

inline constexpr std::size_t symbol_entry_offset = 12;

// The host's record of a name (10 characters count, in any case), created zero-filled when absent.
// It holds the name's Entry at symbol_entry_offset.
const Byte* find_dynamic_symbol(const char* name);

// Runs a function without parameters and drops its result.
void pcode_executor(Entry entry);

// The application's ends of the compression bridge, bound when the program is linked.
extern Entry R_DATA;
extern Entry W_DATA;

// ---- The sort engine

inline constexpr Word SORT_ASCEND = 0x01;
inline constexpr Word SORT_NOCASE = 0x02;
inline constexpr Word SORT_DESCEND = 0x04;
inline constexpr Word SORT_BYTES = 0x08;
inline constexpr Word SORT_NUMERIC = 0x20;  // a number as right-aligned text
inline constexpr Word SORT_RECNO = 0x80;    // a 32-bit record number; the length is not read

struct sort_key {
  Word offset;
  Word length;
  Word flags;
};

struct SortControlBlock {
  const sort_key* keys = nullptr;
  Word key_count = 0;
  const char* records_a = nullptr;
  const char* records_b = nullptr;
  Word record_length = 0;
};

// Filled before a sort or an index build.
extern SortControlBlock sort_control_block;

}  // namespace makcen::inline hostapi
