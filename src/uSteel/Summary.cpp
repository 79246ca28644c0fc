#include "CheckRun.h"
#include "Cp1250.h"

namespace usteel {

void WriteSummary(TReportWriter& w, const TInput& in) {
  w.AddChapter(ChooseText(in.MemberChecks, "6. Sažetak provjera"_cp, "5. Sažetak provjera"_cp));
  w.AddLine("|Provjera|Iskorištenost|%|Status"_cp);
  for (const std::string& row : w.SummaryRows()) w.AddLine(row);
  w.AddLine("");
  const TCheckResult& r = w.Result();
  const std::string percent = FmtNum(1, r.MaxUtil * 100) + " %";
  if (r.Passed)
    w.AddLine("+ZAKLJUČAK: Presjek "_cp + in.SectionName + " (" + in.Grade +
              ") ZADOVOLJAVA. Najveća iskorištenost: "_cp + percent);
  else
    w.AddLine("-ZAKLJUČAK: Presjek "_cp + in.SectionName + " (" + in.Grade +
              ") NE ZADOVOLJAVA ili nije u potpunosti " +
              "obuhvaćen proračunom. Najveća "
              "iskorištenost: "_cp +
              percent);
}

}  // namespace usteel
