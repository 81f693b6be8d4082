/*
 * Checks whom an event reaches when a target listens twice, is destroyed, or is removed during a
 * dispatch.
 */
#include "common/EventBus.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

constexpr Event<int> kNumber{"number"};
constexpr Event<> kPing{"ping"};

class EventBusTest : public RuntimeTest {
 protected:
  EventBus bus;
  Owner first, second, third;
  std::vector<int> heard;
};

TEST_F(EventBusTest, ATargetHoldsOneListenerANameAndTakesItAlong) {
  auto shortLived = std::make_unique<Owner>();
  const auto hear = [&](int number) { heard.push_back(number); };
  bus.listen(&first, hear, kNumber);
  // Replaces the listener above, and the third goes with its owner, so one 7 is heard.
  bus.listen(&first, hear, kNumber);
  bus.listen(shortLived.get(), hear, kNumber);
  shortLived.reset();
  bus.send(kNumber, 7);
  EXPECT_EQ(heard, std::vector{7});
}

TEST_F(EventBusTest, ListenersMaySendListenAndRemoveDuringADispatch) {
  const auto hear = [&](int number) { heard.push_back(number); };
  const auto rearrange = [&] {
    // The first ping drops `second` before its turn and `first` itself, so the second ping reaches
    // nobody and 1 is heard once.
    bus.removeAll(&first);
    bus.removeAll(&second);
    bus.listen(&third, hear, kNumber);
    bus.send(kNumber, 1);
  };
  const auto neverCalled = [] { FAIL(); };
  bus.listen(&first, rearrange, kPing);
  bus.listen(&second, neverCalled, kPing);
  bus.send(kPing);
  bus.send(kPing);
  EXPECT_EQ(heard, std::vector{1});
}

}  // namespace
}  // namespace lumora
