// The PNG of stripes: rows equal to the one above are written as deflate
// codes of our own between zlib's parts. Whatever the runs, the bands and the
// stripes, the file decodes to the rows given.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "PngStripes.h"

namespace {

// Rows of a small picture: which ones repeat the row above, and how.
enum class TRows { Distinct, RunsEverywhere, RunAtTheEnds, AllEqual };

QImage Picture(int width, int height, TRows kind) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    bool repeat = false;
    switch (kind) {
      case TRows::Distinct:
        break;
      case TRows::RunsEverywhere:
        repeat = y % 7 != 0 && y % 11 != 3;
        break;
      case TRows::RunAtTheEnds:
        repeat = y < 9 || y >= height - 9;
        break;
      case TRows::AllEqual:
        repeat = true;
        break;
    }
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y,
                     repeat && y > 0
                         ? image.pixel(x, y - 1)
                         : qRgb((x * 7 + y * 13) & 0xFF, (x * y) & 0xFF, (x + 3 * y) & 0xFF));
  }
  return image;
}

// The picture through stripes of its rows, each given band by band.
QImage RoundTrip(const QImage& picture, int stripes, int bandRows) {
  const int rows = (picture.height() + stripes - 1) / stripes;
  std::vector<udraw::TPngStripe> parts;
  for (int s = 0; s < stripes; ++s) {
    const int top = s * rows;
    const int count = std::min(rows, picture.height() - top);
    udraw::TStripeDeflater deflater(picture.width());
    for (int done = 0; done < count; done += bandRows) {
      const QImage band =
          picture.copy(0, top + done, picture.width(), std::min(bandRows, count - done));
      deflater.Add(reinterpret_cast<const std::uint32_t*>(band.constBits()), band.height());
    }
    parts.push_back(deflater.Finish(s == stripes - 1));
  }
  const QByteArray png = QByteArray::fromStdString(
      udraw::AssemblePng(picture.width(), picture.height(), 11811, parts));
  QImage decoded;
  EXPECT_TRUE(decoded.loadFromData(png, "PNG"));
  return decoded.convertToFormat(QImage::Format_RGB32);
}

TEST(PngStripes, DecodeToTheRowsGiven) {
  // Zeros after a row's first one: 899 (several copies of 258), 260 (one that
  // must leave three, not two), 2 (too few for a copy), 5999.
  for (const int width : {300, 87, 1, 2000})
    for (const TRows kind :
         {TRows::Distinct, TRows::RunsEverywhere, TRows::RunAtTheEnds, TRows::AllEqual})
      for (const auto& [stripes, bandRows] : {std::pair{1, 64}, {2, 5}, {3, 1}, {4, 100}}) {
        const QImage picture = Picture(width, 97, kind);
        EXPECT_EQ(RoundTrip(picture, stripes, bandRows), picture)
            << "width " << width << ", rows " << static_cast<int>(kind) << ", " << stripes
            << " stripes of bands of " << bandRows;
      }
}

}  // namespace
