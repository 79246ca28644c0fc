#pragma once
// Fonts need a QGuiApplication; the tests run it on the offscreen platform
// (QT_QPA_PLATFORM is set by CTest).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace udraw::test {

class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "udraw_qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace udraw::test
