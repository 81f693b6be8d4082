/*
 * Builds socket requests without a client or a connection, and checks the message name and the
 * record that each of them would send.
 */
#include <gtest/gtest.h>

#include "app/network/socket/request/SocketRequests.h"

namespace lumora {
namespace {

// Stands for a game action: RequestAction asks only for toTable() and sends the record it returns,
// so seat 3 goes out as {"seat": 3, "kind": "pass"}.
struct SeatAction {
  int seat = 0;
  Json toTable() const { return Json::Object{{"seat", seat}, {"kind", "pass"}}; }
};

TEST(SocketRequestsTest, EachCarriesItsDefaultNameUnlessGivenOne) {
  const Json model = Json::Object{{"uid", 7}};
  EXPECT_EQ(RequestConnectEntry(model).getName(), "usr_auth_token");
  EXPECT_EQ(RequestRegister(model).getName(), "usr_register");
  EXPECT_EQ(RequestHallOnlineNum(model).getName(), "seat_hall_online_number");
  // A name passed as the third argument replaces the default one.
  EXPECT_EQ(RequestEventCount(model, nullptr, "custom").getName(), "custom");
  // The model is the record as it stands.
  EXPECT_EQ(RequestLogin(model).getRequestData(), model);
}

TEST(SocketRequestsTest, ASeatActionSendsItsTableForm) {
  const RequestAction action(SeatAction{3});
  EXPECT_EQ(action.getName(), "seat_action");
  EXPECT_EQ(action.getRequestData(), Json(Json::Object{{"seat", 3}, {"kind", "pass"}}));
  EXPECT_EQ(RequestAction(SeatAction{1}, nullptr, "seat_other").getName(), "seat_other");
}

}  // namespace
}  // namespace lumora
