#include "FontsFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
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

std::string FopenPath(const std::filesystem::path& path) {
#ifdef _WIN32
  std::wstring name = path.wstring();
  if (const DWORD length = GetShortPathNameW(name.c_str(), nullptr, 0); length > 0) {
    std::vector<wchar_t> shortName(length);
    if (GetShortPathNameW(name.c_str(), shortName.data(), length) == length - 1)
      name.assign(shortName.data(), length - 1);
  }
  const int bytes = WideCharToMultiByte(CP_ACP, 0, name.c_str(), static_cast<int>(name.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0)
    WideCharToMultiByte(CP_ACP, 0, name.c_str(), static_cast<int>(name.size()), out.data(), bytes,
                        nullptr, nullptr);
  return out;
#else
  return path.string();
#endif
}

}  // namespace platform
