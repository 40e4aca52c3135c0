#include "textconv/strings.h"

#include "hostapi/extension.h"

namespace makcen::textconv {
namespace {

// The run at a position counted from 1; empty unless all of it lies within the text.
MutableBytes run_in(MutableBytes text, int position, int count) {
  if (position < 1 || count < 1) return {};
  const auto start = static_cast<std::size_t>(position - 1);
  const auto length = static_cast<std::size_t>(count);
  return start + length <= text.size() ? text.subspan(start, length) : MutableBytes{};
}

}  // namespace

// The host's NUL counts as the second byte of a one-byte text. So that text gets one digit, and the
// NUL written here never lies beyond the host's.
void CHN() {
  if (_parclen(1) == 0) return _retc("");
  char* const text = _parc(1);
  const int number = low_byte(text[1]) >> 4;
  char* digit = text;
  if (number >= 10) *digit++ = '1';
  *digit++ = static_cast<char>('0' + number % 10);
  *digit = '\0';
  _retc(text);
}

// Byte by byte from the front: callers fill a text by overlapping the two runs.
void STRREPL() {
  const int count = _parni(5);
  const MutableBytes target = run_in(text_parameter(1), _parni(2), count);
  const MutableBytes source = run_in(text_parameter(3), _parni(4), count);
  if (!source.empty()) {
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = source[i];
  }
  _ret();
}

}  // namespace makcen::textconv
