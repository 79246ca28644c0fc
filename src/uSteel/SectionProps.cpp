#include "SectionProps.h"

#include <cmath>
#include <numbers>

namespace usteel {

void CalcSectionProps(const TInput& in, TSectionProps& p) {
  constexpr double pi = std::numbers::pi;
  const double h = in.h, b = in.b, tw = in.tw, tf = in.tf, r = in.r, eta = in.Eta;
  const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;

  p.hw = h - 2 * tf;
  const double hw = p.hw;
  p.Aw = hw * tw;
  p.A = 2 * b * tf + hw * tw + (4 - pi) * r2;
  p.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * r4 +
         0.2146 * r2 * (hw - 0.4468 * r) * (hw - 0.4468 * r);
  p.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 0.03 * r4 +
         0.2146 * r2 * (tw + 0.4468 * r) * (tw + 0.4468 * r);
  p.WelY = 2 * p.Iy / h;
  p.WelZ = 2 * p.Iz / b;
  p.WplY = tw * h * h / 4 + (b - tw) * (h - tf) * tf + ((4 - pi) / 2) * r2 * hw +
           ((3 * pi - 10) / 3) * r3;
  p.WplZ = b * b * tf / 2 + hw * tw * tw / 4 + (10.0 / 3.0 - pi) * r3 + ((4 - pi) / 2) * tw * r2;
  p.iy = std::sqrt(p.Iy / p.A);
  p.iz = std::sqrt(p.Iz / p.A);

  if (in.ProfileType != kWelded && r > 0) {
    // Rolled section: fillets included (EN 1993-1-1 6.2.6(3)a).
    p.AvZ = p.A - 2 * b * tf + (tw + 2 * r) * tf;
    if (eta * hw * tw > p.AvZ) p.AvZ = eta * hw * tw;
    const double alpha1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf -
                          0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
    const double d1 = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (tf + 2 * r);
    p.It = (2.0 / 3.0) * b * tf * tf * tf + (1.0 / 3.0) * hw * tw * tw * tw +
           2 * alpha1 * d1 * d1 * d1 * d1 - 0.42 * tf * tf * tf * tf;
  } else {
    // Three plates (6.2.6(3)d).
    p.AvZ = eta * hw * tw;
    p.It = (2 * b * tf * tf * tf + (h - tf) * tw * tw * tw) / 3;
  }

  p.AvY = p.A - hw * tw;
  p.Iw = (h - tf) * (h - tf) * tf * b * b * b / 24;
  p.cFlange = (b - tw - 2 * r) / 2;
  p.cWeb = hw - 2 * r;
}

}  // namespace usteel
