#include "CheckRun.h"

namespace usteel {

// Not written yet: this chapter of the report comes in its own change.
void WriteCrossSectionInteraction(TReportWriter&, const TInput&, TRunValues&) {}

}  // namespace usteel
