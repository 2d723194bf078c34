// Every test of a program starts from the run-wide state that a new program
// finds, whatever ran before it in the same process: a listener resets the
// state objects of the layers the program tests before each test starts
// (before its fixture is built).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <utility>

class TFreshState : public ::testing::EmptyTestEventListener {
 public:
  explicit TFreshState(std::function<void()> reset) : Reset(std::move(reset)) {}
  void OnTestStart(const ::testing::TestInfo&) override { Reset(); }

 private:
  std::function<void()> Reset;
};

// Installs the listener; call it from the initialiser of a namespace-scope
// constant so that it runs before main.
inline bool InstallFreshState(std::function<void()> reset) {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshState(std::move(reset)));
  return true;
}
