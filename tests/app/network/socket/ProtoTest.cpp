/*
 * Parses the schema texts that client and server share, and checks the outcome against numbers and
 * names written out here. Each module's text is tried on its own behind the shared structures, and
 * then the joined texts are tried for direction, type lookup and a round trip through the packed
 * form. parsed() does the parsing for nearly every step and reports the parser's own error, so a
 * broken text shows up as a parse failure before any lookup in it. The last test covers the
 * separate sample map, whose entries are appended to the client text.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/network/socket/proto/Proto.h"
#include "app/network/socket/proto/ProtoModules.h"
#include "base/schema/Packed.h"
#include "support/SchemaSamples.h"

namespace lumora {
namespace {

using schema::Schema;

// A failed parse is recorded without ending the test, and the null result is passed on. A caller
// that must stop there has to assert on the result itself.
std::shared_ptr<const Schema> parsed(const std::string& text) {
  schema::ParseError error;
  auto result = Schema::parse(text, &error);
  EXPECT_TRUE(result) << error.text();
  return result;
}

// Returns a set, so the order in which a text declares its messages plays no part in the
// comparison, and a number can appear only once.
std::set<uint32_t> numbers(const Schema& schema) {
  std::set<uint32_t> tags;
  for (const schema::Message& message : schema.messages()) tags.insert(message.tag);
  return tags;
}

TEST(ProtoTest, EveryJoinedTextParses) {
  const ProtoTexts& texts = protoTexts();
  for (const std::string* text : {&texts.socket_c2s, &texts.socket_s2c, &texts.http_c2s, &texts.http_s2c}) {
    ASSERT_TRUE(parsed(*text));
  }
  // The HTTP server side is the header and nothing else.
  const auto httpServer = parsed(texts.http_s2c);
  EXPECT_TRUE(httpServer->messages().empty());
  // The one type is the header's, so a message or structure added to this side would change the
  // count.
  EXPECT_EQ(httpServer->types().size(), 1u);
  // Compares addresses: the joined texts are handed out by reference to one lasting object, and a
  // second call does not build them again.
  EXPECT_EQ(&protoTexts(), &texts);
}

TEST(ProtoTest, ModulesGiveTheirNumbersAndEndEachTextWithALineBreak) {
  struct Module {
    // A pointer to the module's accessor, so the table can list the modules without calling any of
    // them; the loop below does that.
    const ProtoModule& (*texts)();
    std::set<uint32_t> c2s;
    std::set<uint32_t> s2c;
  };
  const Module modules[] = {
      {socket_proto, {101, 1001}, {1, 1001, 1002}},
      {friend_proto, {5001}, {5001, 5002, 5003, 5004, 5005}},
      {rankmatch_proto, {9001}, {9001}},
      {votematch_proto, {9500, 9501, 9502}, {9500}},
      {customized_proto, {12001, 12002}, {}},
      {package_proto, {13001}, {13021, 13051, 13053, 13054, 13055, 13056, 13057, 13058}},
      {advertisement_proto, {14000, 14001, 14002, 14003, 14004}, {}},
      {user_proto, {20001}, {20001, 20002, 20003, 20004, 20005, 20006}},
      {bag_proto, {20200}, {}},
      {shop_proto, {20401, 20402, 20403, 20404, 20405, 20406, 20407, 20408}, {}},
      {msg_proto, {20601, 20602, 20603, 20604, 20605, 20606, 20607, 20608}, {}},
      {activity_proto, {20801}, {20801, 20802, 20803, 20804, 20805}},
      {minigame_proto, {21300, 21301, 21302, 21303}, {}},
      {test_proto, {30001}, {}},
      {http_proto, {1001, 1002, 1039, 4007, 5001, 5002}, {}},
      {res_server_proto, {6001, 6002, 6003, 7001, 7002, 7003, 7004}, {}},
  };
  // Goes in front of each module's text, because a module may name shared types that it does not
  // define itself.
  const std::string shared(proto_struct());
  for (const Module& module : modules) {
    const ProtoModule& texts = module.texts();
    for (const std::string* text : {&texts.c2s, &texts.s2c}) {
      // The texts are joined end to end. Without the final line break, the last line of one module
      // would run into the first line of the next.
      EXPECT_TRUE(text->empty() || text->ends_with('\n')) << *text;
    }
    // A module may use the shared structures, and nothing of another module.
    EXPECT_EQ(numbers(*parsed(shared + texts.c2s)), module.c2s) << texts.c2s.substr(0, 80);
    EXPECT_EQ(numbers(*parsed(shared + texts.s2c)), module.s2c) << texts.s2c.substr(0, 80);
  }
  // An empty number set in the table would also fit a text that holds types but no messages. These
  // two must have no text at all.
  EXPECT_TRUE(shop_proto().s2c.empty());
  EXPECT_TRUE(customized_proto().s2c.empty());
  // The shared structures add no numbers, so the sets compared above come from the modules alone.
  EXPECT_TRUE(parsed(shared)->messages().empty());
}

TEST(ProtoTest, MessagesKeepToTheirDirection) {
  const ProtoTexts& texts = protoTexts();
  for (const std::string* text : {&texts.socket_c2s, &texts.socket_s2c, &texts.http_c2s}) {
    const auto schema = parsed(*text);
    for (const schema::Message& message : schema->messages()) {
      // A message without a response is one-way and has no result code to check.
      if (!message.response) continue;
      const schema::Field* code = message.response->fieldWithTag(0);
      ASSERT_TRUE(code) << message.name;
      EXPECT_EQ(code->name, "code") << message.name;
      EXPECT_EQ(code->kind, schema::Kind::Integer) << message.name;
    }
  }
  // Numbers are unique only within a direction: 20001 is user_login from the client and
  // on_user_system_info from the server. A message therefore has to be looked up in the schema of
  // the side that sent it.
  const auto client = parsed(texts.socket_c2s);
  const auto server = parsed(texts.socket_s2c);
  for (const schema::Message& message : server->messages()) {
    EXPECT_FALSE(message.response) << message.name;
    EXPECT_TRUE(message.name.starts_with("on_") || message.name == "heartbeat") << message.name;
  }
  EXPECT_EQ(client->messageWithTag(20001)->name, "user_login");
  EXPECT_EQ(server->messageWithTag(20001)->name, "on_user_system_info");
  EXPECT_EQ(client->messageWithTag(9500)->name, "votematch_get_info");
  EXPECT_EQ(server->messageWithTag(9500)->name, "on_votematch_profile_update");
  EXPECT_EQ(server->messageWithTag(1)->name, "heartbeat");
  // A message without a body has a null request, unlike one whose request is declared but has no
  // fields, such as minigame_get_gamelist below.
  EXPECT_FALSE(server->messageWithTag(1)->request);
  EXPECT_FALSE(client->message("keepalive")->request || client->message("keepalive")->response);
}

TEST(ProtoTest, NamesResolveToTheNearestType) {
  const auto server = parsed(protoTexts().socket_s2c);
  const auto client = parsed(protoTexts().socket_c2s);
  EXPECT_EQ(server->type("DataRandomGold")->field("items")->type->name, "DataRandomGold.Item");
  const schema::Type& choice = *server->type("DataLuckyChoose")->field("chooseItems")->type;
  EXPECT_EQ(choice.name, "DataLuckyChoose.Item");
  EXPECT_EQ(choice.fields.size(), 3u);
  // The lookup starts inside DataRoullete and moves outwards, so Item is found one level up, in
  // DataLucky3.
  EXPECT_EQ(server->type("DataLucky3.DataRoullete")->field("items")->type->name, "DataLucky3.Item");
  EXPECT_EQ(server->type("on_activity_rebate_update.request")->field("activityInfo")->type->name, "DataActivityRebate");
  EXPECT_EQ(client->type("message_get_usr.response")->field("msgs")->type->name, "message_get_usr.response.Msg");
  EXPECT_EQ(client->type("message_get_sys.response.Msg")->field("get")->kind, schema::Kind::Boolean);
  // Nothing nearer is called Item here, so the name reaches the shared top-level type.
  EXPECT_EQ(client->type("advertisement_get_award.response")->field("items")->type->name, "Item");
  EXPECT_FALSE(client->type("advertisement_get_award.response")->fieldWithTag(1));
  EXPECT_TRUE(client->type("minigame_get_gamelist.request")->fields.empty());
  EXPECT_TRUE(server->type("DataActivityRebate")->field("dataActivty"));

  const schema::Type& packages = *server->type("DataPackageInfo");
  EXPECT_EQ(packages.fields.front().tag, 1u);
  EXPECT_EQ(packages.fields.back().name, "data39");
  // Field names and tags may have gaps, so neither a position in the list nor a count tells which
  // field is meant.
  EXPECT_FALSE(packages.field("data35"));
  const schema::Type& system = *server->message("on_user_system_info")->request;
  EXPECT_EQ(system.fields.size(), 42u);
  for (uint32_t missing : {7u, 8u, 14u}) EXPECT_FALSE(system.fieldWithTag(missing));
}

TEST(ProtoTest, EveryMessagePacksAndUnpacksToTheSameRecord) {
  const ProtoTexts& texts = protoTexts();
  // Counts the bodies really tried, so the test cannot pass because the loops found nothing to do.
  size_t bodies = 0;
  for (const std::string* text : {&texts.socket_c2s, &texts.socket_s2c, &texts.http_c2s}) {
    const auto schema = parsed(*text);
    for (const schema::Message& message : schema->messages()) {
      // Either side may be null: a push has no response, and a heartbeat has no body at all.
      for (const schema::Type* body : {message.request, message.response}) {
        if (!body) continue;
        const Json record = schema::sampleRecord(*body);
        std::string bytes;
        std::string error;
        ASSERT_TRUE(schema::pack(*body, record, bytes, &error)) << body->name << ": " << error;
        // Comparing whole records catches a field that is lost, added or changed in type on the
        // way, not only bytes that fail to unpack.
        EXPECT_EQ(schema::unpackWhole(*body, bytes, &error), record) << body->name << ": " << error;
        ++bodies;
      }
    }
  }
  EXPECT_GT(bodies, 100u);
}

TEST(ProtoTest, TheSampleMapAddsOnlyWhatADirectionLacks) {
  const ProtoMap& map = test_proto_map();
  const ProtoTexts& texts = protoTexts();
  const auto server = parsed(texts.socket_s2c);
  const auto client = parsed(texts.socket_c2s);
  // Server entries repeat what the server text already defines, while client entries must be new,
  // since they are appended to the client text below and would otherwise be defined twice.
  for (const auto& [name, text] : map.socket_s2c_map) EXPECT_TRUE(server->defines(name)) << name;
  std::string added = texts.socket_c2s;
  for (const auto& [name, text] : map.socket_c2s_map) {
    EXPECT_FALSE(client->defines(name)) << name;
    // Line breaks at both ends let the entries be joined in whatever order the map yields them.
    EXPECT_TRUE(text.front() == '\n' && text.back() == '\n');
    added += text;
  }
  const auto extended = parsed(added);
  EXPECT_EQ(extended->message("user_get_relief_info")->tag, 20004u);
  EXPECT_EQ(extended->message("user_setting_password")->tag, 20039u);
  // The server's entry is the same message as the one the server text has.
  const auto icon = parsed(map.socket_s2c_map.at("on_user_icon_change"));
  // The entry is parsed alone, so it must not depend on types from the rest of the server text.
  EXPECT_EQ(icon->message("on_user_icon_change")->tag, server->message("on_user_icon_change")->tag);
}

}  // namespace
}  // namespace lumora
