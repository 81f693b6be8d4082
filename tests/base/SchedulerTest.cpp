/*
 * Timer callbacks append marks to one shared string, so its content after time is moved on shows
 * which timers fired, how often and in what order.
 */
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

class SchedulerTest : public RuntimeTest {
 protected:
  auto note(char mark) {
    return [this, mark] { log += mark; };
  }

  Scheduler& scheduler = run.scheduler;
  Owner owner;
  std::string log;
};

TEST_F(SchedulerTest, FiresByDeadlineThenByAge) {
  scheduler.after(owner, 0.02, note('c'));
  scheduler.after(owner, 0.01, note('a'));
  scheduler.after(owner, 0.01, [&] {
    log += 'b';
    // Even with no delay, a timer made inside a callback waits for the next step.
    scheduler.after(owner, 0, note('d'));
  });
  step();
  EXPECT_EQ(log, "abc");
  step();
  EXPECT_EQ(log, "abcd");
}

TEST_F(SchedulerTest, RepeatsWithoutDriftAndWithoutBursts) {
  scheduler.every(owner, 0.25, note('x'));
  advance(100);
  EXPECT_EQ(log.size(), 400u);
  // 60 s spans 240 periods, yet this update and the 0.2 s after it add one firing in all, 400 to
  // 401.
  scheduler.update(60);
  advance(0.2);
  EXPECT_EQ(log.size(), 401u);
}

TEST_F(SchedulerTest, EndsByCancellationOrWithItsOwner) {
  auto shortLived = std::make_unique<Owner>();
  Timer timer;
  timer = scheduler.every(owner, 0, [&] {
    log += 'a';
    timer.cancel();
    // Destroys the owner of a timer due in this same step, before its turn comes, so 'b' is never
    // logged.
    shortLived.reset();
  });
  const Timer orphan = scheduler.after(*shortLived, 0, note('b'));
  advance(1);
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(timer.pending() || orphan.pending());
}

TEST_F(SchedulerTest, AThrowingTimerGoesToTheHookAndTheRestGoOn) {
  run.errors.setHook([&](const std::string& text) { log += text; });
  scheduler.after(owner, 0, [] { throw std::runtime_error("oops"); });
  scheduler.after(owner, 0, note('!'));
  step();
  EXPECT_EQ(log, "oops!");
  run.errors.clear();
}

}  // namespace
}  // namespace lumora
