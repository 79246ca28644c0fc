#pragma once
// Picture files without Qt: the error every picture writer throws, the
// 24-bit BMP Word's own automation takes, and the ways a picture reaches its
// file.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace udraw {

// The picture file could not be made; the text (UTF-8) names the file.
class EPictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A 24-bit bottom-up Windows BMP of width x height pixels given top row first
// as 0x00RRGGBB words, marked with the resolution in dots per metre.
std::string BmpBytes(const std::uint32_t* pixels, int width, int height, int dotsPerMetre);

// A picture file's bytes at path (UTF-8), replaced whole and forced to the
// disk; EPictureError names the file and the cause.
void SavePictureDurably(std::string_view bytes, const std::string& path);
// A picture that this program reads back at once (the Word export's): put in
// place whole by a rename from a file beside it, but not forced to the disk,
// which can take longer than drawing it; nothing of it is left on a failure.
void SaveTemporaryPicture(std::string_view bytes, const std::string& path);

}  // namespace udraw
