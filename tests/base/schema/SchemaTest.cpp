/*
 * Checks the schema parser from both sides: a text that breaks a rule must be refused with that
 * rule and the exact place, and a valid text must give linked types, fields and messages. `parse`
 * reports through a `ParseError`, while `load` throws a `SchemaError`. Types may stand after their
 * use, so the later tests follow the pointers between them to see that each name found its target.
 */
#include <gtest/gtest.h>

#include "base/schema/Schema.h"

namespace lumora::schema {
namespace {

// If the text is wrongly accepted, the expectation fails and prints it, and the caller still gets
// an error to compare.
ParseError refusal(std::string_view text) {
  ParseError error;
  EXPECT_FALSE(Schema::parse(text, &error)) << text;
  return error;
}

TEST(SchemaTest, EachBrokenRuleIsRefusedWithItsOwnReasonAndPlace) {
  struct Case {
    std::string_view text;
    Rule rule;
    int line;
    int column;
  };
  // Lines and columns count from 1. A duplicate is reported at its second use, an unclosed block
  // at its opening brace (column 4 in `.A { x 0 : integer`), and a bad map key at the name inside
  // the parentheses. A message's inline body is a type as well, named `m.request`, so it clashes
  // with a `request` nested in `.m`. `C` is unknown inside `A.B` although the top-level `B` holds
  // one, because the search goes outward and not into other types.
  const Case cases[] = {
      {".A {\r}", Rule::Blank, 1, 5},
      {"m 1 {}\xC2\xA0", Rule::Blank, 1, 7},
      {".A {\f}", Rule::Blank, 1, 5},
      {"m 1 {}\n}", Rule::Definition, 2, 1},
      {".A { x 0 : a..b }", Rule::Name, 1, 14},
      {".A { x 1a : integer }", Rule::Number, 1, 9},
      {". A {}", Rule::TypeDefinition, 1, 2},
      {".A integer", Rule::TypeDefinition, 1, 4},
      {".A { x 0 : integer", Rule::Block, 1, 4},
      {".A {.B {}x 0 : integer}", Rule::Block, 1, 10},
      {".A { items 5: * Item }", Rule::Field, 1, 16},
      {".A { x 0 integer }", Rule::Field, 1, 10},
      {".A { x: integer }", Rule::Field, 1, 7},
      {"m 1 { request {} request {} }", Rule::Message, 1, 18},
      {"m 1 { reply {} }", Rule::Message, 1, 7},
      {"m 1 { request {}response {} }", Rule::Message, 1, 17},
      {"m {}", Rule::Message, 1, 3},
      {".A {}\n.A {}", Rule::DuplicateType, 2, 2},
      {".m { .request {} }\nm 1 { request {} }", Rule::DuplicateType, 2, 7},
      {"m 1 {}\nm 2 {}", Rule::DuplicateMessage, 2, 1},
      {".A {\n  x 0 : integer\n  x 1 : integer\n}", Rule::DuplicateField, 3, 3},
      {".A { x 0 : integer  y 0 : integer }", Rule::DuplicateTag, 1, 23},
      {"m 1 {}\nn 1 {}", Rule::DuplicateNumber, 2, 3},
      {"m 536870912 {}", Rule::OutOfRange, 1, 3},
      {".A { x 99999999999999999999 : integer }", Rule::OutOfRange, 1, 8},
      {".A { x 0 : Missing }", Rule::UnknownType, 1, 12},
      {".A { .B { y 0 : C } }\n.B { .C {} }", Rule::UnknownType, 1, 17},
      {"m 1 { request Missing }", Rule::UnknownBody, 1, 15},
      {".A { id 0 : integer }\n.B { m 0 : *A(name) }", Rule::MapKey, 2, 15},
      {".A { x 0 : string(2) }", Rule::Decimals, 1, 19},
      {".A { x 0 : integer(19) }", Rule::Decimals, 1, 20},
  };
  for (const Case& each : cases) {
    const ParseError error = refusal(each.text);
    EXPECT_EQ(error.rule, each.rule) << each.text << "\n" << error.text();
    EXPECT_EQ(error.line, each.line) << each.text;
    EXPECT_EQ(error.column, each.column) << each.text;
    EXPECT_NE(error.text().find(describe(each.rule)), std::string::npos);
  }
  EXPECT_THROW(Schema::load("m 1 {}\nm 1 {}"), SchemaError);

  // Ten thousand blocks are opened and none is closed; the parser has to end with an ordinary
  // refusal instead of running out of stack.
  std::string deep;
  for (int i = 0; i < 10'000; ++i) deep += ".T{";
  EXPECT_EQ(refusal(deep).rule, Rule::Block);
}

TEST(SchemaTest, ReadsEveryFormTheNotationAllows) {
  const auto schema = Schema::load(
      "# types may come after their use, blanks are spaces, tabs, line breaks and comments\r\n"
      "m 7 {response {code 0:integer}\trequest A}\n"
      "bare 8 {}\n"
      "empty 9 { request {} }\n"
      ".A{z 9 : boolean  a 2: *string\n  .In { k 0 : integer(2) }  keyed 4 :*In(k)  n 5 : In  b 3 : binary}\n"
      "# a comment at the very end needs no line break }");
  const Message& m = *schema->message("m");
  EXPECT_EQ(m.tag, 7u);
  EXPECT_EQ(m.request, schema->type("A"));
  EXPECT_EQ(m.response, schema->type("m.response"));
  EXPECT_EQ(schema->messageWithTag(8), schema->message("bare"));
  // A missing body is a null pointer, whereas the `request {}` of `empty` is a real type without
  // fields, so a caller can tell the two apart.
  EXPECT_FALSE(schema->message("bare")->request || schema->message("bare")->response);
  EXPECT_TRUE(schema->message("empty")->request->fields.empty());

  const Type& a = *schema->type("A");
  std::vector<uint32_t> tags;
  for (const Field& field : a.fields) tags.push_back(field.tag);
  // The text declares the tags as 9, 2, 4, 5, 3; the fields are kept by rising tag, the order that
  // packed records need.
  EXPECT_EQ(tags, (std::vector<uint32_t>{2, 3, 4, 5, 9}));
  EXPECT_TRUE(a.field("a")->array);
  EXPECT_EQ(a.field("b")->kind, Kind::Binary);
  // Compared by address: the key must be the very field inside `A.In` and not a copy, so fields
  // must stay in place once they are linked.
  EXPECT_EQ(a.field("keyed")->mapKey, schema->type("A.In")->field("k"));
  EXPECT_EQ(a.field("n")->type, schema->type("A.In"));
  EXPECT_EQ(schema->type("A.In")->field("k")->decimals, 2u);
  EXPECT_EQ(a.fieldWithTag(9)->name, "z");
  EXPECT_FALSE(a.fieldWithTag(1));
}

TEST(SchemaTest, TypeNamesResolveInTheNearestScopeFirst) {
  const auto schema = Schema::load(R"(.Item { id 0 : integer }
.Box {
  .Item { id 0 : integer  count 1 : integer }
  .Slot { items 0 : *Item  own 1 : Slot.Inner  .Inner {} }
  items 0 : *Item
  slot 1 : Slot
  far 2 : Box.Slot.Inner
}
get 1 { response { .Item { x 0 : string } items 0 : *Item  top 1 : Box } }
)");
  // Inside `Box` the nested `Item` hides the top-level one, and `Slot`, which has no `Item` of its
  // own, finds it one scope out. `Slot.Inner`, used within `Box.Slot`, likewise fits only from
  // `Box`, which gives `Box.Slot.Inner`.
  EXPECT_EQ(schema->type("Box")->field("items")->type->name, "Box.Item");
  EXPECT_EQ(schema->type("Box.Slot")->field("items")->type->name, "Box.Item");
  EXPECT_EQ(schema->type("Box.Slot")->field("own")->type->name, "Box.Slot.Inner");
  EXPECT_EQ(schema->type("Box")->field("far")->type->name, "Box.Slot.Inner");
  EXPECT_EQ(schema->type("get.response")->field("items")->type->name, "get.response.Item");
  EXPECT_EQ(schema->type("get.response")->field("top")->type->name, "Box");
}

}  // namespace
}  // namespace lumora::schema
