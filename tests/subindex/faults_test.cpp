/*
 * Gives the index builder wrong arguments, damaged sources, failing DOS calls and files held by
 * other stations, and checks the code it returns and the target it leaves. write_source() stores a
 * source and keeps its bytes in source_bytes, and subntx() builds the target from it. Hooks on the
 * DOS interrupt count, alter or fail the builder's calls on the way. A result of zero or more is
 * the number of keys; a negative one names the kind of failure.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/indexing.h"
#include "tests/support/inputs.h"
#include "tests/support/other_station.h"

namespace makcen::test {
namespace {

using Faults = Indexing;

// Lies far beyond the data of these sources, so a lock on it signals to other stations without
// covering anything they read.
constexpr off_t lock_byte = 1'000'000'000;

TEST_F(Faults, WrongParametersAndNames) {
  write_source(numbered_keys(5), 3);
  // A second name for the source's own file, which a comparison of paths would miss. Creating a
  // target there would destroy the source.
  std::filesystem::create_hard_link(source, directory / "link.ntx");
  const std::string too_long(101, 'x');
  const Value nil;
  // Where two arguments are wrong, the expected code shows which is noticed first: an unknown
  // callback before a pattern that is too long (-1), but such a pattern before a source that is no
  // string (-9).
  const std::pair<Arguments, int> cases[] = {
      {{source, target}, -1},
      {{source, target, "", "", "", nil, 1, 1}, -1},
      {{source, 1, too_long}, -1},
      {{source, target, nil}, -1},
      {{source, target, "", nil, nil, nil, 1}, -1},
      {{source, target, "", "", too_long, "NOBODY"}, -1},
      {{1, target, "", 1, too_long}, -9},
      {{1, target, "", too_long}, -9},
      {{source, target, too_long}, -9},
      {{directory / "none.ntx", target, ""}, -2},
      {{source, directory / "no/target.ntx", ""}, -4},
      {{source, source, ""}, -4},
      {{source, directory / "link.ntx", ""}, -4},
  };
  for (const auto& one : cases) EXPECT_EQ(call(one.first), one.second) << &one - cases;
  // None of the refused calls may have created the target on its way.
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(Faults, ADamagedSourceIsRefused) {
  // Leaves at 1024 and 2048, and the root at 3072 with its two items at 4084 and 4072.
  const std::string good = IndexWriter(numbered_keys(5), 4, 3).file;
  // An item is the key size plus 8, here 12 bytes. A page then holds at most 72 keys, as 74 * 2 +
  // 73 * 12 = 1024, so a capacity of 73 is too much. An item at 1013 would end at 1025, one byte
  // past its page. The last edit hangs the second leaf below the first as well, which makes four
  // visits to three pages without a cycle.
  const struct {
    const char* what;
    std::vector<std::array<std::size_t, 3>> edits;  // place, width, value
    bool target_created;
  } cases[] = {
      {"no key", {{12, 2, 8}, {14, 2, 0}}, false},
      {"item size", {{12, 2, 13}}, false},
      {"capacity 1", {{18, 2, 1}}, false},
      {"capacity beyond the page", {{18, 2, 73}}, false},
      {"root in the header", {{4, 4, 0}}, true},
      {"root between pages", {{4, 4, 1026}}, true},
      {"child beyond the file", {{4072, 4, 4096}}, true},
      {"count above the capacity", {{1024, 2, 4}}, true},
      {"item across the page's end", {{1026, 2, 1013}}, true},
      {"rightmost item across it", {{1030, 2, 1013}}, true},
      {"cycle", {{4084, 4, 3072}}, true},
      {"more visits than pages", {{2036, 4, 2048}}, true},
  };
  for (const auto& [what, edits, target_created] : cases) {
    std::string bytes = good;
    for (const auto& [place, width, value] : edits) put_number(bytes, place, width, value);
    write_source(bytes);
    EXPECT_EQ(subntx({"*"}), -3) << what;
    // The target is not removed between cases, so those refused before its creation must come
    // first in the table.
    EXPECT_EQ(std::filesystem::exists(target), target_created) << what;
  }
  write_source(good.substr(0, 1023));
  EXPECT_EQ(subntx({"*"}), -3);
}

TEST_F(Faults, ATreeMayBeSixtyFourPagesDeep) {
  std::string chain = IndexWriter({}, 4, 3).file;
  for (int depth = 2; depth <= 65; ++depth) {
    // The last 12 bytes are the rightmost item of an empty page. Its child link is set to the
    // current end of the file, where the next empty page is then appended, so the tree grows by
    // one level a round.
    put_number(chain, chain.size() - 12, 4, chain.size());
    chain += IndexWriter({}, 4, 3).file.substr(1024);
    write_source(chain);
    EXPECT_EQ(subntx({"*"}), depth <= 64 ? 0 : -3);
  }
}

TEST_F(Faults, WhateverTheSourceHoldsTheResultIsACountOrMinusThree) {
  Random random(6);
  const std::string good = IndexWriter(numbered_keys(40), 4, 3).file;
  int refused = 0;
  for (int round = 0; round < 1500; ++round) {
    // Only the two ends of a page hold anything.
    std::string bytes = good;
    const std::size_t at = random.below(bytes.size() / 1024) * 1024 + (round % 2 ? 0 : 1024 - 48);
    // The zeros guarantee 24 bytes to copy even if the mutation shortened the piece, so the pages
    // stay in their places.
    bytes.replace(at, 24, random.mutate(bytes.substr(at, 48)).append(24, '\0'), 0, 24);
    write_source(round % 10 ? bytes : random.mutate(bytes));
    // A damaged file may still be a valid index. The builder must then agree with the independent
    // reader on the count and the keys.
    if (const std::int64_t result = subntx({"*"}); result == -3) {
      ++refused;
    } else {
      const IndexKeys keys = read_keys(source_bytes);
      ASSERT_EQ(result, keys.size());
      ASSERT_TRUE(read_keys(read_file(target)) == keys);
    }
  }
  // Both outcomes must be frequent, or the rounds would test just one of them.
  EXPECT_GT(refused, 100);
  EXPECT_LT(refused, 1400);
}

// Swaps the root with the first leaf, to a place that a target soon fills with a leaf of its own.
std::string with_root_first(std::string file) {
  const std::size_t root = get_number(file, 4, 4);
  std::size_t link = 4;
  // IndexWriter stores children before their parents, so the first leaf is at 1024 and the first
  // item of each level leads to it. link ends as the place of the number that points there.
  while (get_number(file, link, 4) != 1024) {
    const std::size_t page = get_number(file, link, 4);
    link = page + get_number(file, page + 2, 2);
  }
  // Set before the swap, so that a link lying in the root page itself moves along with it.
  put_number(file, link, 4, root);
  put_number(file, 4, 4, 1024);
  std::swap_ranges(&file[1024], &file[2048], &file[root]);
  return file;
}

TEST_F(Faults, EachFileCallMayFailAndNoUnfinishedTargetPassesForAnIndex) {
  // DOS gives out the lowest free handle and 0 to 4 are taken at the start, so the source, opened
  // first, gets 5.
  constexpr Word source_handle = 5;
  const IndexKeys keys = numbered_keys(24);  // the last leaf is rewritten
  write_source(with_root_first(IndexWriter(keys, 4, 3).file));
  // Besides giving the finished bytes, this build leaves a target for the hook to read from its
  // first call on; read_file() throws if there is none.
  ASSERT_EQ(subntx({"*"}), 24);
  const std::string whole = read_file(target);

  std::set<std::string> seen;  // what the target held between any two calls
  int calls_to_failure = 0;
  int expected = 0;
  bool in_part = false;  // a read or a write moves all but one byte
  const Hook<Interrupt::dos> saboteur(machine, [&](Registers& call, Handler next) {
    seen.insert(read_file(target));
    // Counts down to the one call that fails. Below zero it lets the rest pass, and if it is still
    // positive after a build, the build made fewer than n calls and the loop ends.
    if (--calls_to_failure != 0) return next(call);
    switch (call.ah()) {
      case 0x3D: expected = -2; break;
      case 0x3C: expected = -4; break;
      case 0x3F:
      case 0x40:
      case 0x42: expected = call.bx == source_handle ? -3 : -6; break;
      // The handle is really closed before the failure is reported, and the build still counts as
      // done.
      case 0x3E: next(call); break;
      default: break;  // without a lock the build goes on
    }
    if (!in_part || (call.ah() != 0x3F && call.ah() != 0x40)) return fail(call);
    --call.cx;
    next(call);
  });

  int n = 0;
  do {
    ++n;
    for (const bool partly : {false, true}) {
      in_part = partly;
      calls_to_failure = n;
      expected = 24;
      const std::int64_t result = subntx({"*"});
      EXPECT_EQ(result, expected) << "call " << n;
      EXPECT_TRUE(result < 0 || read_keys(read_file(target)) == keys) << "call " << n;
    }
  } while (calls_to_failure <= 0);
  EXPECT_GT(n, 40);

  calls_to_failure = 0;  // no more failures
  std::string unfinished_header = whole.substr(0, 1024);
  // The target's header must keep zeros here, at its start and as the root's place, until the tree
  // is complete.
  put_number(unfinished_header, 0, 2, 0);
  put_number(unfinished_header, 4, 4, 0);
  // Moved out first, because the hook goes on adding to seen during the builds in this loop.
  for (const std::string& held : std::exchange(seen, {})) {
    SCOPED_TRACE(testing::Message() << "a target of " << held.size() << " bytes");
    directory.write("source.ntx", source_bytes = held);
    EXPECT_EQ(subntx({"*"}), held == whole ? 24 : -3);
    EXPECT_TRUE(held == whole || unfinished_header.starts_with(held.substr(0, 1024)));
  }
}

TEST_F(Faults, TheFirstErrorEndsTheBuild) {
  write_source(numbered_keys(26), 2);
  int reads = 0;
  int writes_after_failure = 0;
  const Hook<Interrupt::dos> saboteur(machine, [&](Registers& call, Handler next) {
    reads += call.ah() == 0x3F;
    // From the fifth read on, both reads and writes fail, so a builder that carried on after the
    // error would be caught writing.
    if (reads < 5 || (call.ah() != 0x3F && call.ah() != 0x40)) return next(call);
    writes_after_failure += call.ah() == 0x40;
    fail(call);
  });
  EXPECT_EQ(subntx({"*"}), -3);
  EXPECT_EQ(writes_after_failure, 0);
}

TEST_F(Faults, TheSourceIsLockedWhileItIsRead) {
  write_source(numbered_keys(1), 3);
  int probes = 0;
  // Runs in the middle of the build, once for the single key. Another station's attempt to take
  // the lock must fail then.
  program.define("PROBE", [&] { probes += !OtherStation(source, lock_byte).succeeded(); });
  subntx({"*", "", "", "PROBE", 9});
  EXPECT_EQ(probes, 1);
  EXPECT_TRUE(OtherStation(source, lock_byte).succeeded());
}

TEST_F(Faults, ATargetIsOneStationsAtATime) {
  write_source(numbered_keys(5), 3);
  OtherStation builder(
      [&] { return dos::write(dos::create(target, 0).value, bytes_of("x")).value; });
  EXPECT_EQ(subntx({"*"}), -4);
  EXPECT_EQ(read_file(target), "x");
  builder.leave();

  // Who waits for the source's lock finds the target free.
  std::size_t open_at_unlock = 0;
  const Hook<Interrupt::dos> watch(machine, [&](Registers& call, Handler next) {
    // At the unlock one handle may still be open, the source's; the target's must already be
    // closed.
    if (call.ax == 0x5C01) open_at_unlock = machine.dos.open_handles();
    next(call);
  });
  EXPECT_EQ(subntx({"*"}), 5);
  EXPECT_EQ(open_at_unlock, 1);
}

TEST_F(Faults, ALockHeldElsewhereRefusesOrIsWaitedFor) {
  write_source(numbered_keys(5), 3);
  OtherStation other(source, lock_byte);

  // DOS's own retries are noted and skipped, to see what the routine does when they run out.
  std::vector<Word> retries;
  const Hook<Interrupt::dos> hurry(machine, [&](Registers& call, Handler next) {
    if (call.ax == 0x5C00) {
      retries.push_back(machine.dos.sharing_retries());
      // Set after the count was noted and before the call goes on, so the lock fails at once. The
      // builder must still put back the original 3.
      dos::set_sharing_retries(0, 1);
      if (retries.size() == 6) other.leave();
    }
    next(call);
  });
  EXPECT_EQ(subntx({"*"}), -7);
  EXPECT_EQ(subntx({"*", "", "", false, 0}), -7);
  EXPECT_EQ(subntx({"*", "", "", false, 9}), -7);
  EXPECT_EQ(machine.dos.sharing_retries(), 3);
  EXPECT_FALSE(std::filesystem::exists(target));

  EXPECT_EQ(subntx({"*", "", "", false, -1}), 5);
  // One lock call each for the default, 0 and 9. A count of -1 becomes 0xFFFF and is tried again
  // when it runs out, until the other station leaves at the sixth call.
  EXPECT_EQ(retries, (std::vector<Word>{3, 0, 9, 0xFFFF, 0xFFFF, 0xFFFF}));
  EXPECT_EQ(machine.dos.sharing_retries(), 3);
}

TEST_F(Faults, ASourceThatMayOnlyBeReadIsOpenedAndStillLocked) {
  write_source(numbered_keys(5), 3);
  std::filesystem::permissions(source, std::filesystem::perms{0444});
  // Runs the build in another process as an ordinary user, since file permissions do not bind a
  // superuser.
  const auto reader_gets = [&](int result) {
    const OtherStation reader([&] {
      return become_a_user_in(directory.path()) &&
             program.call("SUBNTX", {"source.ntx", "subset.ntx", "*"}) == result;
    });
    return reader.succeeded();
  };
  EXPECT_TRUE(reader_gets(5));

  // Holds the lock through a handle that may only read, which must shut out both kinds of reader
  // below.
  const OtherStation holder([&] {
    return become_a_user_in(directory.path()) &&
           dos::lock(dos::open("source.ntx", dos::deny_none).value, dos::LockOperation::lock,
                     lock_byte, 1) == dos::Error::none;
  });
  ASSERT_TRUE(holder.succeeded());
  EXPECT_TRUE(reader_gets(-7));
  EXPECT_EQ(subntx({"*"}), -7);
}

}  // namespace
}  // namespace makcen::test
