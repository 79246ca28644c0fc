#include <gtest/gtest.h>

#include "NumberInput.h"

using umain::ParseNumber;

namespace {

struct Accepted {
  const char16_t* text;
  double value;
};

TEST(ParseNumber, AcceptsCommaOrPointSignsExponentsAndTrimsBlanks) {
  const Accepted cases[] = {
      {u"7.1", 7.1},
      {u"7,1", 7.1},
      {u" 12 ", 12},
      {u"\t12\r\n", 12},
      {u"\u00a012", 12},
      {u"\x01"
       u"5",
       5},
      {u"-3,5e2", -350},
      {u"+2", 2},
      {u"1E-3", 0.001},
      {u",5", 0.5},
      {u"5.", 5},
      {u"0", 0},
      {u"1e308", 1e308},
      {u"-0,0", 0},
  };
  for (const Accepted& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    double v = -99;
    EXPECT_TRUE(ParseNumber(text, v)) << text.toStdString();
    EXPECT_DOUBLE_EQ(v, c.value) << text.toStdString();
  }
}

TEST(ParseNumber, RejectsWhatIsNotAPlainFiniteNumber) {
  const char16_t* cases[] = {
      u"",      u"   ",    u"1.000,5",  u"1,000.5", u"1 000",  u"7,1a",       u"1,2,3",
      u"inf",   u"-inf",   u"Infinity", u"nan",     u"NaN",    u"0x1A",       u"0x1p3",
      u"1e999", u"-1e999", u"1e-999",   u"1e",      u"e5",     u"-",          u".",
      u"+-1",   u"--1",    u"1e+",      u"\u22125", u"\uff15", u"1\u00a0000",
  };
  for (const char16_t* c : cases) {
    const QString text = QString::fromUtf16(c);
    double v = 42;
    EXPECT_FALSE(ParseNumber(text, v)) << text.toStdString();
    EXPECT_EQ(v, 42) << "value untouched on failure: " << text.toStdString();
  }
}

}  // namespace
