// The programs as a user runs them, one process per iteration: the checker's
// start-up (a status line), --docx and --pdf, and the members batch at 10 k,
// 100 k and 1 M rows with the child's peak memory (ru_maxrss). The batch runs
// once on all cores and once held to one core, beside a pure arithmetic loop
// measured the same two ways, so that the batch's scaling can be set against
// what this machine reaches at best in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("norvik-bench-" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

struct TChild {
  double Seconds = 0;
  double PeakMiB = 0;
  int Status = -1;
};

// Runs args with stdout and stderr to /dev/null; the peak memory of the child
// from wait4.
TChild Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  TChild child;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return child;
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  child.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  child.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  child.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// Catalogue sections with member checks, ten load cases per element, rows of
// an element together; semicolons and decimal commas as a spreadsheet writes.
fs::path MembersFile(long rows) {
  const fs::path path = Folder() / ("members-" + std::to_string(rows) + ".csv");
  if (fs::exists(path)) return path;
  std::ofstream out(path, std::ios::binary);
  out << "element;family;section;h;b;tw;tf;r;grade;gammaM0;gammaM1;eta;checks;LcrY;LcrZ;LLT;C1;"
         "psiY;psiZ;psiLT;case;NEd;MyEd;MzEd;VyEd;VzEd\r\n";
  const char* sections[] = {"IPE 300", "IPE 240", "HEA 200", "HEB 220", "IPE 400", "HEA 300"};
  const char* grades[] = {"S235", "S275", "S355"};
  for (long r = 0; r < rows; ++r) {
    const long element = r / 10;
    const long c = r % 10;
    out << "Greda " << element << ";;" << sections[element % 6] << ";;;;;;" << grades[element % 3]
        << ";1,0;1,0;1,2;da;" << 3 + element % 5 << ",0;" << 3 + element % 5 << ",0;"
        << 3 + element % 5 << ",0;1,13;1;1;1;KS" << c + 1 << ";" << 10 * c - 40 << ";" << 20 + 4 * c
        << "," << c << ";" << c % 3 << ";1;" << 30 + c << "\r\n";
  }
  return path;
}

// Holds this process, and so the children it starts, to the first cores.
class TCores {
 public:
  explicit TCores(int count) {
    sched_getaffinity(0, sizeof saved_, &saved_);
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &set);
        ++taken;
      }
    sched_setaffinity(0, sizeof set, &set);
  }
  ~TCores() { sched_setaffinity(0, sizeof saved_, &saved_); }
  TCores(const TCores&) = delete;
  TCores& operator=(const TCores&) = delete;

 private:
  cpu_set_t saved_;
};

int AllCores() {
  cpu_set_t set;
  sched_getaffinity(0, sizeof set, &set);
  return CPU_COUNT(&set);
}

void Report(benchmark::State& state, const TChild& last, double items, double seconds) {
  state.counters["peak_MiB"] = last.PeakMiB;
  state.counters["exit"] = last.Status;
  if (items > 0) state.counters["items_per_s"] = items / seconds;
}

void RunProcess(benchmark::State& state, const std::vector<std::string>& args, double items) {
  TChild last;
  double seconds = 0;
  for (auto _ : state) {
    last = Run(args);
    seconds += last.Seconds;
    state.SetIterationTime(last.Seconds);
  }
  Report(state, last, items * static_cast<double>(state.iterations()), seconds);
}

void BM_StatusLine(benchmark::State& state) {
  RunProcess(state, {NORVIK_CHECK, NORVIK_EXAMPLES_DIR "/stup-heb.norvik"}, 0);
}
BENCHMARK(BM_StatusLine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Docx(benchmark::State& state) {
  RunProcess(state,
             {NORVIK_CHECK, "--docx", (Folder() / "r.docx").string(),
              NORVIK_EXAMPLES_DIR "/stup-heb.norvik"},
             0);
}
BENCHMARK(BM_Docx)->UseManualTime()->Unit(benchmark::kMillisecond);

// A file of one element with state.range(0) load cases: its report closes
// with the table of every case, a page for about twenty of them.
void BM_Pdf(benchmark::State& state) {
  const long cases = state.range(0);
  const fs::path file = Folder() / ("cases-" + std::to_string(cases) + ".norvik");
  if (!fs::exists(file)) {
    std::ofstream out(file);
    out << R"({"format": "norvik", "version": 1, "project": "P", "element": "G1",
  "section": {"family": "IPE", "name": "IPE 300"},
  "material": {"grade": "S235", "gammaM0": 1.0, "gammaM1": 1.0, "eta": 1.2}, "loadCases": [)";
    for (long c = 0; c < cases; ++c)
      out << (c ? "," : "") << R"({"name": "GSN )" << c + 1 << R"(", "NEd": )" << 50 + c % 100
          << R"(, "MyEd": )" << 20 + c % 40 << R"(, "MzEd": 2, "VyEd": 2, "VzEd": 40})";
    out << R"(], "member": {"checks": true, "LcrY": 5, "LcrZ": 5, "LLT": 5, "C1": 1,
  "psiY": 1, "psiZ": 1, "psiLT": 1}})";
  }
  const fs::path pdf = Folder() / "r.pdf";
  RunProcess(state, {NORVIK_CHECK, "--pdf", pdf.string(), file.string()}, 0);
  // Pages: the PDF's page objects.
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t pages = 0;
  for (std::size_t at = 0; (at = bytes.find("/Type /Page\n", at)) != std::string::npos; ++at)
    ++pages;
  for (std::size_t at = 0; (at = bytes.find("/Type /Page\r", at)) != std::string::npos; ++at)
    ++pages;
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_Pdf)->Arg(1)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Items are member-cases (rows); held to one core when range(1) is 1.
void BM_Batch(benchmark::State& state) {
  const long rows = state.range(0);
  const fs::path csv = MembersFile(rows);
  const int cores = state.range(1) == 1 ? 1 : AllCores();
  const TCores held(cores);
  RunProcess(state,
             {NORVIK_CHECK, "--members", csv.string(), "--summary", (Folder() / "s.csv").string()},
             static_cast<double>(rows));
  state.counters["cores"] = cores;
}
BENCHMARK(BM_Batch)
    ->ArgNames({"rows", "one_core"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Arithmetic alone on every thread, no memory traffic: what the machine's
// cores give together at best.
void BM_ArithmeticLoop(benchmark::State& state) {
  const int cores = state.range(0) == 1 ? 1 : AllCores();
  const TCores held(cores);
  constexpr long kWork = 20'000'000;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::atomic<double> sink{0};
    std::vector<std::jthread> pool;
    for (int t = 0; t < cores; ++t)
      pool.emplace_back([&, t] {
        double x = 1.0 + t;
        for (long i = 0; i < kWork; ++i) x = std::sqrt(x * 1.000001 + 0.5);
        sink = sink + x;
      });
    pool.clear();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seconds += s;
    state.SetIterationTime(s);
  }
  state.counters["cores"] = cores;
  state.counters["items_per_s"] =
      static_cast<double>(kWork) * cores * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_ArithmeticLoop)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Folder(), ignored);
  return 0;
}
