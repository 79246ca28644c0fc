#include <cmath>
#include <numbers>

#include "CheckRun.h"
#include "Cp1250.h"
#include "MemberFunctions.h"
#include "MemberSteps.h"

namespace usteel {

std::string LateralTorsionalCurve(bool rolled, double hb) {
  if (rolled) return hb <= 2 ? "b" : "c";
  return hb <= 2 ? "c" : "d";
}

double CriticalMoment(double C1, double Iz, double It, double Iw, double Lmm) {
  const double pi2EIz = std::numbers::pi * std::numbers::pi * TRunValues::E * Iz;
  return C1 * pi2EIz / (Lmm * Lmm) * std::sqrt(Iw / Iz + Lmm * Lmm * TRunValues::G * It / pi2EIz);
}

double LateralTorsionalReduction(double alphaLT, double lambdaLT, double& phi) {
  const double l2 = lambdaLT * lambdaLT;
  phi = 0.5 * (1 + alphaLT * (lambdaLT - 0.4) + 0.75 * l2);
  double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * l2));
  if (chi > 1.0) chi = 1.0;
  if (1 / l2 < chi) chi = 1 / l2;
  return chi;
}

void WriteLateralTorsionalBuckling(TReportWriter& w, const TInput& in, TRunValues& v) {
  w.AddSection("5.2 Bočno-torzijsko izvijanje (6.3.2)"_cp);
  v.chiLT = 1.0;
  if (!(in.LLT > 0 && v.MyEd > 0)) {
    w.AddLine(
        "L_{LT} = 0 ili M_{y,Ed} = 0 \\R bočno-torzijsko izvijanje se ne razmatra (\\c_{LT} = "
        "1,0)."_cp);
    return;
  }
  const TSectionProps& p = v.P;
  const double Lmm = in.LLT * 1000;
  const double Mcr = CriticalMoment(in.C1, p.Iz, p.It, p.Iw, Lmm);
  w.AddFormula(
      "M_{cr} = C_{1}\\.\\p^{2}\\.E\\.I_{z}/L^{2}\\.\\v(I_{w}/I_{z} + "
      "L^{2}\\.G\\.I_{t}/(\\p^{2}\\.E\\.I_{z}))");
  w.AddNote(
      "(k = k_{w} = 1,0; opterećenje u težištu presjeka z_{g} = 0; C_{1} prema obliku momentnog "
      "dijagrama)"_cp);
  const std::string E = FmtNum(0, TRunValues::E);
  const std::string Iz = FmtNum(1, p.Iz / 1e4);
  const std::string L = FmtNum(0, Lmm);
  w.AddFormula("M_{cr} = " + FmtNum(3, in.C1) + "\\.\\p^{2}\\." + E + "\\." + Iz + "\\.10^{4}/" +
               L + "^{2}\\.\\v(" + FmtNum(0, p.Iw / 1e6) + "\\.10^{6}/(" + Iz + "\\.10^{4}) + " +
               L + "^{2}\\." + FmtNum(0, TRunValues::G) + "\\." + FmtNum(2, p.It / 1e4) +
               "\\.10^{4}/(\\p^{2}\\." + E + "\\." + Iz + "\\.10^{4})) = " + FmtNum(2, Mcr / 1e6) +
               " kNm");

  const double Mrk = v.Wy * v.fy;
  const double lambdaLT = std::sqrt(Mrk / Mcr);
  w.AddFormula("\\L_{LT} = \\v(W_{y}\\.f_{y}/M_{cr}) = \\v(" + FmtNum(2, Mrk / 1e6) + "/" +
               FmtNum(2, Mcr / 1e6) + ") = " + FmtNum(3, lambdaLT));

  const std::string curve = LateralTorsionalCurve(v.rolled, v.hb);
  const double alphaLT = ImperfectionFactor(curve);
  w.AddLine(
      "Postupak za valjane ili ekvivalentne zavarene presjeke (6.3.2.3), \\L_{LT,0} = 0,4; \\b = "
      "0,75; krivulja \"" +
      curve + "\" (tablica 6.5), \\a_{LT} = " + FmtNum(2, alphaLT));

  if (lambdaLT <= 0.4 || v.MyEd / Mcr <= 0.16) {
    v.chiLT = 1.0;
    w.AddFormula(
        "\\L_{LT} \\< \\L_{LT,0} = 0,4  ili  M_{Ed}/M_{cr} \\< 0,16 \\R \\c_{LT} = 1,0  "
        "(6.3.2.2(4))");
  } else {
    double phi = 0;
    v.chiLT = LateralTorsionalReduction(alphaLT, lambdaLT, phi);
    w.AddFormula("\\f_{LT} = 0,5\\.[1 + \\a_{LT}\\.(\\L_{LT} – 0,4) + 0,75\\.\\L_{LT}^{2}] = "_cp +
                 FmtNum(3, phi));
    w.AddFormula("\\c_{LT} = 1/(\\f_{LT} + \\v(\\f_{LT}^{2} – 0,75\\.\\L_{LT}^{2})) = "_cp +
                 FmtNum(3, v.chiLT) + " \\< 1,0 i \\< 1/\\L_{LT}^{2}  (6.57)");
  }

  const double MbRd = v.chiLT * v.Wy * v.fy / v.gM1;
  w.AddFormula("M_{b,Rd} = \\c_{LT}\\.W_{y}\\.f_{y}/\\g_{M1} = " + FmtNum(3, v.chiLT) + "\\." +
               FmtNum(1, v.Wy / 1000) + "\\.10^{3}\\." + FmtNum(0, v.fy) + "/" + FmtNum(2, v.gM1) +
               " = " + FmtNum(2, MbRd / 1e6) + " kNm");
  w.AddCheck("BTI M_{y,Ed}/M_{b,Rd} (6.54)",
             "M_{y,Ed}/M_{b,Rd} = " + FmtNum(2, v.MyEd / 1e6) + "/" + FmtNum(2, MbRd / 1e6),
             v.MyEd / MbRd);
}

}  // namespace usteel
