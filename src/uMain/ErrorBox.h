#pragma once
// Every message box of the window goes through ShowErrorBox, so tests can put
// a recorder in place of the modal box.
#include <QString>
#include <functional>

namespace umain {

using TErrorBox = std::function<void(const QString& text)>;

// Modal box with an error icon and one OK button.
void ShowErrorBox(const QString& text);
// Replaces the box; returns the one in place before. An empty function
// restores the modal box.
TErrorBox SetErrorBox(TErrorBox box);

}  // namespace umain
