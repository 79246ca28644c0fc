// The moment diagram M(x) and its peak, and the checks that refuse a member or
// a loading by its file key before any mesh is made: all of it reads the input
// alone, none of it the mesh.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Loading.h"
#include "Mcr.h"

namespace umcr {

namespace {

// Levels further from the axis than this many lengths are no real member, and
// the stiffness they add would swamp the rest in floating point.
constexpr double kFarLevel = 100;

bool Finite(double x) { return std::isfinite(x); }

// The breakpoints of M(x): ends and point loads inside, sorted.
std::vector<double> Breakpoints(const TLoading& l, double L) {
  std::vector<double> b;
  b.reserve(l.Points.size() + 2);
  b = {0, L};
  for (const TPointLoad& p : l.Points)
    if (p.x > 0 && p.x < L) b.push_back(p.x);
  std::sort(b.begin(), b.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  return b;
}

// Key list[i].field
void RequireItem(bool ok, std::string_view list, std::size_t i, std::string_view field,
                 const char* message) {
  if (!ok)
    throw EModelError(std::string(list) + "[" + std::to_string(i) + "]." + std::string(field),
                      message);
}

}  // namespace

double MomentAt(const TLoading& l, double L, double x) {
  double M = l.MLeft + (l.MRight - l.MLeft) * x / L;
  switch (l.Span) {
    case TSpan::Simple:
    case TSpan::FixedEnds: {
      M += l.q * x * (L - x) / 2;
      for (const TPointLoad& p : l.Points)
        M += p.x <= x ? p.P * p.x * (L - x) / L : p.P * x * (L - p.x) / L;
      if (l.Span == TSpan::FixedEnds) {
        // Fixed-end moments, hogging at both supports.
        double left = l.q * L * L / 12, right = left;
        for (const TPointLoad& p : l.Points) {
          const double a = p.x, b = L - p.x;
          left += p.P * a * b * b / (L * L);
          right += p.P * a * a * b / (L * L);
        }
        M -= left + (right - left) * x / L;
      }
      break;
    }
    case TSpan::Cantilever:
      M -= l.q * (L - x) * (L - x) / 2;
      for (const TPointLoad& p : l.Points)
        if (p.x > x) M -= p.P * (p.x - x);
      break;
  }
  return M;
}

// The largest |M(x)|: M is quadratic between breakpoints, so its ends and the
// vertex of the parabola through three points of each piece are all there is.
TPeak PeakMoment(const TLoading& l, double L) {
  const std::vector<double> b = Breakpoints(l, L);
  std::vector<TPeak> candidates;
  candidates.reserve(3 * b.size());
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    const double x0 = b[i], x1 = b[i + 1], h = x1 - x0;
    const double m0 = MomentAt(l, L, x0), mm = MomentAt(l, L, x0 + h / 2), m1 = MomentAt(l, L, x1);
    candidates.push_back({m0, x0});
    // M = m0 + B t + C t^2 with t in [0, 1].
    const double C = 2 * (m0 + m1) - 4 * mm, B = m1 - m0 - C;
    if (C != 0) {
      const double t = -B / (2 * C);
      if (t > 0 && t < 1) candidates.push_back({MomentAt(l, L, x0 + t * h), x0 + t * h});
    }
    candidates.push_back({m1, x1});
  }
  double largest = 0;
  for (const TPeak& c : candidates) largest = std::max(largest, std::fabs(c.M));
  for (const TPeak& c : candidates)
    if (std::fabs(c.M) >= largest * (1 - 1e-12)) return c;
  return {};
}

void Require(bool ok, std::string_view key, const char* message) {
  if (!ok) throw EModelError(std::string(key), message);
}

namespace {

// A level the beam's model can hold: finite and within a hundred lengths of the axis.
bool NearTheBeam(double z, const TMember& m) {
  return Finite(z) && std::fabs(z) <= kFarLevel * m.L;
}

}  // namespace

void CheckNumbers(const TMember& m, const TLoading& l) {
  Require(Finite(m.L) && m.L > 0, "LLT", "Duljina grede mora biti veća od nule.");
  Require(Finite(m.E) && m.E > 0 && Finite(m.G) && m.G > 0 && Finite(m.Iz) && m.Iz > 0 &&
              Finite(m.It) && m.It > 0 && Finite(m.Iw) && m.Iw >= 0,
          "section",
          "Modul elastičnosti, modul posmika, I_z i I_t moraju biti veći od nule, a I_w ne "
          "smije biti negativan.");
  for (std::size_t i = 0; i < m.Restraints.size(); ++i) {
    const TRestraint& r = m.Restraints[i];
    RequireItem(Finite(r.x) && r.x >= 0 && r.x <= m.L, "restraints", i, "x",
                "Pridržanje mora biti unutar duljine grede.");
    RequireItem(NearTheBeam(r.z, m), "restraints", i, "level",
                "Razina pridržanja mora biti konačan broj i ne smije biti "
                "udaljena od osi grede više od stostruke duljine grede.");
  }
  Require(Finite(l.MLeft) && Finite(l.MRight), "loading.endMoments",
          "Momenti na krajevima moraju biti konačni brojevi.");
  Require(Finite(l.q), "loading.uniform.q", "Jednoliko opterećenje mora biti konačan broj.");
  Require(NearTheBeam(l.qz, m), "loading.uniform.level",
          "Razina jednolikog opterećenja mora biti konačan broj i ne smije biti "
          "udaljena od osi grede više od stostruke duljine grede.");
  for (std::size_t i = 0; i < l.Points.size(); ++i) {
    const TPointLoad& p = l.Points[i];
    RequireItem(Finite(p.x) && p.x >= 0 && p.x <= m.L, "loading.points", i, "x",
                "Koncentrirana sila mora djelovati unutar raspona.");
    RequireItem(Finite(p.P), "loading.points", i, "P",
                "Koncentrirana sila mora biti konačan broj.");
    RequireItem(NearTheBeam(p.z, m), "loading.points", i, "level",
                "Razina koncentrirane sile mora biti konačan broj i ne smije biti "
                "udaljena od osi grede više od stostruke duljine grede.");
  }
}

bool HoldsRigidBody(const TMember& m) {
  std::vector<std::array<double, 3>> rows;
  rows.reserve(6 + 2 * m.Restraints.size());
  const auto end = [&](const TEndSupport& s, double x) {
    if (s.Lateral != TLateral::Free) rows.push_back({1, x, 0});
    if (s.Lateral == TLateral::Fixed) rows.push_back({0, 1, 0});
    if (s.Torsion != TTorsion::Free) rows.push_back({0, 0, 1});
  };
  end(m.Left, 0);
  end(m.Right, 1);
  for (const TRestraint& r : m.Restraints) {
    if (r.Lateral) rows.push_back({1, r.x / m.L, r.z / m.L});
    if (r.Torsion) rows.push_back({0, 0, 1});
  }
  int rank = 0;
  for (int col = 0; col < 3 && rank < static_cast<int>(rows.size()); ++col) {
    std::size_t pivot = static_cast<std::size_t>(rank);
    for (std::size_t i = pivot; i < rows.size(); ++i)
      if (std::fabs(rows[i][col]) > std::fabs(rows[pivot][col])) pivot = i;
    if (std::fabs(rows[pivot][col]) < 1e-9) continue;
    std::swap(rows[pivot], rows[static_cast<std::size_t>(rank)]);
    const std::array<double, 3> p = rows[static_cast<std::size_t>(rank)];
    for (std::size_t i = static_cast<std::size_t>(rank) + 1; i < rows.size(); ++i) {
      const double f = rows[i][col] / p[col];
      for (int k = 0; k < 3; ++k) rows[i][k] -= f * p[k];
    }
    ++rank;
  }
  return rank < 3;
}

}  // namespace umcr
