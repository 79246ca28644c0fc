#include "PngStripes.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "MappedMemory.h"
#include "PictureFiles.h"

namespace udraw {
namespace {

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.append(type, 4);
  png += data;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + start),
                          static_cast<uInt>(png.size() - start));
  PutBigEndian(png, static_cast<std::uint32_t>(crc));
}

std::uint32_t Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
std::uint32_t Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
std::uint32_t Blue(std::uint32_t p) { return p & 0xFF; }

// A row of words as PNG's RGB bytes.
void PackRgb(const std::uint32_t* __restrict row, unsigned char* __restrict out,
             std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    out[3 * x] = static_cast<unsigned char>(Red(row[x]));
    out[3 * x + 1] = static_cast<unsigned char>(Green(row[x]));
    out[3 * x + 2] = static_cast<unsigned char>(Blue(row[x]));
  }
}

// "Up": each byte less the one above it, here from the RGB32 rows, so only
// the pixels that differ from the row above are worked on (a drawing's rows
// are mostly white, and its lines mostly vertical or horizontal). False when
// no pixel differs (out is then all zeros).
bool UpFilter(const std::uint32_t* __restrict row, const std::uint32_t* __restrict above,
              unsigned char* __restrict out, std::size_t width) {
  std::memset(out, 0, width * 3);
  bool differs = false;
  for (std::size_t x = 0; x < width; ++x)
    if (row[x] != above[x]) {
      out[3 * x] = static_cast<unsigned char>(Red(row[x]) - Red(above[x]));
      out[3 * x + 1] = static_cast<unsigned char>(Green(row[x]) - Green(above[x]));
      out[3 * x + 2] = static_cast<unsigned char>(Blue(row[x]) - Blue(above[x]));
      differs = true;
    }
  return differs;
}

// Deflate's bits, least significant first, appended to a string.
class TBitWriter {
 public:
  explicit TBitWriter(std::string& out) : out_(out) {}
  void Put(std::uint32_t bits, int count) {
    pending_ |= std::uint64_t{bits} << used_;
    used_ += count;
    for (; used_ >= 8; used_ -= 8, pending_ >>= 8)
      out_.push_back(static_cast<char>(pending_ & 0xFF));
  }
  // A Huffman code goes most significant bit first.
  void Code(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1U) << (length - 1 - i);
    Put(reversed, length);
  }
  void Align() {
    if (used_ > 0) Put(0, 8 - used_);
  }

 private:
  std::string& out_;
  std::uint64_t pending_ = 0;
  int used_ = 0;
};

// Deflate's fixed codes (RFC 1951, 3.2.6).
void FixedLiteral(TBitWriter& bits, unsigned char literal) {
  if (literal < 144)
    bits.Code(0x30U + literal, 8);
  else
    bits.Code(0x190U + (literal - 144U), 9);
}

void FixedLengthSymbol(TBitWriter& bits, unsigned symbol) {
  if (symbol < 280)
    bits.Code(symbol - 256, 7);
  else
    bits.Code(0xC0U + (symbol - 280), 8);
}

// A copy of length (3 to 258) bytes from one byte back.
void FixedRepeat(TBitWriter& bits, unsigned length) {
  static constexpr unsigned kBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  unsigned k = 28;
  while (kBase[k] > length) --k;
  FixedLengthSymbol(bits, 257 + k);
  bits.Put(length - kBase[k], kExtra[k]);
  bits.Code(0, 5);  // distance 1
}

// count filtered rows that equal the row above (a filter byte 2, then zeros)
// as one deflate block of fixed codes, followed by an empty stored block so
// that the stream ends on a byte boundary, as zlib's sync flush leaves it.
void DeflateZeroRows(std::string& out, std::size_t rowBytes, std::size_t count) {
  TBitWriter bits(out);
  bits.Put(0, 1);  // not the last block
  bits.Put(1, 2);  // fixed codes
  for (std::size_t r = 0; r < count; ++r) {
    FixedLiteral(bits, 2);
    FixedLiteral(bits, 0);
    std::size_t left = rowBytes - 1;
    while (left >= 3) {
      std::size_t length = std::min<std::size_t>(258, left);
      if (left - length == 1 || left - length == 2) length = left - 3;
      FixedRepeat(bits, static_cast<unsigned>(length));
      left -= length;
    }
    for (; left > 0; --left) FixedLiteral(bits, 0);
  }
  FixedLengthSymbol(bits, 256);  // end of block
  bits.Put(0, 3);                // an empty stored block, not the last
  bits.Align();
  out.append("\x00\x00\xFF\xFF", 4);
}

// The Adler-32 of count filtered rows equal to the row above: each a byte 2
// and rowBytes zeros, which leave the sum of bytes as it is.
std::uint32_t AdlerOfZeroRows(std::uint32_t adler, std::size_t rowBytes, std::size_t count) {
  constexpr std::uint64_t kMod = 65521;
  std::uint64_t a = adler & 0xFFFF;
  std::uint64_t b = adler >> 16;
  for (std::size_t r = 0; r < count; ++r) {
    a = (a + 2) % kMod;
    b = (b + a + (rowBytes % kMod) * a) % kMod;
  }
  return static_cast<std::uint32_t>((b << 16) | a);
}

// deflate's state (about 260 KiB at these settings) in pages mapped at once;
// anything beyond it from the heap.
class TZlibMemory {
 public:
  static constexpr std::size_t kBytes = std::size_t{320} << 10;
  TZlibMemory() {
    try {
      block_ = std::make_unique<platform::TMappedMemory>(kBytes);
    } catch (const std::bad_alloc&) {
      // zlib takes it all from the heap, and reports there being none.
    }
  }
  void Attach(z_stream& z) {
    z.zalloc = &Alloc;
    z.zfree = &Free;
    z.opaque = this;
  }

 private:
  static voidpf Alloc(voidpf opaque, uInt items, uInt size) {
    auto& self = *static_cast<TZlibMemory*>(opaque);
    const std::size_t bytes = (std::size_t{items} * size + 15) & ~std::size_t{15};
    if (self.block_ && bytes <= kBytes - self.used_) {
      unsigned char* at = self.block_->Data() + self.used_;
      self.used_ += bytes;
      return at;
    }
    return std::calloc(items, size);
  }
  static void Free(voidpf opaque, voidpf address) {
    if (!static_cast<const TZlibMemory*>(opaque)->Owns(address)) std::free(address);
  }
  bool Owns(const void* address) const {
    if (!block_) return false;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const auto start = reinterpret_cast<std::uintptr_t>(block_->Data());
    return at >= start && at < start + kBytes;
  }
  std::unique_ptr<platform::TMappedMemory> block_;
  std::size_t used_ = 0;
};

[[noreturn]] void ZlibFailure(int code) {
  throw EPictureError("Sliku presjeka nije moguće sažeti (zlib " + std::to_string(code) + ").");
}

}  // namespace

struct TStripeDeflater::TState {
  TZlibMemory memory;
  z_stream z{};
};

TStripeDeflater::TStripeDeflater(int width)
    : state_(std::make_unique<TState>()),
      width_(static_cast<std::size_t>(width)),
      line_(width_ * 3 + 1, '\0'),
      raw_(width_, 0),
      out_(std::size_t{1} << 16, '\0') {
  state_->memory.Attach(state_->z);
  // Raw deflate: the zlib header and checksum are the whole stream's.
  if (const int code = deflateInit2(&state_->z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
      code != Z_OK)
    ZlibFailure(code);
}

TStripeDeflater::~TStripeDeflater() { deflateEnd(&state_->z); }

void TStripeDeflater::Add(const std::uint32_t* rows, int count) {
  for (int y = 0; y < count; ++y) {
    const std::uint32_t* row = rows + static_cast<std::size_t>(y) * width_;
    auto* filtered = reinterpret_cast<unsigned char*>(line_.data());
    if (rowsIn_ == 0) {
      filtered[0] = 0;
      PackRgb(row, filtered + 1, width_);
    } else {
      // The row above is this band's, or for its first row the last band's.
      const std::uint32_t* above = y > 0 ? row - width_ : raw_.data();
      filtered[0] = 2;
      if (!UpFilter(row, above, filtered + 1, width_)) {
        ++rowsIn_;
        ++zeroRows_;
        stripe_.Length += line_.size();
        continue;
      }
    }
    ++rowsIn_;
    FlushZeroRows();
    stripe_.Adler = static_cast<std::uint32_t>(
        adler32(stripe_.Adler, filtered, static_cast<uInt>(line_.size())));
    stripe_.Length += line_.size();
    Deflate(filtered, line_.size(), Z_NO_FLUSH);
    zlibFed_ = true;
  }
  if (count > 0)
    std::memcpy(raw_.data(), rows + static_cast<std::size_t>(count - 1) * width_,
                width_ * sizeof(std::uint32_t));
}

TPngStripe TStripeDeflater::Finish(bool last) {
  FlushZeroRows();
  // A stripe that is not the last ends on a byte boundary, not the stream.
  if (last)
    Deflate(nullptr, 0, Z_FINISH);
  else if (zlibFed_)
    Deflate(nullptr, 0, Z_SYNC_FLUSH);
  return std::move(stripe_);
}

// Rows equal to the one above, most rows of a drawing, are written straight
// as deflate codes: zlib would go through each of their thousands of zeros.
// zlib ends its part on a byte boundary and starts again after them, since
// it does not know the bytes they stand for.
void TStripeDeflater::FlushZeroRows() {
  if (zeroRows_ == 0) return;
  if (zlibFed_) {
    Deflate(nullptr, 0, Z_SYNC_FLUSH);
    if (const int code = deflateReset(&state_->z); code != Z_OK) ZlibFailure(code);
    zlibFed_ = false;
  }
  DeflateZeroRows(stripe_.Deflated, line_.size() - 1, zeroRows_);
  stripe_.Adler = AdlerOfZeroRows(stripe_.Adler, line_.size() - 1, zeroRows_);
  zeroRows_ = 0;
}

void TStripeDeflater::Deflate(const unsigned char* bytes, std::size_t count, int flush) {
  z_stream& z = state_->z;
  z.next_in = const_cast<Bytef*>(bytes);
  z.avail_in = static_cast<uInt>(count);
  int code = Z_OK;
  do {
    z.next_out = reinterpret_cast<Bytef*>(out_.data());
    z.avail_out = static_cast<uInt>(out_.size());
    code = deflate(&z, flush);
    stripe_.Deflated.append(out_.data(), out_.size() - z.avail_out);
  } while (code == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
  const bool done = flush == Z_FINISH ? code == Z_STREAM_END : code == Z_OK || code == Z_BUF_ERROR;
  if (!done) ZlibFailure(code);
}

std::string AssemblePng(int width, int height, int dotsPerMetre,
                        const std::vector<TPngStripe>& stripes) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, deflate, filters, no interlace
  PutChunk(png, "IHDR", header);
  std::string resolution;
  PutBigEndian(resolution, static_cast<std::uint32_t>(dotsPerMetre));
  PutBigEndian(resolution, static_cast<std::uint32_t>(dotsPerMetre));
  resolution.push_back(1);  // per metre
  PutChunk(png, "pHYs", resolution);

  std::string data = "\x78\x01";  // deflate, 32 KiB window, fastest
  uLong adler = 1;
  for (const TPngStripe& s : stripes) {
    data += s.Deflated;
    adler = adler32_combine(adler, s.Adler, static_cast<z_off_t>(s.Length));
  }
  PutBigEndian(data, static_cast<std::uint32_t>(adler));
  PutChunk(png, "IDAT", data);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace udraw
