#include "DrawSection.h"

#include "NumFormat.h"

namespace udraw {

// Only the white background so far; the section itself comes in its own change.
void DrawSection(TCanvas& canvas, int width, int height, const usteel::TInput&) {
  canvas.SetBrush({255, 255, 255}, TBrushStyle::Solid);
  canvas.FillRect(0, 0, width, height);
}

std::string FmtDim(double value) { return platform::FormatGeneral(value); }

}  // namespace udraw
