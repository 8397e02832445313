// A test of Qt windows on an X server of its own (Xvfb with openbox): the session and the one
// application, which outlives the windows and ends with the test, as in the program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "x_session.h"

namespace zembrin {

class QtSessionTest : public ::testing::Test {
 protected:
  // `name` is the application's, as its first argument.
  explicit QtSessionTest(const char* name) : program_name_(name) {}

  void SetUp() override {
    ASSERT_TRUE(session_.Ok()) << session_.Error();
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No session bus: the toolkit's attempt to start one leaks in the bus library.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

  XSession session_;
  std::string program_name_;
  int argc_ = 1;
  char* argv_[2] = {program_name_.data(), nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace zembrin
