#pragma once
// The checker's Word document: the report through the writer's calls and the
// built-in backend, with the print picture, into a file of the user's choice.
// Shared by norvik-check and norvik-check-documents.
#include <string>
#include <vector>

#include "Records.h"

namespace ureportview {

// Writes report (Windows-1250 mark-up) of in as a .docx at path (UTF-8),
// replaced whole and durably. The picture goes into the user's temporary
// folder under a name of this process ("norvik-check-<pid>.png") and is
// removed in every case, as is the backend's own saved file. Throws with a
// message naming what failed.
void WriteReportDocx(const std::vector<std::string>& report, const usteel::TInput& in,
                     const std::string& path);

}  // namespace ureportview
