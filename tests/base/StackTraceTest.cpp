#include <gtest/gtest.h>

#include "base/StackTrace.h"

namespace lumora {

// Outside any anonymous namespace: only functions that the program exports have names on the stack.
[[gnu::noinline]] std::vector<std::string> traceOfTheCaller(std::span<const std::string_view> hidden) {
  std::vector<std::string> frames = stackTrace(hidden);
  asm volatile("");  // Not a tail call: this frame stays on the stack.
  return frames;
}

[[gnu::noinline]] std::vector<std::string> traceThroughAReporter() {
  static constexpr std::string_view kReporter[] = {"lumora::traceOfTheCaller"};
  std::vector<std::string> frames = traceOfTheCaller(kReporter);
  asm volatile("");
  return frames;
}

namespace {

TEST(StackTraceTest, TheInnermostFrameIsTheCallingFunction) {
  const std::vector<std::string> frames = traceOfTheCaller({});
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frames[0].starts_with("lumora::traceOfTheCaller")) << joinStackTrace(frames);
  EXPECT_GT(frames.size(), 2U);
}

TEST(StackTraceTest, AReportersOwnFramesAreLeftOut) {
  const std::vector<std::string> frames = traceThroughAReporter();
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frames[0].starts_with("lumora::traceThroughAReporter")) << joinStackTrace(frames);
  for (const std::string& frame : frames) EXPECT_EQ(frame.find("traceOfTheCaller"), std::string::npos);
}

}  // namespace
}  // namespace lumora
