#pragma once
// Memory for a large buffer that is written at once (a picture being drawn),
// with its pages in place when it is made: one call maps them all, where
// touching them one by one takes a page fault each, which on a virtual machine
// can cost more than the drawing itself.
#include <cstddef>
#include <filesystem>

namespace platform {

class TMappedMemory {
 public:
  // Zeroed memory of bytes bytes (at least one page); std::bad_alloc when the
  // system has none.
  explicit TMappedMemory(std::size_t bytes);
  ~TMappedMemory();
  TMappedMemory(const TMappedMemory&) = delete;
  TMappedMemory& operator=(const TMappedMemory&) = delete;

  unsigned char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A file mapped for reading: its pages come from the page cache as they are
// touched, nothing is copied, and no read call is made per piece (a font that
// FreeType reads glyph by glyph).
class TMappedFile {
 public:
  // The file at path, or an empty mapping (Data() null) when it cannot be
  // opened or mapped, or is empty.
  explicit TMappedFile(const std::filesystem::path& path);
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  const unsigned char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace platform
