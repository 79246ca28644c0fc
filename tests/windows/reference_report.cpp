// Writes the report of the default input, one mark-up line per text line, for
// the Windows smoke test to compare against its own run.
#include <cstdio>
#include <fstream>
#include <vector>

#include "Fixtures.h"
#include "NumFormat.h"
#include "uSteel.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <report file>\n", argv[0]);
    return 2;
  }
  platform::SetDecimalSeparator(',');
  usteel::TCheckResult result;
  std::vector<std::string> report;
  usteel::RunCheck(fixtures::DefaultInput(), result, report);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  for (const auto& line : report) out << line << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
