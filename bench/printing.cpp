// A text-mode job with accent passes, against the least that its output can cost.
#include <string>

#include "bench/figures.h"
#include "program/program.h"
#include "tests/support/samples.h"

namespace makcen::bench {
namespace {

constexpr std::size_t job_size = 50'000;

// A program that has printed the job once, so that the printer has room for the output.
struct Job {
  explicit Job(std::size_t size) : text(test::Samples().text(size)) {
    std::string definition = "BUFFER 1\r\nLF1 27 74 32\r\nLF_DDN 27 74 4\r\n";
    int code = 0x80;
    for (const char base : test::base_letters) {
      definition += "SEQ " + std::to_string(code++) + " '" + base + "', 39\r\n";
    }
    require(program.call("SETCPRINT", {definition}) == true, "the printer definition");
    text += "\r\n";
    print();
  }

  void print() {
    printed.clear();
    program.print(text);
  }

  std::string text;
  Machine machine;
  Handler bare_dos = machine.vector(Interrupt::dos);
  Program program{machine};
  std::string& printed = machine.printers.lpt[0].received;
};

Body printing(std::size_t jobs, std::size_t size) {
  return [=](benchmark::State& state) {
    Job job(size);
    for ([[maybe_unused]] auto iteration : state) {
      for (std::size_t i = 0; i < jobs; ++i) job.print();
    }
  };
}

void write_bare_bytes(benchmark::State& state) {
  Job job(job_size);
  const std::string output = job.printed;
  for ([[maybe_unused]] auto iteration : state) {
    job.printed.clear();
    for (const Byte byte : bytes_of(output))
      dos::write(dos::standard_printer, {&byte, 1}, job.bare_dos);
  }
  require(job.printed == output, "the bare writes");
}

}  // namespace

void add_printing_figures() {
  compare_times("print 50,000 bytes", printing(1, job_size), "bare DOS writes", write_bare_bytes,
                {});
  compare_times("print 500,000 bytes", printing(1, 10 * job_size), "10 jobs of 50,000",
                printing(10, job_size), 1.25);
  Job job(job_size);
  expect_no_allocation("allocations: printing", [&] { job.print(); });
}

}  // namespace makcen::bench
