#pragma once
// Showing a document that was saved to a file: the window installs the
// function that opens it with the desktop's viewer; tests install their own.
#include <functional>
#include <string>

namespace platform {

using TDocumentOpener = std::function<void(const std::string& path)>;

// Installs the opener (an empty function removes it); returns the previous one.
TDocumentOpener SetDocumentOpener(TDocumentOpener opener);

// Hands the path (UTF-8) to the installed opener; does nothing without one.
void OpenDocument(const std::string& path);

}  // namespace platform
