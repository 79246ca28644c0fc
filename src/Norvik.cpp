// Interim entry: until the window exists, print the report of the default
// input as the window's memo will show it.
#include <cstdio>
#include <vector>

#include "Cp1250.h"
#include "uSteel.h"
#include "uWordRep.h"

int main() {
  usteel::TInput in;
  in.Project = "Novi projekt";
  in.Element = "Greda G1";
  in.SectionName = "IPE 300";
  in.h = 300, in.b = 150, in.tw = 7.1, in.tf = 10.7, in.r = 15;
  in.Grade = "S235";
  in.GammaM0 = 1, in.GammaM1 = 1, in.Eta = 1.2;
  in.NEd = 100, in.MyEd = 80, in.MzEd = 5, in.VyEd = 5, in.VzEd = 60;
  in.MemberChecks = true;
  in.LcrY = 5, in.LcrZ = 5, in.LLT = 5, in.C1 = 1, in.PsiY = 1, in.PsiZ = 1, in.PsiLT = 1;
  usteel::TCheckResult result;
  std::vector<std::string> report;
  usteel::RunCheck(in, result, report);
  std::puts("Prozor programa još nije izrađen; ovo je izvještaj za zadane ulazne podatke.");
  for (const auto& line : report)
    std::puts(platform::Cp1250ToUtf8(uwordrep::MarkupToPlain(line)).c_str());
  return 0;
}
