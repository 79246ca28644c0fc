#pragma once
// Section drawing on the canvas seam. No Qt (the Qt canvas and SavePicture
// live in QtCanvas.h, target uDrawQt; the canvas over FreeType in
// RasterCanvas.h, target uDrawRaster).
#include "Canvas.h"
#include "DrawSection.h"
