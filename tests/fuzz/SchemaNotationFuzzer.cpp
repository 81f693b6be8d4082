// Reads the input as a message-schema text. A refused text says where; a read one holds together, and a record of
// each of its message bodies packs and reads back.
#include <algorithm>
#include <string>

#include "base/schema/Packed.h"
#include "base/schema/Schema.h"
#include "fuzz/Fuzzer.h"

namespace lumora {
namespace {

// Lookups are compared by address, not by content, so a copy of a type, or another type of the
// same name, fails the check.
void checkType(const schema::Schema& schema, const schema::Type& type) {
  require(schema.type(type.name) == &type, "a type is not found by its name");
  require(type.byName.size() == type.fields.size(), "the fields by name are not the fields");
  for (size_t i = 0; i < type.fields.size(); ++i) {
    const schema::Field& field = type.fields[i];
    // Strictly ascending, so a tag given twice fails here too.
    require(i == 0 || type.fields[i - 1].tag < field.tag, "the fields are not in ascending order of tag");
    require(field.tag <= schema::kMaxTag, "a tag is out of range");
    require(type.fieldWithTag(field.tag) == &field && type.field(field.name) == &field, "a field is not found");
    // With byName as long as fields, two fields that claim one place cannot both pass, so byName
    // lists every field exactly once.
    require(field.nameOrder < type.byName.size() && type.byName[field.nameOrder] == &field,
            "a field is not in its place by name");
    // Comparing the two truths catches both a record without a type and a type on a field of
    // another kind.
    require((field.kind == schema::Kind::Record) == (field.type != nullptr), "a record field lacks its type");
    require(!field.mapKey || (field.array && field.type && field.type->field(field.mapKey->name) == field.mapKey),
            "a map key is not a field of the array's records");
    require(!field.decimals || (field.kind == schema::Kind::Integer && *field.decimals <= schema::kMaxDecimals),
            "a decimal scale is out of place");
  }
}

// A message may lack a request or a response, so null passes.
void checkBody(const schema::Type* body) {
  if (!body) return;
  std::string bytes;
  require(schema::pack(*body, Json::Object{}, bytes), "an empty record does not pack");
  const auto record = schema::unpackWhole(*body, bytes);
  // The result must be empty again: fields that were not packed must not come back filled with
  // defaults.
  require(record && *record == Json::Object{}, "an empty record does not read back");
}

}  // namespace

void fuzz(std::string_view input) {
  schema::ParseError error;
  const auto schema = schema::Schema::parse(input, &error);
  if (!schema) {
    // Positions count from 1, so a zero left in the error shows that no place was recorded.
    require(error.line >= 1 && error.column >= 1 && !schema::describe(error.rule).empty(), "a refusal says nothing");
    require(!error.text().empty(), "a refusal has no text");
    return;
  }
  for (const auto& type : schema->types()) checkType(*schema, *type);
  for (const schema::Message& message : schema->messages()) {
    require(schema->message(message.name) == &message && schema->messageWithTag(message.tag) == &message,
            "a message is not found");
    checkBody(message.request);
    checkBody(message.response);
  }
}

}  // namespace lumora
