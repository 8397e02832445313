// The real timer host: an unexpected exception in a tick is logged and handed on, and the program
// goes on running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <stdexcept>
#include <string>

#include "platform/qt/qt_timer_host.h"
#include "platform/toolkit/timer.h"

namespace zembrin {
namespace {

TEST(TickFaultTest, AnExceptionEndsOnlyItsTickIsLoggedAndStopsWriting) {
  static int argc = 1;
  static char name[] = "tick_fault_test";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  QEventLoop loop;
  QtTimerHost host;
  int faults = 0;
  host.AfterFault = [&] { ++faults; };
  Timer broken(host, "Timer3", 10);
  int broken_ticks = 0;
  broken.OnTick = [&] {
    ++broken_ticks;
    throw std::runtime_error("out of range");
  };
  Timer healthy(host, "Timer1", 10);
  int healthy_ticks = 0;
  healthy.OnTick = [&] {
    if (++healthy_ticks == 20) loop.quit();
  };
  broken.SetEnabled(true);
  healthy.SetEnabled(true);
  ::testing::internal::CaptureStderr();
  const int status = loop.exec();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(healthy_ticks, 20);
  // Every failed tick is reported once, and the timer that failed keeps ticking.
  EXPECT_GE(broken_ticks, 2);
  EXPECT_EQ(faults, broken_ticks);
  EXPECT_FALSE(host.InTick());
  EXPECT_NE(log.find("Timer3"), std::string::npos) << log;
  EXPECT_NE(log.find("out of range"), std::string::npos) << log;
}

}  // namespace
}  // namespace zembrin
