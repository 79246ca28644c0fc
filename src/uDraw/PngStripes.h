#pragma once
// A PNG made of horizontal stripes of a picture, each filtered and deflated
// on its own (so on a thread of its own) and joined into one zlib stream, as
// parallel compressors do. zlib does the compressing and the checksums.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace udraw {

// One stripe, deflated: raw deflate data ending on a byte boundary (the last
// stripe closes the stream), the Adler-32 of its filtered bytes and their count.
struct TPngStripe {
  std::string Deflated;
  std::uint32_t Adler = 1;
  std::size_t Length = 0;
};

// Rows of 0x00RRGGBB words (the format the picture is painted in) as PNG's
// RGB scanlines, given in order a band at a time: the "up" filter, the stripe's first row
// unfiltered, deflated at zlib's fastest level, rows equal to the one above as fixed deflate codes
// of their own. Throws EPictureError when zlib fails.
class TStripeDeflater {
 public:
  explicit TStripeDeflater(int width);
  ~TStripeDeflater();
  TStripeDeflater(const TStripeDeflater&) = delete;
  TStripeDeflater& operator=(const TStripeDeflater&) = delete;

  // The next count rows, each of the width given, one after the other.
  void Add(const std::uint32_t* rows, int count);
  // The stripe so far; the last one closes the stream.
  TPngStripe Finish(bool last);

 private:
  struct TState;
  void Deflate(const unsigned char* bytes, std::size_t count, int flush);
  void FlushZeroRows();

  std::unique_ptr<TState> state_;
  std::size_t width_;
  std::size_t rowsIn_ = 0;
  // Rows equal to the one above, not yet written; whether zlib has bytes
  // since it last started.
  std::size_t zeroRows_ = 0;
  bool zlibFed_ = false;
  // The filtered row, and the last row of the band before as drawn.
  std::string line_;
  std::vector<std::uint32_t> raw_;
  std::string out_;
  TPngStripe stripe_;
};

// The PNG file of a width x height RGB picture from its stripes in order,
// marked with the resolution in dots per metre.
std::string AssemblePng(int width, int height, int dotsPerMetre,
                        const std::vector<TPngStripe>& stripes);

}  // namespace udraw
