#pragma once
// Section drawing on the canvas seam. No Qt (the Qt canvas and SavePicture
// live in QtCanvas.h, target uDrawQt).
#include "Canvas.h"
#include "DrawSection.h"
