/*
 * Checks the DOS calls for files, locks, printers and serial ports against real files and the
 * simulated devices of a Machine. OtherStation runs a function or holds a lock in another process,
 * which stands for a second user of the same file. A replaced fstat lets tests make the status
 * call fail or act at the very moment a file is being created.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/pc/disk_file.h"
#include "program/program.h"
#include "tests/support/files.h"
#include "tests/support/hook.h"
#include "tests/support/other_station.h"

namespace {
// While this is empty, fstat works as usual. A function that returns true makes that one call
// fail.
std::function<bool()> fstat_fails;
}

// Takes the place of the C library's, as no real file can be made to withhold its status.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fstat(int descriptor, struct stat* status) noexcept {
  return fstat_fails && fstat_fails() ? -1 : fstatat(descriptor, "", status, AT_EMPTY_PATH);
}

namespace makcen::test {
namespace {

using dos::Error;
using enum dos::LockOperation;
using platform::pc::Printer;

struct Dos : testing::Test {
  // The function is global and may capture a test's locals, so it must not outlive the test.
  void TearDown() override { fstat_fails = nullptr; }

  TempDirectory directory;
  std::string path = directory.write("data", "0123456789");
  Machine machine;
};

TEST_F(Dos, ReadsWritesAndSeeksRealFiles) {
  const Word file = dos::open(directory.path() + "\\data", dos::read_write).value;
  Byte bytes[8];
  EXPECT_EQ(dos::seek(file, static_cast<std::uint32_t>(-3), dos::Origin::end).value, 7);
  EXPECT_EQ(dos::read(file, bytes).value, 3);
  EXPECT_EQ(text_of({bytes, 3}), "789");
  // Seeking past the end is allowed, and the position needs more than 16 bits: 10 + 0x10000 is
  // 0x1000A. Reading there gives no bytes and no error.
  EXPECT_EQ(dos::seek(file, 0x10000, dos::Origin::current).value, 0x1000A);
  EXPECT_EQ(dos::read(file, bytes).value, 0);
  dos::seek(file, 9, dos::Origin::start);
  EXPECT_EQ(dos::write(file, bytes_of("ab")).value, 2);
  dos::close(file);
  EXPECT_EQ(read_file(path), "012345678ab");

  dos::close(dos::create(path, 0).value);
  EXPECT_EQ(read_file(path), "");
}

TEST_F(Dos, GivesTheErrorCodesOfDos) {
  EXPECT_EQ(dos::open(directory / "none", 0).error, Error{2});
  EXPECT_EQ(dos::open(directory / "none\\data", 0).error, Error{3});
  EXPECT_EQ(dos::open(directory.path(), 0).error, Error{5});
  EXPECT_EQ(dos::write(9, bytes_of("x")).error, Error{6});
  EXPECT_EQ(dos::write(dos::open(path, 0).value, bytes_of("x")).error, Error{5});
  // Handles 0 to 4 are the standard ones and the open just above took 5, so 14 more fill the table
  // of 20.
  for (int handle = 6; handle < 20; ++handle) EXPECT_EQ(dos::open(path, 0).value, handle);
  EXPECT_EQ(dos::open(path, 0).error, Error{4});

  dos::terminate(0, host_exit_segment);
  EXPECT_EQ(machine.dos.open_handles(), 0);
}

TEST_F(Dos, DoesNotCreateOverAnOpenFileByAnyName) {
  std::filesystem::create_symlink(path, directory / "soft");
  std::filesystem::create_hard_link(path, directory / "hard");
  const dos::Handle open(dos::open(path, dos::deny_none).value);
  // What counts is the file and not its name, so links to it are refused as well, and a refused
  // create leaves no handle behind.
  for (const char* name : {"data", ".\\data", "soft", "hard"}) {
    EXPECT_FALSE(dos::create(directory / name, 0)) << name;
  }
  EXPECT_EQ(read_file(path), "0123456789");
  EXPECT_EQ(machine.dos.open_handles(), 1);
}

TEST_F(Dos, DoesNotCreateOverAFileThatAnotherProcessUses) {
  // Use by another process is an open handle, a file being created or a lock, even one as far out
  // as 1 << 62.
  const std::function<OtherStation()> users[] = {
      [&] { return OtherStation([&] { return bool{dos::open(path, dos::deny_none)}; }); },
      [&] { return OtherStation([&] { return bool{dos::create(path, 0)}; }); },
      [&] { return OtherStation(path, 5, F_RDLCK); },
      [&] { return OtherStation(path, off_t{1} << 62); },
      [&] { return OtherStation(path, 0, F_WRLCK, 0); },
  };
  for (const auto& start : users) {
    SCOPED_TRACE(&start - users);
    OtherStation user = start();
    ASSERT_TRUE(user.succeeded());
    // The second user has emptied the file by creating it, so known content is written after the
    // user has started.
    directory.write("data", "in use");
    EXPECT_EQ(dos::create(path, 0).error, Error{5});
    Byte bytes[8];
    EXPECT_EQ(dos::read(*dos::Handle(dos::open(path, dos::deny_none).value), bytes).value, 6);

    user.leave();
    const dos::Handle created(dos::create(path, 0).value);
    EXPECT_EQ(read_file(path), "");
    // The new file is still open here, and creating it must leave no lock that keeps others from
    // byte 5.
    EXPECT_TRUE(OtherStation(path, 5).succeeded());
  }

  // A device has no content to lose, so it may be created while another process has it open.
  const OtherStation discarder([] { return bool{dos::create("/dev/null", 0)}; });
  EXPECT_TRUE(dos::create("/dev/null", 0));
}

TEST_F(Dos, WhoOpensAFileDuringItsCreationDoesNotSeeTheOldOne) {
  using platform::pc::DiskFile;
  std::future<Word> bytes_read;
  fstat_fails = [&] {  // the creator is about to truncate
    bytes_read = std::async(std::launch::async, [&] {
      Byte bytes[8];
      return DiskFile::open(path, 0, DiskFile::IfMissing::fail).value->read(bytes).value;
    });
    // The wait gives the reader time to get in before the file is emptied. It must have a limit,
    // since the reader may itself be held up until the creator is done.
    bytes_read.wait_for(std::chrono::milliseconds(50));
    return false;
  };
  ASSERT_TRUE(dos::create(path, 0));
  EXPECT_EQ(bytes_read.get(), 0);
}

TEST_F(Dos, AFileOfUnknownStatusIsNotEmptiedAndHasNoSize) {
  const dos::Handle open(dos::open(path, dos::deny_none).value);
  const std::string other = directory.write("other", "old");
  // The first, second or third status call fails in turn, once for a file already open here and
  // once for one that is not. Wherever it happens, create must refuse before it empties the file.
  for (int failing = 1; failing <= 3; ++failing) {
    for (const std::string& name : {path, other}) {
      fstat_fails = [left = failing]() mutable { return --left == 0; };
      EXPECT_EQ(dos::create(name, 0).error, Error{5}) << name << ' ' << failing;
    }
  }
  fstat_fails = [] { return true; };
  EXPECT_FALSE(dos::seek(*open, 0, dos::Origin::end));
  EXPECT_EQ(read_file(path) + read_file(other), "0123456789old");
}

TEST_F(Dos, NoFileTakesThePlaceOfAClosedStandardStream) {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    const OtherStation station([&] {
      // The system hands out the lowest free descriptor, so a plain open would now take the
      // stream's place and the x would land in the file. The write must fail and the size stay 10.
      // All this happens in the other process, so the test keeps its own streams.
      close(stream);
      const Word file = dos::open(path, dos::deny_none).value;
      return write(stream, "x", 1) < 0 && dos::seek(file, 0, dos::Origin::end).value == 10;
    });
    EXPECT_TRUE(station.succeeded()) << stream;
  }
}

TEST_F(Dos, OpeningWaitsForALeaseButNotForAPipe) {
  ASSERT_EQ(mkfifo((directory / "pipe").c_str(), 0444), 0);
  const OtherStation reader([&] {
    // Opening a pipe for reading normally blocks until a writer comes. The alarm ends the process
    // if that happens, and the test fails instead of hanging.
    alarm(60);
    return become_a_user_in(directory.path()) && dos::open("pipe", dos::read_only);
  });
  EXPECT_TRUE(reader.succeeded());

  for (const bool create : {false, true}) {
    const OtherStation server([&] {
      // The kernel sends SIGIO when someone else opens the leased file. The server holds on for 50
      // ms and then exits, which frees the lease, so an open that did not wait would fail.
      signal(SIGIO, [](int) { poll(nullptr, 0, 50), _exit(0); });
      return fcntl(open(path.c_str(), O_RDWR), F_SETLEASE, F_WRLCK) == 0;
    });
    if (!server.succeeded()) GTEST_SKIP() << "this file system has no leases";
    const auto file = create ? dos::create(path, 0) : dos::open(path, dos::deny_none);
    EXPECT_TRUE(file) << create;
    dos::close(file.value);
  }
}

TEST_F(Dos, LocksAreExclusiveBetweenReadHandlesAndProcesses) {
  const Word first = dos::open(path, dos::deny_none).value;
  const Word second = dos::open(path, dos::deny_none).value;
  // The range lies far beyond the ten bytes of data, which a lock allows. Even the handle that
  // owns it cannot lock part of it again, nor can another handle release it.
  ASSERT_EQ(dos::lock(first, lock, 100'000, 2), Error::none);
  EXPECT_EQ(dos::lock(first, lock, 100'001, 1), Error{33});
  EXPECT_EQ(dos::lock(second, lock, 100'001, 1), Error{33});
  EXPECT_EQ(dos::lock(second, unlock, 100'000, 2), Error{33});
  EXPECT_EQ(dos::lock(second, lock, 100'002, 1), Error::none);
  EXPECT_FALSE(OtherStation(path, 100'000, F_RDLCK).succeeded());

  // For POSIX record locks, closing any descriptor of a file drops all the process's locks on it.
  // The lock of the first handle must survive this.
  dos::close(second);
  EXPECT_FALSE(OtherStation(path, 100'000).succeeded());
  EXPECT_EQ(dos::lock(first, unlock, 100'000, 2), Error::none);
  const OtherStation other(path, 100'000);
  EXPECT_TRUE(other.succeeded());
  EXPECT_EQ(dos::lock(first, lock, 100'000, 1), Error{33});
}

TEST_F(Dos, RetriesALockUntilItIsFree) {
  const Word file = dos::open(path, dos::deny_none).value;
  OtherStation other(path, 5);
  // Declared after other, so the thread is joined before other is destroyed. The retries must last
  // longer than its 50 ms.
  const std::jthread leaver([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    other.leave();
  });
  dos::set_sharing_retries(10'000, 1);
  EXPECT_EQ(dos::lock(file, lock, 5, 1), Error::none);
}

TEST_F(Dos, PrinterIsCookedUntilMadeRawAndCanFail) {
  Printer& printer = machine.printers.lpt[0];
  // In cooked mode Ctrl+Z, octal 032, ends the output, so just the a is sent. Setting bit 0x20 of
  // the device information makes the handle raw, and the same byte then goes through.
  EXPECT_EQ(dos::write(4, bytes_of("a\032b")).value, 1);
  EXPECT_EQ(dos::get_device_info(4).value, 0x80);
  dos::set_device_info(4, 0xA0);
  EXPECT_EQ(dos::write(4, bytes_of("c\032d")).value, 3);
  // A failure after some bytes gives the count sent, here 1 for the e, while one before the first
  // byte gives error 29.
  printer.fail_byte(2);
  EXPECT_EQ(dos::write(4, bytes_of("efg")).value, 1);
  printer.status = Printer::off_line;
  EXPECT_EQ(dos::write(4, bytes_of("h")).error, Error{29});
  EXPECT_EQ(printer.received, "ac\032de");
}

TEST_F(Dos, OutputStatusAsksTheBiosThroughItsVector) {
  std::string asked;
  const auto record = [&](Registers& call, Handler next) {
    asked += std::to_string(call.ah()) + ':' + std::to_string(call.dx) + ' ';
    next(call);
  };
  const Hook<Interrupt::printer> parallel(machine, record);
  const Hook<Interrupt::serial> serial(machine, record);
  const Word lpt3 = dos::open("LPT3", 1).value;
  const Word com2 = dos::open("COM2", 1).value;

  EXPECT_TRUE(dos::ready_for_output(lpt3) && dos::ready_for_output(com2));
  // Function 2 of the printer interrupt and 3 of the serial one ask for the status. DX counts
  // ports from zero, so LPT3 is 2 and COM2 is 1.
  EXPECT_EQ(asked, "2:2 3:1 ");
  machine.printers.lpt[2].status = machine.printers.com[1].status = Printer::switched_off;
  EXPECT_FALSE(dos::ready_for_output(lpt3) || dos::ready_for_output(com2));
}

}  // namespace
}  // namespace makcen::test
