#pragma once
#include <string>

#include "Canvas.h"
#include "Records.h"

namespace udraw {

// Draws the dimensioned section of in on a canvas of width x height pixels.
void DrawSection(TCanvas& canvas, int width, int height, const usteel::TInput& in);
// Number text of the drawing: no decimals for a whole number, else one.
std::string FmtDim(double value);

}  // namespace udraw
