// Chapter 4, sections 4.1-4.4: resistance of the cross-section to each action
// alone (EN 1993-1-1 6.2.3-6.2.6).
#include <cmath>

#include "CheckRun.h"
#include "Cp1250.h"

namespace usteel {
namespace {

// N_pl,Rd stands for N_c,Rd in compression and N_t,Rd in tension; no force at
// all counts as compression.
void WriteAxialForce(TReportWriter& w, TRunValues& v) {
  v.NplRd = v.P.A * v.fy / v.gM0;
  w.AddSection("4.1 Uzdužna sila (6.2.3 / 6.2.4)"_cp);
  w.AddFormula("N_{pl,Rd} = A\\.f_{y}/\\g_{M0} = "_cp + FmtNum(0, v.P.A) + "\\." + FmtNum(0, v.fy) +
               "/" + FmtNum(2, v.gM0) + " = " + KN(1, v.NplRd) + " kN");
  const double N = std::fabs(v.NEd);
  const std::string ratio = KN(2, N) + "/" + KN(1, v.NplRd);
  if (v.NEd >= 0) {
    w.AddCheck("Tlak N_{Ed}/N_{c,Rd} (6.9)"_cp, "N_{Ed}/N_{c,Rd} = "_cp + ratio, N / v.NplRd);
  } else {
    w.AddNote(
        "Za vlak se pretpostavlja da nema oslabljenja presjeka rupama (N_{t,Rd} = N_{pl,Rd}); "
        "N_{u,Rd} za neto presjek treba provjeriti posebno."_cp);
    w.AddCheck("Vlak N_{Ed}/N_{t,Rd} (6.5)"_cp, "N_{Ed}/N_{t,Rd} = "_cp + ratio, N / v.NplRd);
  }
}

// V_pl,Rd in one direction with its check (6.17); axis is 'z' or 'y'.
double WritePlasticShear(TReportWriter& w, const TRunValues& v, char axis, double Av, double VEd) {
  const std::string ax(1, axis);
  const double VplRd = Av * (v.fy / std::sqrt(3.0)) / v.gM0;
  w.AddSection("4." + std::string(axis == 'z' ? "2" : "3") + " Poprečna sila V_{"_cp + ax +
               ",Ed} (6.2.6)");
  w.AddFormula("V_{pl," + ax + ",Rd} = A_{v," + ax +
               "}\\.(f_{y}/\\v3)/\\g_{M0} = " + FmtNum(0, Av) + "\\.(" + FmtNum(0, v.fy) +
               "/\\v3)/" + FmtNum(2, v.gM0) + " = " + KN(1, VplRd) + " kN");
  w.AddCheck("Posmik V_{" + ax + ",Ed}/V_{pl," + ax + ",Rd} (6.17)",
             "V_{" + ax + ",Ed}/V_{pl," + ax + ",Rd} = " + KN(2, VEd) + "/" + KN(1, VplRd),
             VEd / VplRd);
  return VplRd;
}

// Shear buckling of the web (6.2.6(6)), from the geometry alone, whatever the shear force.
void WriteShearBuckling(TReportWriter& w, const TInput& in, const TRunValues& v) {
  const double slenderness = v.P.hw / in.tw;
  const double limit = 72 * v.eps / v.eta;
  const bool needed = slenderness > limit;
  w.AddFormula("Izbočavanje hrpta od posmika (6.2.6(6)): h_{w}/t_{w} = "_cp +
               FmtNum(2, slenderness) + ChooseText(needed, " \\> ", " \\< ") +
               "72\\e/\\h = " + FmtNum(2, limit));
  if (needed) {
    w.AddLine(
        "-Potrebna provjera izbočavanja hrpta od posmika prema HRN EN 1993-1-5 (nije "
        "obuhvaćeno)."_cp);
    w.Result().Passed = false;
  } else {
    w.AddLine("Provjera izbočavanja hrpta od posmika nije potrebna."_cp);
  }
}

void WriteBending(TReportWriter& w, TRunValues& v) {
  v.McyRd = v.Wy * v.fy / v.gM0;
  v.MczRd = v.Wz * v.fy / v.gM0;
  w.AddSection("4.4 Savijanje (6.2.5)"_cp);
  w.AddFormula("M_{c,y,Rd} = W_{y}\\.f_{y}/\\g_{M0} = "_cp + FmtNum(1, v.Wy / 1000) +
               "\\.10^{3}\\." + FmtNum(0, v.fy) + "/" + FmtNum(2, v.gM0) + " = " + KNm(2, v.McyRd) +
               " kNm");
  w.AddFormula("M_{c,z,Rd} = W_{z}\\.f_{y}/\\g_{M0} = "_cp + FmtNum(1, v.Wz / 1000) +
               "\\.10^{3}\\." + FmtNum(0, v.fy) + "/" + FmtNum(2, v.gM0) + " = " + KNm(2, v.MczRd) +
               " kNm");
  w.AddCheck("Savijanje M_{y,Ed}/M_{c,y,Rd} (6.12)"_cp,
             "M_{y,Ed}/M_{c,y,Rd} = "_cp + KNm(2, v.MyEd) + "/" + KNm(2, v.McyRd),
             v.MyEd / v.McyRd);
  w.AddCheck("Savijanje M_{z,Ed}/M_{c,z,Rd} (6.12)"_cp,
             "M_{z,Ed}/M_{c,z,Rd} = "_cp + KNm(2, v.MzEd) + "/" + KNm(2, v.MczRd),
             v.MzEd / v.MczRd);
}

}  // namespace

void WriteCrossSectionResistance(TReportWriter& w, const TInput& in, TRunValues& v) {
  w.AddChapter("4. Otpornost poprečnog presjeka (HRN EN 1993-1-1, 6.2)"_cp);
  WriteAxialForce(w, v);
  v.VplzRd = WritePlasticShear(w, v, 'z', v.P.AvZ, v.VzEd);
  WriteShearBuckling(w, in, v);  // only in this direction
  v.VplyRd = WritePlasticShear(w, v, 'y', v.P.AvY, v.VyEd);
  WriteBending(w, v);
}

}  // namespace usteel
