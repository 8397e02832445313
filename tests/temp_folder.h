// A folder name of its own for each test: tests run side by side in separate processes, where the
// same object address can recur, so the name holds the process and the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zembrin {

inline std::filesystem::path TestFolder(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + std::to_string(::getpid());
  if (test != nullptr) name += std::string("_") + test->test_suite_name() + "_" + test->name();
  return std::filesystem::path(::testing::TempDir()) / name;
}

}  // namespace zembrin
