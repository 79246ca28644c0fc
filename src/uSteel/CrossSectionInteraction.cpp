// Chapter 4, sections 4.5-4.6: combined actions on the cross-section
// (EN 1993-1-1 6.2.8-6.2.10, elastic verification 6.2.1).
#include <algorithm>
#include <cmath>

#include "CheckRun.h"
#include "Cp1250.h"

namespace usteel {
namespace {

// Resistances reduced by the shear forces (6.2.8), shared by 4.5 and 4.6.
// Each resistance multiplies by f_y and divides by gamma_M0 last: an exact
// product then gives the correctly rounded quotient, so a value on a half of
// the report's last decimal is not printed one ulp below it.
struct TShearReduced {
  double rhoZ = 0, rhoY = 0;
  double MyVRd = 0, MzVRd = 0;  // Nmm
};

// A design shear force at or above its plastic resistance can use a reduced
// resistance up (zero or negative). A ratio against it would divide by zero or
// pass with a negative utilisation, so the check fails with the reason instead;
// it has no utilisation to record.
void AddExhaustedCheck(TReportWriter& w, const std::string& summaryLabel,
                       const std::string& verdictLabel, const std::string& resistance) {
  w.AddLine("-" + verdictLabel + ": otpornost je iscrpljena poprečnom silom ("_cp + resistance +
            " \\< 0)  \\R NE ZADOVOLJAVA");
  w.AddSummaryRow("|" + summaryLabel + "|–|–|NE ZADOVOLJAVA"_cp);
  w.Result().Passed = false;
}

void ReduceForShearZ(TReportWriter& w, const TInput& in, const TRunValues& v, TShearReduced& s) {
  const TSectionProps& p = v.P;
  if (v.VzEd <= 0.5 * v.VplzRd) {
    w.AddFormula("V_{z,Ed} = " + KN(2, v.VzEd) + " kN \\< 0,5\\.V_{pl,z,Rd} = " +
                 KN(2, 0.5 * v.VplzRd) + " kN \\R nema redukcije momentne otpornosti M_{y}");
    return;
  }
  s.rhoZ = std::pow(2 * v.VzEd / v.VplzRd - 1, 2);
  w.AddFormula("V_{z,Ed} = " + KN(2, v.VzEd) + " kN \\> 0,5\\.V_{pl,z,Rd} = " +
               KN(2, 0.5 * v.VplzRd) + " kN \\R potrebna redukcija");
  w.AddFormula("\\r_{z} = (2\\.V_{z,Ed}/V_{pl,z,Rd} – 1)^{2} = "_cp + FmtNum(4, s.rhoZ));
  if (v.SectionClass <= 2) {
    s.MyVRd = (p.WplY - s.rhoZ * p.Aw * p.Aw / (4 * in.tw)) * v.fy / v.gM0;
    w.AddFormula(
        "M_{y,V,Rd} = [W_{pl,y} – \\r\\.A_{w}^{2}/(4\\.t_{w})]\\.f_{y}/\\g_{M0},  A_{w} = "
        "h_{w}\\.t_{w} = "_cp +
        FmtNum(0, p.Aw) + " mm^{2}");
  } else {
    s.MyVRd = (p.WelY - s.rhoZ * in.tw * p.hw * p.hw * p.hw / (6 * in.h)) * v.fy / v.gM0;
    w.AddFormula(
        "M_{y,V,Rd} = [W_{el,y} – \\r\\.t_{w}\\.h_{w}^{3}/(6\\.h)]\\.f_{y}/\\g_{M0}  (smanjena "
        "f_{y} u hrptu)"_cp);
  }
  s.MyVRd = std::min(s.MyVRd, v.McyRd);
  w.AddFormula("M_{y,V,Rd} = " + KNm(2, s.MyVRd) + " kNm \\< M_{c,y,Rd}");
  if (s.MyVRd <= 0)
    AddExhaustedCheck(w, "M_{y,Ed}/M_{y,V,Rd} (6.30)", "M_{y,Ed}/M_{y,V,Rd}", "M_{y,V,Rd}");
  else
    w.AddCheck("M_{y,Ed}/M_{y,V,Rd} (6.30)",
               "M_{y,Ed}/M_{y,V,Rd} = " + KNm(2, v.MyEd) + "/" + KNm(2, s.MyVRd), v.MyEd / s.MyVRd);
}

// The flanges carry both V_y and M_z, for every class.
void ReduceForShearY(TReportWriter& w, const TRunValues& v, TShearReduced& s) {
  if (v.VyEd <= 0.5 * v.VplyRd) {
    w.AddFormula("V_{y,Ed} = " + KN(2, v.VyEd) + " kN \\< 0,5\\.V_{pl,y,Rd} = " +
                 KN(2, 0.5 * v.VplyRd) + " kN \\R nema redukcije momentne otpornosti M_{z}");
    return;
  }
  s.rhoY = std::pow(2 * v.VyEd / v.VplyRd - 1, 2);
  s.MzVRd = (1 - s.rhoY) * v.MczRd;
  w.AddFormula("V_{y,Ed} = " + KN(2, v.VyEd) +
               " kN \\> 0,5\\.V_{pl,y,Rd} \\R \\r_{y} = (2\\.V_{y,Ed}/V_{pl,y,Rd} – 1)^{2} = "_cp +
               FmtNum(4, s.rhoY));
  w.AddFormula("M_{z,V,Rd} = (1 – \\r_{y})\\.M_{c,z,Rd} = "_cp + KNm(2, s.MzVRd) +
               " kNm  (pojasnice nose V_{y} i M_{z})");
  if (s.MzVRd <= 0)
    AddExhaustedCheck(w, "M_{z,Ed}/M_{z,V,Rd} (6.2.8)", "M_{z,Ed}/M_{z,V,Rd}", "M_{z,V,Rd}");
  else
    w.AddCheck("M_{z,Ed}/M_{z,V,Rd} (6.2.8)",
               "M_{z,Ed}/M_{z,V,Rd} = " + KNm(2, v.MzEd) + "/" + KNm(2, s.MzVRd), v.MzEd / s.MzVRd);
}

// Classes 1 and 2: plastic interaction with the shear-reduced resistances.
void WritePlasticInteraction(TReportWriter& w, const TInput& in, const TRunValues& v,
                             const TShearReduced& s) {
  const TSectionProps& p = v.P;
  const double flanges = 2 * in.b * in.tf;
  const double NplVRd = (p.A - s.rhoZ * p.Aw - s.rhoY * flanges) * v.fy / v.gM0;
  if (s.rhoZ > 0 || s.rhoY > 0)
    w.AddFormula(
        "N_{pl,V,Rd} = (A – \\r_{z}\\.A_{w} – \\r_{y}\\.2\\.b\\.t_{f})\\.f_{y}/\\g_{M0} = "_cp +
        KN(1, NplVRd) + " kN  (6.2.10)");
  if (NplVRd <= 0) {
    AddExhaustedCheck(w, "Uzdužna sila n (6.2.9)"_cp, "n = N_{Ed}/N_{pl,V,Rd}", "N_{pl,V,Rd}");
    return;
  }

  const double N = std::fabs(v.NEd);
  const double n = N / NplVRd;
  const double a = std::min((p.A - flanges) / p.A, 0.5);
  w.AddFormula("n = N_{Ed}/N_{pl,Rd} = " + KN(2, N) + "/" + KN(1, NplVRd) + " = " + FmtNum(4, n));
  w.AddFormula("a = (A – 2\\.b\\.t_{f})/A = "_cp + FmtNum(4, a) + " \\< 0,5");

  double MNyRd = 0;
  const double webLimitY = 0.5 * (1 - s.rhoZ) * p.Aw * v.fy / v.gM0;
  if (N <= 0.25 * NplVRd && N <= webLimitY) {
    MNyRd = s.MyVRd;
    w.AddFormula("N_{Ed} \\< 0,25\\.N_{pl,Rd} = " + KN(1, 0.25 * NplVRd) +
                 " kN  i  N_{Ed} \\< 0,5\\.h_{w}\\.t_{w}\\.f_{y}/\\g_{M0} = " + KN(1, webLimitY) +
                 " kN \\R M_{N,y,Rd} = M_{pl,y,Rd} (6.33, 6.34)");
  } else {
    MNyRd = s.MyVRd * (1 - n) / (1 - 0.5 * a);
    MNyRd = std::max(std::min(MNyRd, s.MyVRd), 0.0);
    w.AddFormula("M_{N,y,Rd} = M_{pl,y,Rd}\\.(1 – n)/(1 – 0,5\\.a) = "_cp + KNm(2, s.MyVRd) +
                 "\\.(1 – "_cp + FmtNum(4, n) + ")/(1 – 0,5\\."_cp + FmtNum(4, a) +
                 ") = " + KNm(2, MNyRd) + " kNm \\< M_{pl,y,Rd}  (6.36)");
  }

  double MNzRd = 0;
  const double webLimitZ = p.Aw * v.fy / v.gM0;
  if (N <= webLimitZ) {
    MNzRd = s.MzVRd;
    w.AddFormula("N_{Ed} \\< h_{w}\\.t_{w}\\.f_{y}/\\g_{M0} = " + KN(1, webLimitZ) +
                 " kN \\R M_{N,z,Rd} = M_{pl,z,Rd} = " + KNm(2, MNzRd) + " kNm  (6.35)");
  } else if (n <= a) {
    MNzRd = s.MzVRd;
    w.AddFormula("n \\< a \\R M_{N,z,Rd} = M_{pl,z,Rd} = " + KNm(2, MNzRd) + " kNm  (6.37)");
  } else {
    MNzRd = std::max(s.MzVRd * (1 - std::pow((n - a) / (1 - a), 2)), 0.0);
    w.AddFormula("n \\> a \\R M_{N,z,Rd} = M_{pl,z,Rd}\\.[1 – ((n – a)/(1 – a))^{2}] = "_cp +
                 KNm(2, MNzRd) + " kNm  (6.38)");
  }

  if (n >= 1) {
    w.AddCheck("Uzdužna sila n (6.2.9)"_cp, "n = N_{Ed}/N_{pl,V,Rd}", n);
    return;
  }

  const bool yExhausted = s.MyVRd <= 0, zExhausted = s.MzVRd <= 0;
  if (yExhausted)
    AddExhaustedCheck(w, "M_{y,Ed}/M_{N,y,Rd} (6.31)", "M_{y,Ed}/M_{N,y,Rd}", "M_{N,y,Rd}");
  else if (MNyRd > 0)
    w.AddCheck("M_{y,Ed}/M_{N,y,Rd} (6.31)",
               "M_{y,Ed}/M_{N,y,Rd} = " + KNm(2, v.MyEd) + "/" + KNm(2, MNyRd), v.MyEd / MNyRd);
  if (zExhausted)
    AddExhaustedCheck(w, "M_{z,Ed}/M_{N,z,Rd} (6.31)", "M_{z,Ed}/M_{N,z,Rd}", "M_{N,z,Rd}");
  else if (MNzRd > 0)
    w.AddCheck("M_{z,Ed}/M_{N,z,Rd} (6.31)",
               "M_{z,Ed}/M_{N,z,Rd} = " + KNm(2, v.MzEd) + "/" + KNm(2, MNzRd), v.MzEd / MNzRd);

  if (!(v.MyEd > 0 && v.MzEd > 0)) return;
  const std::string biaxialLabel = "[M_{y,Ed}/M_{N,y,Rd}]^{2} + [M_{z,Ed}/M_{N,z,Rd}]^{\\b}";
  if (yExhausted || zExhausted) {
    AddExhaustedCheck(w, "Koso savijanje + N (6.41)", biaxialLabel,
                      ChooseText(yExhausted, "M_{N,y,Rd}", "M_{N,z,Rd}"));
    return;
  }
  if (!(MNyRd > 0 && MNzRd > 0)) return;
  const double beta = std::max(5 * n, 1.0);
  w.AddFormula("Koso savijanje (6.41): \\a = 2;  \\b = 5\\.n = " + FmtNum(3, 5 * n) +
               " \\> 1 \\R \\b = " + FmtNum(3, beta));
  const double ry = v.MyEd / MNyRd, rz = v.MzEd / MNzRd;
  w.AddCheck("Koso savijanje + N (6.41)",
             biaxialLabel + " = [" + FmtNum(3, ry) + "]^{2} + [" + FmtNum(3, rz) + "]^{" +
                 FmtNum(2, beta) + "}",
             ry * ry + std::pow(rz, beta));
}

// Classes 3 and 4: elastic stresses on the gross section (6.42) and von Mises
// at the web-flange junction.
void WriteElasticVerification(TReportWriter& w, const TInput& in, const TRunValues& v) {
  const TSectionProps& p = v.P;
  const double N = std::fabs(v.NEd);
  const double sN = N / p.A, sMy = v.MyEd / p.WelY, sMz = v.MzEd / p.WelZ;
  const double sigma = sN + sMy + sMz;
  w.AddFormula("\\s_{x,Ed} = N_{Ed}/A + M_{y,Ed}/W_{el,y} + M_{z,Ed}/W_{el,z} = " + FmtNum(2, sN) +
               " + " + FmtNum(2, sMy) + " + " + FmtNum(2, sMz) + " = " + FmtNum(2, sigma) +
               " N/mm^{2}  (6.42)");
  w.AddCheck("Elastična provjera \\s_{x,Ed}/(f_{y}/\\g_{M0}) (6.42)"_cp,
             "\\s_{x,Ed}/(f_{y}/\\g_{M0}) = " + FmtNum(2, sigma) + "/" + FmtNum(1, v.fyd),
             sigma / v.fyd);

  const double Sf = in.b * in.tf * (in.h - in.tf) / 2;
  const double sigmaJ = N / p.A + v.MyEd * (p.hw / 2) / p.Iy + v.MzEd * (in.tw / 2) / p.Iz;
  const double tau = v.VzEd * Sf / (p.Iy * in.tw);
  w.AddFormula("Spoj hrpta i pojasnice: S_{f} = b\\.t_{f}\\.(h – t_{f})/2 = "_cp +
               FmtNum(1, Sf / 1000) + " cm^{3}");
  w.AddFormula(
      "\\s_{x,Ed} = N_{Ed}/A + M_{y,Ed}\\.(h_{w}/2)/I_{y} + M_{z,Ed}\\.(t_{w}/2)/I_{z} = " +
      FmtNum(2, sigmaJ) + " N/mm^{2}");
  w.AddFormula("\\t_{Ed} = V_{z,Ed}\\.S_{f}/(I_{y}\\.t_{w}) = " + FmtNum(2, tau) + " N/mm^{2}");
  const double util = std::pow(sigmaJ / v.fyd, 2) + 3 * std::pow(tau / v.fyd, 2);
  w.AddCheck("Von Mises na spoju hrbat-pojasnica (6.1)",
             "(\\s_{x,Ed}/(f_{y}/\\g_{M0}))^{2} + 3\\.(\\t_{Ed}/(f_{y}/\\g_{M0}))^{2}", util);
}

}  // namespace

void WriteCrossSectionInteraction(TReportWriter& w, const TInput& in, TRunValues& v) {
  w.AddSection("4.5 Interakcija savijanja i poprečne sile (6.2.8)"_cp);
  TShearReduced s;
  s.MyVRd = v.McyRd;
  s.MzVRd = v.MczRd;
  ReduceForShearZ(w, in, v, s);
  ReduceForShearY(w, v, s);

  w.AddSection("4.6 Interakcija savijanja i uzdužne sile (6.2.9)"_cp);
  if (v.SectionClass <= 2)
    WritePlasticInteraction(w, in, v, s);
  else
    WriteElasticVerification(w, in, v);
}

}  // namespace usteel
