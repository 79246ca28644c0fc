#include <cmath>
#include <numbers>

#include "CheckRun.h"
#include "Cp1250.h"
#include "MemberFunctions.h"
#include "MemberSteps.h"

namespace usteel {

double ImperfectionFactor(const std::string& curve) {
  if (curve == "a0") return 0.13;
  if (curve == "a") return 0.21;
  if (curve == "b") return 0.34;
  if (curve == "c") return 0.49;
  return 0.76;
}

double BucklingReduction(double alpha, double lambda, double& phi) {
  phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
  if (lambda <= 0.2) return 1.0;
  const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
  return chi > 1.0 ? 1.0 : chi;
}

TBucklingCurves FlexuralBucklingCurves(bool rolled, bool s460, double hb, double tf) {
  if (!rolled) return tf <= 40 ? TBucklingCurves{"b", "c"} : TBucklingCurves{"c", "d"};
  if (hb > 1.2) {
    if (tf <= 40) return s460 ? TBucklingCurves{"a0", "a0"} : TBucklingCurves{"a", "b"};
    return s460 ? TBucklingCurves{"a", "a"} : TBucklingCurves{"b", "c"};
  }
  if (tf <= 100) return s460 ? TBucklingCurves{"a", "a"} : TBucklingCurves{"b", "c"};
  return s460 ? TBucklingCurves{"c", "c"} : TBucklingCurves{"d", "d"};
}

namespace {

// Buckling about one axis; sets lambda and chi (0 and 1 when the length is
// not positive, so the axis drops out of the member interaction).
void WriteAxisBuckling(TReportWriter& w, const std::string& ax, double Lcr, double I, double alpha,
                       double NRk, std::string_view notConsidered, double& lambda, double& chi) {
  if (Lcr <= 0) {
    lambda = 0;
    chi = 1.0;
    w.AddLine(notConsidered);
    return;
  }
  const double Lmm = Lcr * 1000;
  const double Ncr = std::numbers::pi * std::numbers::pi * TRunValues::E * I / (Lmm * Lmm);
  lambda = std::sqrt(NRk / Ncr);
  double phi = 0;
  chi = BucklingReduction(alpha, lambda, phi);
  w.AddFormula("N_{cr," + ax + "} = \\p^{2}\\.E\\.I_{" + ax + "}/L_{cr," + ax +
               "}^{2} = \\p^{2}\\." + FmtNum(0, TRunValues::E) + "\\." + FmtNum(1, I / 1e4) +
               "\\.10^{4}/" + FmtNum(0, Lmm) + "^{2} = " + FmtNum(1, Ncr / 1000) + " kN");
  w.AddFormula("\\L_{" + ax + "} = \\v(A\\.f_{y}/N_{cr," + ax + "}) = \\v(" +
               FmtNum(1, NRk / 1000) + "/" + FmtNum(1, Ncr / 1000) + ") = " + FmtNum(3, lambda));
  if (lambda <= 0.2) {
    w.AddFormula("\\L_{" + ax + "} \\< 0,2 \\R \\c_{" + ax + "} = 1,0  (6.3.1.2(4))");
    return;
  }
  w.AddFormula("\\f_{" + ax + "} = 0,5\\.[1 + \\a_{" + ax + "}\\.(\\L_{" + ax +
               "} – 0,2) + \\L_{"_cp + ax + "}^{2}] = " + FmtNum(3, phi));
  w.AddFormula("\\c_{" + ax + "} = 1/(\\f_{" + ax + "} + \\v(\\f_{" + ax + "}^{2} – \\L_{"_cp + ax +
               "}^{2})) = " + FmtNum(3, chi) + " \\< 1,0");
}

}  // namespace

void WriteFlexuralBuckling(TReportWriter& w, const TInput& in, TRunValues& v) {
  w.AddChapter("5. Otpornost elementa (HRN EN 1993-1-1, 6.3)");
  v.NRk = v.P.A * v.fy;
  v.hb = in.h / in.b;
  const TBucklingCurves curves = FlexuralBucklingCurves(v.rolled, v.s460, v.hb, in.tf);

  w.AddSection("5.1 Fleksijsko izvijanje (6.3.1)");
  w.AddLine("Krivulje izvijanja prema tablici 6.2 (h/b = " + FmtNum(2, v.hb) + ", t_{f} = " +
            FmtNum(1, in.tf) + " mm, " + ChooseText(v.rolled, "valjani", "zavareni") +
            " presjek): os y-y \\R \"" + curves.y + "\", os z-z \\R \"" + curves.z + "\"");
  const double alphaY = ImperfectionFactor(curves.y);
  const double alphaZ = ImperfectionFactor(curves.z);
  w.AddFormula("\\a_{y} = " + FmtNum(2, alphaY) + ";   \\a_{z} = " + FmtNum(2, alphaZ) +
               "  (tablica 6.1)");

  WriteAxisBuckling(
      w, "y", in.LcrY, v.P.Iy, alphaY, v.NRk,
      "L_{cr,y} = 0 \\R izvijanje oko osi y nije spriječeno/razmatrano, \\c_{y} = 1,0."_cp,
      v.lambdaY, v.chiY);
  WriteAxisBuckling(w, "z", in.LcrZ, v.P.Iz, alphaZ, v.NRk,
                    "L_{cr,z} = 0 \\R izvijanje oko osi z nije razmatrano, \\c_{z} = 1,0.",
                    v.lambdaZ, v.chiZ);

  const double NbyRd = v.chiY * v.NRk / v.gM1;
  const double NbzRd = v.chiZ * v.NRk / v.gM1;
  w.AddFormula("N_{b,y,Rd} = \\c_{y}\\.A\\.f_{y}/\\g_{M1} = " + FmtNum(1, NbyRd / 1000) +
               " kN;   N_{b,z,Rd} = \\c_{z}\\.A\\.f_{y}/\\g_{M1} = " + FmtNum(1, NbzRd / 1000) +
               " kN");
  if (v.Nc > 0) {
    w.AddCheck("Izvijanje N_{Ed}/N_{b,y,Rd} (6.46)",
               "N_{Ed}/N_{b,y,Rd} = " + FmtNum(2, v.Nc / 1000) + "/" + FmtNum(1, NbyRd / 1000),
               v.Nc / NbyRd);
    w.AddCheck("Izvijanje N_{Ed}/N_{b,z,Rd} (6.46)",
               "N_{Ed}/N_{b,z,Rd} = " + FmtNum(2, v.Nc / 1000) + "/" + FmtNum(1, NbzRd / 1000),
               v.Nc / NbzRd);
  } else {
    w.AddLine("Element nije tlačen – provjera izvijanja nije mjerodavna."_cp);
  }
  w.AddNote(
      "Torzijsko i torzijsko-fleksijsko izvijanje za dvoosno simetrične I presjeke u pravilu "
      "nije mjerodavno i nije provjeravano."_cp);
}

}  // namespace usteel
