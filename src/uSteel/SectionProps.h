#pragma once
#include "Records.h"

namespace usteel {

void CalcSectionProps(const TInput& in, TSectionProps& p);

}  // namespace usteel
