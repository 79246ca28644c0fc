#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>

#include "Cp1250.h"
#include "Fixtures.h"
#include "FontFiles.h"
#include "QtCanvas.h"
#include "QtTestEnvironment.h"
#include "RasterCanvas.h"

using namespace udraw;

namespace {

[[maybe_unused]] auto* const gQtEnv =
    ::testing::AddGlobalTestEnvironment(new udraw::test::TQtEnvironment);

std::vector<unsigned char> ReadBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

class SavePictureTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
};

TEST_F(SavePictureTest, Writes620By520BmpWith24BitsPerPixel) {
  ASSERT_TRUE(dir_.isValid());
  const QString path = Path("norvik.bmp");
  SavePicture(path.toStdString(), fixtures::DefaultInput());

  const auto bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Le32(bytes, 2), bytes.size());                      // file size
  EXPECT_GE(Le32(bytes, 14), 40u);                              // BITMAPINFOHEADER or later
  EXPECT_EQ(Le32(bytes, 18), 620u);                             // width
  EXPECT_EQ(Le32(bytes, 22), 520u);                             // height, bottom-up
  EXPECT_EQ(Le16(bytes, 28), 24);                               // bits per pixel
  EXPECT_EQ(Le32(bytes, 30), 0u);                               // uncompressed
  EXPECT_EQ(bytes.size(), Le32(bytes, 10) + 520u * 620u * 3u);  // rows of 1860 bytes, no padding

  const QImage back(path);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(620, 520));
  EXPECT_EQ(back.pixelColor(2, 2), QColor(255, 255, 255));
  // Inside the top flange of the IPE 300 at scale 370/300, left of the z axis.
  EXPECT_EQ(back.pixelColor(260, 87), QColor(200, 214, 232));
}

TEST_F(SavePictureTest, ReplacesAnExistingFile) {
  ASSERT_TRUE(dir_.isValid());
  const QString path = Path("norvik.bmp");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5'000'000, 'x'));
  }
  SavePicture(path.toStdString(), fixtures::DefaultInput());
  EXPECT_EQ(QImage(path).size(), QSize(620, 520));
  EXPECT_LT(QFile(path).size(), 1'000'000);
}

TEST_F(SavePictureTest, UnwritablePathRaisesAnErrorNamingTheFile) {
  ASSERT_TRUE(dir_.isValid());
  const std::string path = Path("no-such-folder/norvik.bmp").toStdString();
  try {
    SavePicture(path, fixtures::DefaultInput());
    FAIL() << "no error for " << path;
  } catch (const EPictureError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// A folder that holds only 64 KiB, far less than the 967 KB picture: a small
// tmpfs of its own when mounting is allowed, else a file-size limit on this
// process with SIGXFSZ ignored, so a write past it fails like a full disk.
class TFullDisk {
 public:
  explicit TFullDisk(const QString& folder) : folder_(folder.toStdString()) {
    if (::mount("norvik-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
      mounted_ = true;
      return;
    }
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit small = previous_;
    small.rlim_cur = 64 * 1024;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~TFullDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    if (limited_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    if (previousSignal_ != SIG_ERR) std::signal(SIGXFSZ, previousSignal_);
  }
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;

  bool Ready() const { return mounted_ || limited_; }
  std::string How() const { return mounted_ ? "tmpfs" : "file-size limit"; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_ERR;
};

TEST_F(SavePictureTest, FullDiskKeepsTheOldFileAndNamesTheCause) {
  ASSERT_TRUE(dir_.isValid());
  const QString folder = Path("full");
  ASSERT_TRUE(QDir().mkpath(folder));
  TFullDisk disk(folder);
  if (!disk.Ready()) GTEST_SKIP() << "neither a tmpfs nor a file-size limit is allowed here";
  SCOPED_TRACE(disk.How());
  const QString path = folder + "/norvik.bmp";
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  try {
    SavePicture(path.toStdString(), fixtures::DefaultInput());
    ADD_FAILURE() << "no error on a full disk";
  } catch (const EPictureError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(path.toStdString()), std::string::npos) << what;
    // The system's own cause: no space on the tmpfs, too large under the limit.
    EXPECT_TRUE(what.ends_with(std::strerror(ENOSPC)) || what.ends_with(std::strerror(EFBIG)))
        << what;
  }
  // The old file intact and nothing else left behind.
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old picture"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"norvik.bmp"});
}

// Draws text on a white image through the canvas.
QImage CanvasText(const std::string& text, TColor color, int x, int y) {
  QImage image(200, 60, QImage::Format_RGB888);
  image.fill(Qt::white);
  TQtCanvas canvas(image);
  canvas.SetFont("Arial", 11, color, true);
  canvas.TextOut(x, y, text);
  return image;
}

TEST(QtCanvas, CroatianTextIsConvertedFromCodePage1250) {
  const std::string text = "čćđšž – ČĆĐŠŽ"_cp;
  const QImage viaCanvas = CanvasText(text, {0, 0, 0}, 4, 4);

  // The same text given to Qt directly as Unicode must give the same pixels
  // and the same width.
  const QString unicode = QStringLiteral("čćđšž – ČĆĐŠŽ");
  QImage direct(200, 60, QImage::Format_RGB888);
  direct.fill(Qt::white);
  int directWidth = 0;
  {
    QPainter p(&direct);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(15);  // 11 pt at 96 dpi
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(4, 4 + p.fontMetrics().ascent()), unicode);
    directWidth = p.fontMetrics().horizontalAdvance(unicode);
  }
  EXPECT_EQ(viaCanvas, direct);

  QImage probe(10, 10, QImage::Format_RGB888);
  TQtCanvas canvas(probe);
  canvas.SetFont("Arial", 11, {0, 0, 0}, true);
  EXPECT_EQ(canvas.TextWidth(text), directWidth);
}

TEST(QtCanvas, TextHangsFromItsTopLeftCornerInTheFontColour) {
  const QImage image = CanvasText("Hy", {255, 0, 0}, 30, 20);
  QImage probe(10, 10, QImage::Format_RGB888);
  TQtCanvas measure(probe);
  measure.SetFont("Arial", 11, {255, 0, 0}, true);
  const int w = measure.TextWidth("Hy"), h = measure.TextHeight("Hy");

  int top = image.height(), bottom = -1, left = image.width(), right = -1;
  bool onlyRed = true;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(Qt::white)) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
      if (c.green() != c.blue() || c.red() != 255) onlyRed = false;
    }
  ASSERT_GE(bottom, 0) << "nothing drawn";
  EXPECT_GE(top, 20);
  EXPECT_LT(bottom, 20 + h);
  EXPECT_GE(left, 30);
  EXPECT_LE(right, 30 + w);
  EXPECT_LE(top, 20 + h / 3) << "the capital starts near the top of the text box";
  EXPECT_TRUE(onlyRed);
}

}  // namespace

// The FreeType canvas measures the drawing's texts as Qt does with the same
// font (Liberation Sans, what "Arial" is here), so the picture drawn without
// Qt is laid out as the window's.
TEST(QtCanvas, FreeTypeCanvasMeasuresTextsAsQt) {
  const TFontFiles fonts = FindFontFiles(FontFolders());
  if (fonts.Regular.filename() != "LiberationSans-Regular.ttf")
    GTEST_SKIP() << "Qt's font here is not " << fonts.Regular;
  QImage probe(10, 10, QImage::Format_RGB888);
  TQtCanvas qt(probe);
  TRasterCanvas raster(fonts, 300 / 96.0);
  for (const auto& [pt, bold] : {std::pair{9, false}, {9, true}, {11, true}, {8, false}}) {
    qt.SetFont("Arial", pt, {0, 0, 0}, bold);
    raster.SetFont("Arial", pt, {0, 0, 0}, bold);
    for (const std::string& text : std::vector<std::string>{
             "b = 300 mm"_cp, "h = 240", "tf = 17,5", "y", "HEB 240  –  S275"_cp,
             "NEd = 1400,0 kN   My,Ed = 40,0 kNm   Mz,Ed = -5,0 kNm   Vy,Ed = 2,0 kN"_cp,
             "čćđšž – ČĆĐŠŽ"_cp}) {
      EXPECT_EQ(raster.TextWidth(text), qt.TextWidth(text))
          << pt << (bold ? " bold: " : ": ") << text;
      EXPECT_EQ(raster.TextHeight(text), qt.TextHeight(text)) << pt;
    }
  }
}
