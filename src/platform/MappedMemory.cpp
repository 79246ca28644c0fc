#include "MappedMemory.h"

#include <algorithm>
#include <new>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

TMappedMemory::TMappedMemory(std::size_t bytes) : size_(std::max<std::size_t>(bytes, 1)) {
#ifdef _WIN32
  data_ = static_cast<unsigned char*>(
      VirtualAlloc(nullptr, size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (!data_) throw std::bad_alloc();
#else
  int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;
#endif
  void* at = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<unsigned char*>(at);
#endif
}

TMappedMemory::~TMappedMemory() {
#ifdef _WIN32
  VirtualFree(data_, 0, MEM_RELEASE);
#else
  ::munmap(data_, size_);
#endif
}

TMappedFile::TMappedFile(const std::filesystem::path& path) {
#ifdef _WIN32
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0) {
    // The view keeps the file and the mapping open once both handles close.
    if (const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr)) {
      data_ = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
      if (data_) size_ = static_cast<std::size_t>(size.QuadPart);
      CloseHandle(mapping);
    }
  }
  CloseHandle(file);
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    void* at =
        ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      data_ = static_cast<unsigned char*>(at);
      size_ = static_cast<std::size_t>(info.st_size);
    }
  }
  ::close(fd);
#endif
}

TMappedFile::~TMappedFile() {
  if (!data_) return;
#ifdef _WIN32
  UnmapViewOfFile(data_);
#else
  ::munmap(data_, size_);
#endif
}

}  // namespace platform
