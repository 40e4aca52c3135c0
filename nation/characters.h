// What the runtime asks about characters and short runs of text, under the code page in force.
// A text needs no NUL, a position counts from 0, and a character is the low byte of its word.
#pragma once

#include "hostapi/bytes.h"

namespace makcen::nation {

Byte nation_upper_byte(Byte byte);
Byte nation_lower_byte(Byte byte);

Word nation_upper_char(Word character);
Word nation_lower_char(Word character);

// The destination may be the source.
void nation_upper_buffer(char* destination, const char* source, Word length);
void nation_lower_buffer(char* destination, const char* source, Word length);

// A combination of the CT_ bits.
Word nation_char_class(Word character);

// Counts the identifier at the start of the source. If there is one, its first 10 characters go to
// the destination in upper case, with a NUL.
Word nation_copy_identifier(const char* source, Word length, char* destination);

// 1 for an identifier that is followed by nothing but blanks and tabs.
Word nation_is_identifier(const char* text, Word length);

// The length without trailing blanks.
Word nation_trimmed_length(const char* text, Word length);

// The number of leading blanks, tabs, CRs and LFs.
Word nation_leading_blanks(const char* text, Word length);

// The length of a leading number together with the byte that ends it, if there is one.
Word nation_number_prefix_length(const char* text, Word length);

Word nation_prev_pos(const char* text, Word length, Word position);
Word nation_next_pos(const char* text, Word length, Word position);
Word nation_get_char(const char* text, Word position);
void nation_put_char(char* text, Word position, Word character);

}  // namespace makcen::nation
