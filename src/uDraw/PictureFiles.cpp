#include "PictureFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "AtomicFile.h"
#include "Utf8Path.h"

namespace udraw {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

[[noreturn]] void SaveFailure(const std::string& path, const std::string& cause) {
  throw EPictureError("Nije moguće spremiti sliku presjeka u datoteku \"" + path + "\": " + cause);
}

// ".XXXXXX" as a temporary file beside a picture is named (the stale-file
// clean-up knows the form).
std::string TemporarySuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand pick(seed());
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick() % (sizeof(kLetters) - 1)];
  return suffix;
}

}  // namespace

std::string BmpBytes(const std::uint32_t* pixels, int width, int height, int dotsPerMetre) {
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
  std::string bmp;
  bmp.reserve(54 + imageBytes);
  bmp += "BM";
  PutLittleEndian(bmp, static_cast<std::uint32_t>(54 + imageBytes), 4);
  PutLittleEndian(bmp, 0, 4);
  PutLittleEndian(bmp, 54, 4);
  PutLittleEndian(bmp, 40, 4);
  PutLittleEndian(bmp, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bmp, static_cast<std::uint32_t>(height), 4);  // bottom-up
  PutLittleEndian(bmp, 1, 2);
  PutLittleEndian(bmp, 24, 2);
  PutLittleEndian(bmp, 0, 4);  // no compression
  PutLittleEndian(bmp, static_cast<std::uint32_t>(imageBytes), 4);
  PutLittleEndian(bmp, static_cast<std::uint32_t>(dotsPerMetre), 4);
  PutLittleEndian(bmp, static_cast<std::uint32_t>(dotsPerMetre), 4);
  PutLittleEndian(bmp, 0, 4);
  PutLittleEndian(bmp, 0, 4);
  std::string row(rowBytes, '\0');
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* in =
        pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      row[3 * static_cast<std::size_t>(x)] = static_cast<char>(in[x] & 0xFF);
      row[3 * static_cast<std::size_t>(x) + 1] = static_cast<char>((in[x] >> 8) & 0xFF);
      row[3 * static_cast<std::size_t>(x) + 2] = static_cast<char>((in[x] >> 16) & 0xFF);
    }
    bmp += row;
  }
  return bmp;
}

void SavePictureDurably(std::string_view bytes, const std::string& path) {
  try {
    platform::WriteFileAtomic(platform::PathFromUtf8(path), bytes);
  } catch (const platform::EFileError& e) {
    throw EPictureError(e.what());
  }
}

void SaveTemporaryPicture(std::string_view bytes, const std::string& path) {
  const std::filesystem::path target = platform::PathFromUtf8(path);
  std::filesystem::path temporary;
  std::error_code ec;
  // Names already there are left alone: the folder is the user's own, so
  // another name is only ever a run of ours.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    temporary += TemporarySuffix();
    if (!std::filesystem::exists(temporary, ec) && !ec) break;
    temporary.clear();
  }
  if (temporary.empty()) SaveFailure(path, ec ? ec.message() : std::strerror(EEXIST));
  errno = 0;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  const bool opened = static_cast<bool>(out);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  const int cause = errno;
  if (!opened || !out) {
    std::filesystem::remove(temporary, ec);
    SaveFailure(path, cause != 0 ? std::strerror(cause) : "zapisivanje nije uspjelo");
  }
  std::error_code renamed;
  std::filesystem::rename(temporary, target, renamed);
  if (renamed) {
    std::filesystem::remove(temporary, ec);
    SaveFailure(path, renamed.message());
  }
}

}  // namespace udraw
