// Chapter 3: classification of the section by EN 1993-1-1 table 5.2.
#include <algorithm>
#include <cmath>

#include "CheckRun.h"
#include "Cp1250.h"

namespace usteel {
namespace {

// A moment below 1 Nmm (0.000001 kNm) counts as none.
constexpr double kNoMoment = 1;
// Stands for "no limit" where a part is in tension.
constexpr double kNoLimit = 1e9;

int ClassByLimits(double ratio, double limit1, double limit2, double limit3) {
  if (ratio <= limit1) return 1;
  if (ratio <= limit2) return 2;
  if (ratio <= limit3) return 3;
  return 4;
}

// Outstand flange, conservatively taken as wholly compressed.
int ClassifyFlange(TReportWriter& w, const TInput& in, const TRunValues& v) {
  const double c = v.P.cFlange;
  const double ratio = c / in.tf;
  const double e = v.eps;
  w.AddSection("3.1 Pojasnica – vanjski dio u tlaku"_cp);
  w.AddFormula("c = (b – t_{w} – 2\\.r)/2 = ("_cp + FmtNum(1, in.b) + " – "_cp + FmtNum(1, in.tw) +
               " – 2\\."_cp + FmtNum(1, in.r) + ")/2 = " + FmtNum(2, c) + " mm");
  w.AddFormula("c/t_{f} = " + FmtNum(2, c) + "/" + FmtNum(1, in.tf) + " = " + FmtNum(2, ratio));
  w.AddFormula("Granice: klasa 1: 9\\e = " + FmtNum(2, 9 * e) + ";  klasa 2: 10\\e = " +
               FmtNum(2, 10 * e) + ";  klasa 3: 14\\e = " + FmtNum(2, 14 * e));
  const int cls = ClassByLimits(ratio, 9 * e, 10 * e, 14 * e);
  w.AddLine("Pojasnica: " + ClassText(cls) +
            " (konzervativno pretpostavljeno da je cijela pojasnica u tlaku)."_cp);
  return cls;
}

// Plastic compression ratio of the web; the formula line shows the pure
// compression remark only where alpha was set, not where it was capped.
double WebAlpha(TReportWriter& w, const TInput& in, const TRunValues& v) {
  const double c = v.P.cWeb;
  const bool pureCompression = v.MyEd < kNoMoment;
  double alpha = pureCompression ? 1.0 : 0.5 + v.NEd / (2 * c * in.tw * v.fy);
  alpha = std::min(alpha, 1.0);
  w.AddFormula("\\a = 0,5 + N_{Ed}/(2\\.c\\.t_{w}\\.f_{y}) = 0,5 + "_cp + FmtNum(2, v.NEd / 1000) +
               "\\.10^{3}/(2\\." + FmtNum(2, c) + "\\." + FmtNum(1, in.tw) + "\\." +
               FmtNum(0, v.fy) + ") = " + FmtNum(3, alpha) +
               ChooseText(pureCompression, "  (čisti tlak \\R \\a = 1,0)"_cp, ""));
  return alpha;
}

int ClassifyWeb(TReportWriter& w, const TInput& in, const TRunValues& v) {
  const double c = v.P.cWeb;
  const double ratio = c / in.tw;
  const double e = v.eps;
  w.AddSection("3.2 Hrbat – unutarnji dio (savijanje i uzdužna sila)"_cp);
  w.AddFormula("c = h – 2\\.t_{f} – 2\\.r = "_cp + FmtNum(2, c) + " mm;   c/t_{w} = " +
               FmtNum(2, c) + "/" + FmtNum(1, in.tw) + " = " + FmtNum(2, ratio));
  if (v.NEd <= 0 && v.MyEd < kNoMoment) {
    w.AddLine("Hrbat nije tlačen (N_{Ed} \\< 0, M_{y,Ed} = 0) \\R klasa 1."_cp);
    return 1;
  }

  const double alpha = WebAlpha(w, in, v);
  double limit1 = kNoLimit, limit2 = kNoLimit;
  if (alpha <= 0) {
    w.AddLine("Plastična neutralna os izvan hrpta, hrbat u vlaku."_cp);
  } else if (alpha > 0.5) {
    limit1 = 396 * e / (13 * alpha - 1);
    limit2 = 456 * e / (13 * alpha - 1);
    w.AddFormula("\\a \\> 0,5:  klasa 1: 396\\e/(13\\a – 1) = "_cp + FmtNum(2, limit1) +
                 ";  klasa 2: 456\\e/(13\\a – 1) = "_cp + FmtNum(2, limit2));
  } else {
    limit1 = 36 * e / alpha;
    limit2 = 41.5 * e / alpha;
    w.AddFormula("\\a \\< 0,5:  klasa 1: 36\\e/\\a = " + FmtNum(2, limit1) +
                 ";  klasa 2: 41,5\\e/\\a = " + FmtNum(2, limit2));
  }

  const TSectionProps& p = v.P;
  const double sigma1 = v.NEd / p.A + v.MyEd * (c / 2) / p.Iy;
  const double sigma2 = v.NEd / p.A - v.MyEd * (c / 2) / p.Iy;
  w.AddFormula("\\s_{1} = N_{Ed}/A + M_{y,Ed}\\.(c/2)/I_{y} = " + FmtNum(2, sigma1) +
               " N/mm^{2};   \\s_{2} = N_{Ed}/A – M_{y,Ed}\\.(c/2)/I_{y} = "_cp +
               FmtNum(2, sigma2) + " N/mm^{2}");

  double limit3 = kNoLimit;
  if (sigma1 <= 0) {
    w.AddLine("Hrbat u vlaku po elastičnoj raspodjeli."_cp);
  } else {
    const double psi = sigma2 / sigma1;
    if (psi > -1) {
      limit3 = 42 * e / (0.67 + 0.33 * psi);
      w.AddFormula("\\y = \\s_{2}/\\s_{1} = " + FmtNum(3, psi) +
                   " \\> –1:  klasa 3: 42\\e/(0,67 + 0,33\\y) = "_cp + FmtNum(2, limit3));
    } else {
      limit3 = 62 * e * (1 - psi) * std::sqrt(-psi);
      w.AddFormula("\\y = \\s_{2}/\\s_{1} = " + FmtNum(3, psi) +
                   " \\< –1:  klasa 3: 62\\e(1 – \\y)\\v(–\\y) = "_cp + FmtNum(2, limit3));
    }
  }

  const int cls = ClassByLimits(ratio, limit1, limit2, limit3);
  w.AddLine("Hrbat: c/t_{w} = " + FmtNum(2, ratio) + " \\R " + ClassText(cls) + ".");
  return cls;
}

}  // namespace

void WriteClassification(TReportWriter& w, const TInput& in, TRunValues& v) {
  TCheckResult& result = w.Result();
  w.AddChapter("3. Klasifikacija poprečnog presjeka (tablica 5.2)"_cp);
  result.FlangeClass = ClassifyFlange(w, in, v);
  result.WebClass = ClassifyWeb(w, in, v);
  result.SectionClass = std::max(result.FlangeClass, result.WebClass);
  v.SectionClass = result.SectionClass;
  w.AddLine("!Mjerodavna klasa poprečnog presjeka: KLASA "_cp + std::to_string(v.SectionClass));

  if (v.SectionClass == 4) {
    w.AddLine(
        "-Presjek je klase 4 – potreban je proračun s djelotvornim presjekom prema HRN EN "
        "1993-1-5, što ovaj program ne obuhvaća. Daljnje provjere provedene su elastično (kao za "
        "klasu 3) samo informativno!"_cp);
    result.Passed = false;
    w.AddSummaryRow("|Klasa presjeka 4 – djelotvorni presjek|–|–|NIJE OBUHVAĆENO"_cp);
  }

  if (v.SectionClass <= 2) {
    v.Wy = v.P.WplY;
    v.Wz = v.P.WplZ;
    w.AddLine("Za klase 1 i 2 koristi se plastična otpornost (W = W_{pl})."_cp);
  } else {
    v.Wy = v.P.WelY;
    v.Wz = v.P.WelZ;
    w.AddLine("Za klasu 3 koristi se elastična otpornost (W = W_{el})."_cp);
  }
}

}  // namespace usteel
