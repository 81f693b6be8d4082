/*
 * Checks that the launcher's two protocol texts parse and that the client event message survives
 * packing. The server text yields types but no messages.
 */
#include <gtest/gtest.h>

#include "base/schema/Packed.h"
#include "launch/network/LaunchProto.h"
#include "support/SchemaSamples.h"

namespace lumora::launch {
namespace {

TEST(LaunchProtoTest, TheLaunchersTextsAreReadAndTheirEventsPack) {
  const LaunchProto proto;
  const auto client = proto.readC2s();
  const auto server = proto.readS2c();
  EXPECT_TRUE(server->messages().empty());
  ASSERT_TRUE(server->type("package"));

  const schema::Message& events = *client->message("launch_client_event");
  EXPECT_EQ(events.tag, 7005u);
  EXPECT_EQ(events.request->field("events")->type->name, "Event");
  // Request and response bodies each go through a full round trip: a sample record is packed to
  // bytes, and unpacking them must give an equal record.
  for (const schema::Type* body : {events.request, events.response}) {
    const Json record = schema::sampleRecord(*body);
    std::string bytes;
    ASSERT_TRUE(schema::pack(*body, record, bytes));
    EXPECT_EQ(schema::unpackWhole(*body, bytes), record);
  }
}

}  // namespace
}  // namespace lumora::launch
