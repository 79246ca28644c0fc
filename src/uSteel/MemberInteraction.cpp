#include "CheckRun.h"
#include "Cp1250.h"
#include "MemberFunctions.h"
#include "MemberSteps.h"

namespace usteel {

double CmFactor(double psi) {
  const double c = 0.6 + 0.4 * psi;
  return c < 0.4 ? 0.4 : c;
}

TInteractionFactors InteractionFactors(bool plastic, bool susceptible, double Cmy, double Cmz,
                                       double CmLT, double lambdaY, double lambdaZ, double ny,
                                       double nz) {
  TInteractionFactors k;
  if (plastic) {
    k.kyy = Cmy * (1 + (lambdaY - 0.2) * ny);
    if (Cmy * (1 + 0.8 * ny) < k.kyy) k.kyy = Cmy * (1 + 0.8 * ny);
    if (lambdaY < 0.2) k.kyy = Cmy;
    k.kzz = Cmz * (1 + (2 * lambdaZ - 0.6) * nz);
    if (Cmz * (1 + 1.4 * nz) < k.kzz) k.kzz = Cmz * (1 + 1.4 * nz);
    if (k.kzz < Cmz) k.kzz = Cmz;
    k.kyz = 0.6 * k.kzz;
    if (!susceptible) {
      k.kzy = 0.6 * k.kyy;
    } else if (lambdaZ >= 0.4) {
      k.kzy = 1 - 0.1 * lambdaZ * nz / (CmLT - 0.25);
      const double lower = 1 - 0.1 * nz / (CmLT - 0.25);
      if (lower > k.kzy) k.kzy = lower;
    } else {
      k.kzy = 0.6 + lambdaZ;
      const double upper = 1 - 0.1 * lambdaZ * nz / (CmLT - 0.25);
      if (upper < k.kzy) k.kzy = upper;
    }
  } else {
    k.kyy = Cmy * (1 + 0.6 * lambdaY * ny);
    if (Cmy * (1 + 0.6 * ny) < k.kyy) k.kyy = Cmy * (1 + 0.6 * ny);
    k.kzz = Cmz * (1 + 0.6 * lambdaZ * nz);
    if (Cmz * (1 + 0.6 * nz) < k.kzz) k.kzz = Cmz * (1 + 0.6 * nz);
    k.kyz = k.kzz;
    if (!susceptible) {
      k.kzy = 0.8 * k.kyy;
    } else {
      k.kzy = 1 - 0.05 * lambdaZ * nz / (CmLT - 0.25);
      const double lower = 1 - 0.05 * nz / (CmLT - 0.25);
      if (lower > k.kzy) k.kzy = lower;
    }
  }
  return k;
}

namespace {

void WriteInteractionFactors(TReportWriter& w, bool plastic, bool susceptible, double lambdaZ,
                             const TInteractionFactors& k) {
  if (plastic) {
    w.AddFormula(
        "k_{yy} = C_{my}\\.[1 + (\\L_{y} – 0,2)\\.N_{Ed}/(\\c_{y}\\.N_{Rk}/\\g_{M1})] \\< "
        "C_{my}\\.[1 + 0,8\\.N_{Ed}/(\\c_{y}\\.N_{Rk}/\\g_{M1})] = "_cp +
        FmtNum(3, k.kyy));
    w.AddFormula(
        "k_{zz} = C_{mz}\\.[1 + (2\\.\\L_{z} – 0,6)\\.N_{Ed}/(\\c_{z}\\.N_{Rk}/\\g_{M1})] \\< "
        "C_{mz}\\.[1 + 1,4\\.N_{Ed}/(\\c_{z}\\.N_{Rk}/\\g_{M1})] = "_cp +
        FmtNum(3, k.kzz));
    w.AddFormula("k_{yz} = 0,6\\.k_{zz} = " + FmtNum(3, k.kyz));
    if (!susceptible)
      w.AddFormula("k_{zy} = 0,6\\.k_{yy} = " + FmtNum(3, k.kzy) +
                   "  (tablica B.1 – element nije osjetljiv na torzijske deformacije)"_cp);
    else if (lambdaZ >= 0.4)
      w.AddFormula(
          "k_{zy} = 1 – 0,1\\.\\L_{z}\\.N_{Ed}/[(C_{mLT} – 0,25)\\.\\c_{z}\\.N_{Rk}/\\g_{M1}] \\> "
          "1 – 0,1\\.N_{Ed}/[(C_{mLT} – 0,25)\\.\\c_{z}\\.N_{Rk}/\\g_{M1}] = "_cp +
          FmtNum(3, k.kzy) + "  (tablica B.2)");
    else
      w.AddFormula(
          "\\L_{z} \\< 0,4: k_{zy} = 0,6 + \\L_{z} \\< 1 – "
          "0,1\\.\\L_{z}\\.N_{Ed}/[(C_{mLT} – 0,25)\\.\\c_{z}\\.N_{Rk}/\\g_{M1}] = "_cp +
          FmtNum(3, k.kzy) + "  (tablica B.2)");
    return;
  }
  w.AddFormula(
      "k_{yy} = C_{my}\\.[1 + 0,6\\.\\L_{y}\\.N_{Ed}/(\\c_{y}\\.N_{Rk}/\\g_{M1})] \\< C_{my}\\.[1 "
      "+ 0,6\\.N_{Ed}/(\\c_{y}\\.N_{Rk}/\\g_{M1})] = " +
      FmtNum(3, k.kyy));
  w.AddFormula(
      "k_{zz} = C_{mz}\\.[1 + 0,6\\.\\L_{z}\\.N_{Ed}/(\\c_{z}\\.N_{Rk}/\\g_{M1})] \\< C_{mz}\\.[1 "
      "+ 0,6\\.N_{Ed}/(\\c_{z}\\.N_{Rk}/\\g_{M1})] = " +
      FmtNum(3, k.kzz));
  w.AddFormula("k_{yz} = k_{zz} = " + FmtNum(3, k.kyz));
  if (susceptible)
    w.AddFormula(
        "k_{zy} = 1 – 0,05\\.\\L_{z}\\.N_{Ed}/[(C_{mLT} – 0,25)\\.\\c_{z}\\.N_{Rk}/\\g_{M1}] = "_cp +
        FmtNum(3, k.kzy) + "  (tablica B.2)");
  else
    w.AddFormula("k_{zy} = 0,8\\.k_{yy} = " + FmtNum(3, k.kzy) + "  (tablica B.1)");
}

// Expression (6.61) for axis 'y' or (6.62) for axis 'z': the axial term against
// N_b of that axis and both moments with their factors k_{axis y}, k_{axis z}.
void WriteInteractionCheck(TReportWriter& w, const std::string& expression, char axis, double Nb,
                           double kMy, double kMz, const TRunValues& v, double MyRd, double MzRd) {
  const std::string ax(1, axis);
  w.AddFormula(expression + ": N_{Ed}/(\\c_{" + ax + "}\\.N_{Rk}/\\g_{M1}) + k_{" + ax +
               "y}\\.M_{y,Ed}/(\\c_{LT}\\.M_{y,Rk}/\\g_{M1}) + k_{" + ax +
               "z}\\.M_{z,Ed}/(M_{z,Rk}/\\g_{M1})");
  w.AddFormula("= " + KN(2, v.Nc) + "/" + KN(1, Nb) + " + " + FmtNum(3, kMy) + "\\." +
               KNm(2, v.MyEd) + "/" + KNm(2, MyRd) + " + " + FmtNum(3, kMz) + "\\." +
               KNm(2, v.MzEd) + "/" + KNm(2, MzRd));
  w.AddCheck("Interakcija " + expression, "Iskorištenost "_cp + expression,
             v.Nc / Nb + kMy * v.MyEd / MyRd + kMz * v.MzEd / MzRd);
}

}  // namespace

void WriteMemberInteraction(TReportWriter& w, const TInput& in, TRunValues& v) {
  w.AddSection("5.3 Interakcija tlaka i savijanja (6.3.3, Dodatak B – metoda 2)"_cp);
  const double Cmy = CmFactor(in.PsiY);
  const double Cmz = CmFactor(in.PsiZ);
  const double CmLT = CmFactor(in.PsiLT);
  w.AddFormula("C_{my} = 0,6 + 0,4\\.\\y_{y} = 0,6 + 0,4\\." + FmtNum(2, in.PsiY) + " = " +
               FmtNum(3, Cmy) + " \\> 0,4   (tablica B.3)");
  w.AddFormula("C_{mz} = 0,6 + 0,4\\.\\y_{z} = " + FmtNum(3, Cmz) +
               ";   C_{mLT} = 0,6 + 0,4\\.\\y_{LT} = " + FmtNum(3, CmLT));

  const double Nby = v.chiY * v.NRk / v.gM1;
  const double Nbz = v.chiZ * v.NRk / v.gM1;
  const double ny = v.Nc / Nby;
  const double nz = v.Nc / Nbz;
  const bool plastic = v.SectionClass == 1 || v.SectionClass == 2;
  const bool susceptible = in.LLT > 0;
  const TInteractionFactors k =
      InteractionFactors(plastic, susceptible, Cmy, Cmz, CmLT, v.lambdaY, v.lambdaZ, ny, nz);
  WriteInteractionFactors(w, plastic, susceptible, v.lambdaZ, k);

  const double MyRk = v.Wy * v.fy;
  const double MzRk = v.Wz * v.fy;
  w.AddFormula("N_{Rk} = A\\.f_{y} = " + FmtNum(1, v.NRk / 1000) +
               " kN;   M_{y,Rk} = W_{y}\\.f_{y} = " + FmtNum(2, MyRk / 1e6) +
               " kNm;   M_{z,Rk} = W_{z}\\.f_{y} = " + FmtNum(2, MzRk / 1e6) + " kNm");

  const double MyRd = v.chiLT * MyRk / v.gM1;
  const double MzRd = MzRk / v.gM1;
  WriteInteractionCheck(w, "(6.61)", 'y', Nby, k.kyy, k.kyz, v, MyRd, MzRd);
  WriteInteractionCheck(w, "(6.62)", 'z', Nbz, k.kzy, k.kzz, v, MyRd, MzRd);
}

}  // namespace usteel
