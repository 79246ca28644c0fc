#include "FontsFolder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

std::filesystem::path SystemFontsFolder() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::filesystem::path(std::wstring(folder, length)) / L"Fonts";
#else
  return {};
#endif
}

}  // namespace platform
