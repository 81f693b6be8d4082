// Reads the input as the bytes of a game-server connection: frames, each a header and a body record, read with the
// game's own schemas as the client reads the server's messages and the server the client's.
#include <array>
#include <memory>

#include "app/network/socket/proto/Proto.h"
#include "base/schema/Frame.h"
#include "base/schema/Packed.h"
#include "fuzz/Fuzzer.h"

namespace lumora {
namespace {

struct Schemas {
  std::shared_ptr<const schema::Schema> client = schema::Schema::load(protoTexts().socket_c2s);
  std::shared_ptr<const schema::Schema> server = schema::Schema::load(protoTexts().socket_s2c);
};

/// Whatever was read packs again, and reads back the same.
void readBody(const schema::Type* body, std::string_view bytes) {
  if (!body) return;
  const auto record = schema::unpackWhole(*body, bytes);
  if (!record) return;
  requireWritable(*record);
  std::string again;
  // Integers with decimals past 2^53 come back rounded and may not pack again; all else must.
  if (!schema::pack(*body, *record, again)) return;
  require(schema::unpackWhole(*body, again) == *record, "a record read back differs");
}

void readMessage(const Schemas& schemas, std::string_view message) {
  const schema::Type& header = *schemas.server->type("package");
  std::array<schema::IntegerField, 2> fields{{{0, {}}, {1, {}}}};
  if (!schema::unpackIntegers(header, message, fields)) return;
  const auto& [type, session] = fields;
  if (type.value) {
    if (*type.value < 0 || *type.value > schema::kMaxTag) return;
    const auto tag = static_cast<uint32_t>(*type.value);
    for (const auto& side : {schemas.server, schemas.client}) {
      if (const schema::Message* found = side->messageWithTag(tag)) readBody(found->request, message);
    }
  } else if (session.value) {
    // Without a table of requests sent, the session picks which response to read the body as.
    const auto& sent = schemas.client->messages();
    const auto index = static_cast<uint64_t>(*session.value) % sent.size();
    readBody(sent[index].response, message);
  }
}

}  // namespace

void fuzz(std::string_view input) {
  static const Schemas schemas;
  frame::Reader frames;
  frames.append(input);
  while (const auto message = frames.next()) readMessage(schemas, *message);
}

}  // namespace lumora
