// The built program run through the shell, as scripts run it: no display, the
// environment of a build machine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "CliTestKit.h"

using clitest::Example;

namespace {

struct TProcess {
  int Status = -1;
  std::string Out;  // stdout, then stderr after a line "--stderr--"
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TProcess Shell(const std::string& command) {
  TProcess p;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return p;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) p.Out.append(buf, n);
  const int status = ::pclose(pipe);
  p.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return p;
}

// norvik-check with args (already quoted) without any display or Qt platform;
// stderr goes to errFile.
TProcess Check(const std::string& args, const std::string& env = {},
               const std::string& errFile = "/dev/null") {
  return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SOURCE_DATE_EPOCH " + env +
               " " + Quote(NORVIK_CHECK) + " " + args + " 2>" + Quote(errFile));
}

bool Have(const std::string& command) { return Shell(command + " >/dev/null 2>&1").Status == 0; }

class Program : public clitest::TCliTest {};

}  // namespace

TEST_F(Program, ExitStatusesWithoutADisplay) {
  const std::string err = Dir() + "/err.txt";
  const auto pass = Check(Quote(Example("stup-heb.norvik")), "", err);
  EXPECT_EQ(pass.Status, 0);
  EXPECT_EQ(pass.Out,
            Example("stup-heb.norvik") +
                ": ZADOVOLJAVA – klasa 1, max. iskorištenost 87,4 % – Interakcija (6.62)\n");
  EXPECT_EQ(clitest::ReadText(err), "");

  EXPECT_EQ(Check(Quote(Example("greda-ipe300.norvik"))).Status, 1);

  const std::string bad = Write("bad.norvik", R"({"format": "norvik", "version": 99})");
  EXPECT_EQ(Check(Quote(bad), "", err).Status, 2);
  EXPECT_TRUE(clitest::ReadText(err).starts_with(bad + ": ")) << clitest::ReadText(err);

  // Standard input.
  EXPECT_EQ(Check("- < " + Quote(Example("zavarena-greda.norvik"))).Out,
            "-: ZADOVOLJAVA – klasa 1, max. iskorištenost 85,4 % – BTI My,Ed/Mb,Rd (6.54)\n");
}

TEST_F(Program, HelpAndUnknownOptions) {
  const auto help = Check("--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("Uporaba: norvik-check")) << help.Out;

  const std::string err = Dir() + "/err.txt";
  const auto unknown = Check("--bogus " + Quote(Example("stup-heb.norvik")), "", err);
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_EQ(unknown.Out, "");
  const std::string message = clitest::ReadText(err);
  EXPECT_NE(message.find("--bogus"), std::string::npos) << message;
  EXPECT_NE(message.find("Uporaba: norvik-check"), std::string::npos) << message;
}

TEST_F(Program, SourceDateEpochFixesTheReportDate) {
  const auto fixed =
      Check("--lines " + Quote(Example("stup-heb.norvik")), "SOURCE_DATE_EPOCH=1700000000");
  EXPECT_NE(fixed.Out.find("\nDatum proračuna: 14.11.2023.\n"), std::string::npos) << fixed.Out;
  // Twice the same bytes.
  EXPECT_EQ(
      Check("--lines " + Quote(Example("stup-heb.norvik")), "SOURCE_DATE_EPOCH=1700000000").Out,
      fixed.Out);
  EXPECT_EQ(
      Check("--lines " + Quote(Example("stup-heb.norvik")), "SOURCE_DATE_EPOCH=gisterday").Status,
      2);
}

TEST_F(Program, WordDocumentWithThePictureReadByPythonDocx) {
  if (!Have("/usr/bin/python3 -c 'import docx'")) GTEST_SKIP() << "python3-docx is not installed";
  const std::string docx = Dir() + "/izvjestaj.docx";
  const std::string err = Dir() + "/err.txt";
  const std::string runtime = Dir() + "/run";
  std::filesystem::create_directory(runtime);
  const auto run = Check("--docx " + Quote(docx) + " " + Quote(Example("zavarena-greda.norvik")),
                         "SOURCE_DATE_EPOCH=1700000000 XDG_RUNTIME_DIR=" + Quote(runtime), err);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(clitest::ReadText(err), "");
  const auto read = Shell(
      "/usr/bin/python3 -c 'import sys, docx\n"
      "d = docx.Document(sys.argv[1])\n"
      "print(len(d.inline_shapes))\n"
      "for p in d.paragraphs: print(p.text)' " +
      Quote(docx) + " 2>&1");
  ASSERT_EQ(read.Status, 0) << read.Out;
  EXPECT_TRUE(read.Out.starts_with("1\n")) << read.Out;  // the section picture
  EXPECT_NE(read.Out.find("\nElement: Glavni nosač GN1, os B\n"), std::string::npos) << read.Out;
  EXPECT_NE(read.Out.find("\nDatum proračuna: 14.11.2023.\n"), std::string::npos) << read.Out;
  // Neither the picture nor the saved document stays in the private folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime))
    EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// norvik-check writes the Word document itself, and the documents program
// writes it when a PDF comes with it: the same bytes either way.
TEST_F(Program, WordDocumentIsTheSameWithOrWithoutThePdf) {
  const std::string alone = Dir() + "/sama.docx";
  const std::string withPdf = Dir() + "/uz-pdf.docx";
  const std::string calc = Quote(Example("zavarena-greda.norvik"));
  ASSERT_EQ(Check("--docx " + Quote(alone) + " " + calc, "SOURCE_DATE_EPOCH=1700000000").Status, 0);
  ASSERT_EQ(Check("--docx " + Quote(withPdf) + " --pdf " + Quote(Dir() + "/r.pdf") + " " + calc,
                  "SOURCE_DATE_EPOCH=1700000000")
                .Status,
            0);
  const std::string bytes = clitest::ReadText(alone);
  EXPECT_TRUE(bytes.starts_with("PK"));
  EXPECT_TRUE(bytes == clitest::ReadText(withPdf)) << "the two documents differ";
}

TEST_F(Program, PdfWithPageNumbersAndTheFixedDate) {
  if (!Have("command -v pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string pdf = Dir() + "/izvjestaj.pdf";
  const auto run = Check("--pdf " + Quote(pdf) + " " + Quote(Example("greda-ipe300.norvik")),
                         "SOURCE_DATE_EPOCH=1700000000");
  EXPECT_EQ(run.Status, 1);
  const std::string text = Shell("pdftotext " + Quote(pdf) + " -").Out;
  EXPECT_NE(text.find("Stranica 1 od"), std::string::npos) << text;
  EXPECT_NE(text.find("Datum proračuna: 14.11.2023."), std::string::npos);
  EXPECT_NE(text.find("Novi projekt"), std::string::npos);
}

TEST_F(Program, DocumentThatCannotBeWrittenGivesTwo) {
  const std::string err = Dir() + "/err.txt";
  const std::string target = Dir() + "/nema/mape/r.txt";
  EXPECT_EQ(
      Check("--text " + Quote(target) + " " + Quote(Example("stup-heb.norvik")), "", err).Status,
      2);
  EXPECT_NE(clitest::ReadText(err).find("r.txt"), std::string::npos) << clitest::ReadText(err);
}

// The text modes and the Word document run without Qt: the programs link
// none of it, and the loader's list of what one run of each mode loads names
// no Qt library. The checker itself links none of the documents' libraries
// either (a status line would pay for loading them).
TEST_F(Program, TextModesLoadNoQt) {
  if (!Have("command -v ldd")) GTEST_SKIP() << "ldd is not installed";
  const auto linked = Shell("ldd " + Quote(NORVIK_CHECK));
  ASSERT_EQ(linked.Status, 0) << linked.Out;
  for (const char* library : {"Qt", "libzip", "pugixml", "freetype", "libcrypto"})
    EXPECT_EQ(linked.Out.find(library), std::string::npos) << library << "\n" << linked.Out;
  const auto word = Shell(
      "ldd " +
      Quote((std::filesystem::path(NORVIK_CHECK).parent_path() / "norvik-check-word").string()));
  ASSERT_EQ(word.Status, 0) << word.Out;
  EXPECT_EQ(word.Out.find("Qt"), std::string::npos) << word.Out;

  const std::string calc = Quote(Example("greda-kombinacije.norvik"));
  const std::string text = Quote(Dir() + "/r.txt");
  for (const std::string& args :
       {calc, "--lines " + calc, "--text " + text + " " + calc, "--json " + calc,
        "--lightest IPE " + calc, "--members " + Quote(Example("members.csv")) + " --json",
        "--docx " + Quote(Dir() + "/r.docx") + " " + calc}) {
    const auto run =
        Shell("env LD_DEBUG=files " + Quote(NORVIK_CHECK) + " " + args + " 2>&1 >/dev/null");
    EXPECT_NE(run.Out.find("libc.so"), std::string::npos) << args << "\n" << run.Out;
    EXPECT_EQ(run.Out.find("Qt"), std::string::npos) << args << "\n" << run.Out;
  }
}

// The documents' programs are found beside the checker, and a missing one is
// named, not a crash: the Word document needs only the Word program.
TEST_F(Program, DocumentsWithoutTheDocumentsProgramGiveTwo) {
  const std::filesystem::path lone = Dir() + "/bin/norvik-check";
  std::filesystem::create_directories(lone.parent_path());
  std::filesystem::copy_file(NORVIK_CHECK, lone);
  const std::string err = Dir() + "/err.txt";
  const auto noWord = Shell(Quote(lone.string()) + " --docx " + Quote(Dir() + "/r.docx") + " " +
                            Quote(Example("stup-heb.norvik")) + " 2>" + Quote(err));
  EXPECT_EQ(noWord.Status, 2);
  EXPECT_NE(clitest::ReadText(err).find("norvik-check-word"), std::string::npos)
      << clitest::ReadText(err);
  EXPECT_FALSE(std::filesystem::exists(Dir() + "/r.docx"));
  std::filesystem::copy_file(
      std::filesystem::path(NORVIK_CHECK).parent_path() / "norvik-check-word",
      lone.parent_path() / "norvik-check-word");
  const auto docx = Shell(Quote(lone.string()) + " --docx " + Quote(Dir() + "/r.docx") + " " +
                          Quote(Example("stup-heb.norvik")) + " 2>" + Quote(err));
  EXPECT_EQ(docx.Status, 0) << clitest::ReadText(err);
  EXPECT_TRUE(clitest::ReadText(Dir() + "/r.docx").starts_with("PK"));
  const auto run = Shell(Quote(lone.string()) + " --pdf " + Quote(Dir() + "/r.pdf") + " " +
                         Quote(Example("stup-heb.norvik")) + " 2>" + Quote(err));
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(clitest::ReadText(err).find("norvik-check-documents"), std::string::npos)
      << clitest::ReadText(err);
  EXPECT_FALSE(std::filesystem::exists(Dir() + "/r.pdf"));
}

// Every document is drawn first and replaces the old file only when whole: a
// disk that fills up (a file-size limit here, SIGXFSZ ignored) leaves the old
// file and nothing beside it, and the message gives the cause.
TEST_F(Program, AFullDiskLeavesEveryOldDocument) {
  const std::string err = Dir() + "/err.txt";
  for (const char* option : {"--pdf", "--docx", "--text"}) {
    const std::string target = Write(std::string("stari") + (option + 1), "old contents");
    const auto run =
        Shell("trap '' XFSZ; ulimit -f 8; " + std::string("env -u DISPLAY ") +
              "XDG_RUNTIME_DIR=" + Quote(Dir()) + " " + Quote(NORVIK_CHECK) + " " + option + " " +
              Quote(target) + " " + Quote(Example("zavarena-greda.norvik")) + " 2>" + Quote(err));
    EXPECT_EQ(run.Status, 2) << option;
    const std::string message = clitest::ReadText(err);
    EXPECT_TRUE(message.ends_with(": File too large\n")) << option << ": " << message;
    EXPECT_EQ(message.find("Unknown error"), std::string::npos) << message;
    EXPECT_EQ(clitest::ReadText(target), "old contents") << option;
  }
  // Nothing beside the old files but the messages (and the private folder).
  for (const auto& entry : std::filesystem::directory_iterator(Dir()))
    EXPECT_TRUE(entry.path().filename().string().starts_with("stari") ||
                entry.path().filename() == "err.txt" || entry.is_directory())
        << entry.path();
}

// kill -9 at any moment of an export: the old PDF, or the new one whole.
TEST_F(Program, AKilledPdfExportNeverDamagesTheOldFile) {
  const std::string pdf = Write("izvjestaj.pdf", "old contents");
  const auto start = [&] {
    const pid_t child = fork();
    if (child == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      unsetenv("DISPLAY");
      execl(NORVIK_CHECK, NORVIK_CHECK, "--pdf", pdf.c_str(),
            Example("greda-ipe300.norvik").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return child;
  };
  // How long a whole export takes here, to spread the kills over it.
  const auto t0 = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(start(), &status, 0);
  const auto whole = std::chrono::steady_clock::now() - t0;
  ASSERT_TRUE(WIFEXITED(status)) << status;
  const std::string fresh = clitest::ReadText(pdf);
  ASSERT_TRUE(fresh.starts_with("%PDF") && fresh.ends_with("%%EOF\n"));

  for (int k = 1; k <= 12; ++k) {
    std::ofstream(pdf, std::ios::binary | std::ios::trunc) << "old contents";
    const pid_t child = start();
    std::this_thread::sleep_for(whole * k / 12);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    const std::string now = clitest::ReadText(pdf);
    EXPECT_TRUE(now == "old contents" || (now.starts_with("%PDF") && now.ends_with("%%EOF\n")))
        << k << ": " << now.size() << " bytes";
  }
  // The next export removes what the killed ones left beside the file.
  waitpid(start(), &status, 0);
  for (const auto& entry : std::filesystem::directory_iterator(Dir()))
    EXPECT_EQ(entry.path().filename(), "izvjestaj.pdf");
}
