#pragma once
// Small procedures of the member checks (EN 1993-1-1 6.3), shared by the
// buckling chapters and open to callers outside the check.
#include <string>

namespace usteel {

// Imperfection factor of table 6.1 by buckling curve name ("a0", "a", "b",
// "c"); any other name, "d" included, gives the curve d value 0.76.
double ImperfectionFactor(const std::string& curve);

// Reduction factor chi of 6.3.1.2; phi is always set, also on the plateau.
double BucklingReduction(double alpha, double lambda, double& phi);

// Equivalent uniform moment factor of table B.3 for a linear moment diagram.
double CmFactor(double psi);

}  // namespace usteel
