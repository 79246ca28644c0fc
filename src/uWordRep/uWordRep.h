#pragma once
// Report rendering: the mark-up scan, plain-text rendering and the Word writer. No Qt.
#include "MarkupScan.h"
#include "PlainText.h"
#include "WordRuns.h"
#include "WordWriter.h"
