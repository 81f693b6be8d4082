#include "drive/driver/Saboteur.h"

#include "devserver/methods/Methods.h"
#include "drive/driver/Driver.h"

namespace lumora::drive {
namespace {

constexpr double kFaultShare = 0.15;
/// The codes are an expired session and a fault of the server; the longer delay outlasts the login screen's patience.
constexpr std::string_view kFaults[] = {"2", "13", "refuse", "lose-reply", "garbage", "delay=1", "delay=4", "delay=12"};

}  // namespace

Saboteur::Saboteur(Driver& driver) : driver_(driver) {
  driver_.engine().http().waitForReplies();
  driver_.server().takeRequests();
  draw("auth");
  for (const auto& [method, handler] : devserver::allMethods()) draw(std::string(method));
}

void Saboteur::rearm() {
  driver_.engine().http().waitForReplies();
  std::set<std::string> called;
  for (const auto& call : driver_.server().takeRequests()) called.insert(call.method);
  for (const std::string& method : called) {
    faultsMet_ += static_cast<int>(armed_.erase(method));
    draw(method);
  }
}

void Saboteur::draw(const std::string& method) {
  Random& random = driver_.random();
  if (random.unit() >= kFaultShare) return;
  driver_.server().fail(method, kFaults[random.index(std::size(kFaults))]);
  armed_.insert(method);
}

}  // namespace lumora::drive
