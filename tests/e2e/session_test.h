// A test on an X server of its own (Xvfb with openbox), with a connection to it as a desktop.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {

class SessionTest : public ::testing::Test {
 protected:
  explicit SessionTest(int width = 1280, int height = 800) : session(width, height) {}

  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    desktop = X11Desktop::Open(&why);
    ASSERT_NE(desktop, nullptr) << why;
  }

  WindowId FindTitle(const std::string& part) { return FindWindowTitled(*desktop, part); }

  XSession session;
  std::unique_ptr<X11Desktop> desktop;
};

}  // namespace zembrin
