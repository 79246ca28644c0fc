#pragma once
#include <cstdint>
#include <string>

#include "Records.h"

namespace usteel {

std::string ProfileTypeName(std::uint8_t profileType);
int ProfileCount(std::uint8_t profileType);
// An entry outside the family's range, or the welded family, gives the cleared record.
void GetProfile(std::uint8_t profileType, int index, TProfDim& dim);
// Yield strength by grade and governing thickness t (EN 1993-1-1 table 3.1).
double SteelFy(const std::string& grade, double t);

}  // namespace usteel
