#include "textconv/bridge.h"

#include <algorithm>

#include "hostapi/compression.h"
#include "hostapi/extension.h"
#include "hostapi/memory.h"
#include "hostapi/runtime.h"

namespace makcen::textconv {
namespace {

// Who has control. Only while it is R_DATA or W_DATA does pk_buf lie in a live work area.
enum class Turn { idle, library, reader, writer };

struct State {
  Word pk_size = 0;
  Word pk_dict = 0;
  Word pk_mode = 0;
  MutableBytes pk_buf;
  Turn turn = Turn::idle;
  bool supplied = false;  // by the running R_DATA
};

constinit State state;

class TakeTurn {
 public:
  explicit TakeTurn(Turn turn) { state.turn = turn; }
  TakeTurn(const TakeTurn&) = delete;
  TakeTurn& operator=(const TakeTurn&) = delete;
  ~TakeTurn() { state.turn = before_; }

 private:
  Turn before_ = state.turn;
};

void call_application(Entry function, Turn turn, MutableBytes piece) {
  state.pk_buf = piece;
  state.pk_size = low_word(piece.size());
  const TakeTurn application(turn);
  pcode_executor(function);
}

Word pk_read_cb(Byte* buffer, const Word* wanted) {
  state.supplied = false;
  call_application(R_DATA, Turn::reader, {buffer, *wanted});
  if (!state.supplied) state.pk_size = 0;
  return state.pk_size;
}

void pk_write_cb(Byte* buffer, const Word* size) {
  call_application(W_DATA, Turn::writer, {buffer, *size});
}

// There is one piece state, so a call from inside a callback does nothing.
void run_library(std::size_t work_size, void (*entry)(Byte* work_area)) {
  if (state.turn == Turn::idle) {
    const TakeTurn library(Turn::library);
    entry(grab_zeroed_block(work_size).get());
  }
  _retl(false);
}

}  // namespace

void PK_GETSIZE() { _retni(signed_word(state.pk_size)); }

void PK_GETBUF() { post_text(state.turn == Turn::writer ? state.pk_buf : MutableBytes{}); }

void PK_SETBUF() {
  if (state.turn != Turn::reader) return;
  const Bytes data = text_parameter(1);
  std::size_t size = std::min(data.size(), state.pk_buf.size());
  if (_parinfo(0) > 1) size = std::min<std::size_t>(size, low_word(std::max<int>(_parni(2), 0)));
  std::ranges::copy(data.first(size), state.pk_buf.begin());
  state.pk_size = low_word(size);
  state.supplied = true;
}

void PK_IMPLODE() {
  run_library(implode_work_size, [](Byte* work_area) {
    state.pk_dict = low_word(_parni(1));
    state.pk_mode = low_word(_parni(2));
    implode(pk_read_cb, pk_write_cb, work_area, &state.pk_mode, &state.pk_dict);
  });
}

void PK_EXPLODE() {
  run_library(explode_work_size,
              [](Byte* work_area) { explode(pk_read_cb, pk_write_cb, work_area); });
}

void reset_module() { state = {}; }

}  // namespace makcen::textconv
