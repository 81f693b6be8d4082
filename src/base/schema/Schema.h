// The message-schema notation: a text of record types and numbered messages, read into a model that packing walks.
//
//     .Item {                      # a type: a dot, its name, a block of fields and nested types
//       id 0 : integer
//       count 1 : integer
//     }
//     shop_buy 20402 {             # a message: its name, its number, and at most a request and a response
//       request { uid 0 : integer  goodsId 1 : integer }
//       response { code 0 : integer  items 1 : *Item }
//     }
//
// A faulty text is refused whole, with the rule it breaks and the line and column where the reader found it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumora::schema {

/// The largest message number or field tag: a field's key on the wire is its tag and three bits of kind in 32 bits.
inline constexpr uint32_t kMaxTag = (1u << 29) - 1;
/// The largest decimal scale of an integer field: 10^18 still fits a 64-bit integer.
inline constexpr uint32_t kMaxDecimals = 18;

enum class Kind : uint8_t { Integer, Boolean, String, Binary, Record };

struct Type;

struct Field {
  std::string name;
  uint32_t tag = 0;
  Kind kind = Kind::Integer;
  bool array = false;
  /// The record type, for Kind::Record.
  const Type* type = nullptr;
  /// The type's name as the text wrote it.
  std::string typeName;
  /// An array of records keyed by this field of theirs: it unpacks to an object instead of an array.
  const Field* mapKey = nullptr;
  /// An integer that stands for a decimal with this many digits after the point.
  std::optional<uint32_t> decimals;
  /// The field's place among its type's fields sorted by name, the order of a record's members.
  uint32_t nameOrder = 0;
};

struct Type {
  /// The full name: the path of enclosing types, or a message's name and "request" or "response".
  std::string name;
  /// In ascending order of tag.
  std::vector<Field> fields;
  /// The same fields in order of name, the order of a record's members.
  std::vector<const Field*> byName;

  const Field* field(std::string_view fieldName) const;
  const Field* fieldWithTag(uint32_t tag) const;
};

struct Message {
  std::string name;
  uint32_t tag = 0;
  /// Either may be missing: such a message travels as its header alone.
  const Type* request = nullptr;
  const Type* response = nullptr;
};

/// What a refused text breaks. The first group is the notation, the second the rules of meaning.
enum class Rule : uint8_t {
  Blank,
  Definition,
  Name,
  Number,
  TypeDefinition,
  Block,
  Field,
  Message,
  DuplicateType,
  DuplicateMessage,
  DuplicateField,
  DuplicateTag,
  DuplicateNumber,
  OutOfRange,
  UnknownType,
  UnknownBody,
  MapKey,
  Decimals,
};

/// One sentence that states the rule.
std::string_view describe(Rule rule);

struct ParseError {
  Rule rule = Rule::Definition;
  /// Both count from 1; the column counts bytes.
  int line = 1;
  int column = 1;
  /// What was found there, for a person.
  std::string detail;

  /// "line 3, column 9: <the rule> (<detail>)"
  std::string text() const;
};

/// Thrown by Schema::load, for callers to whom a refused text is a broken build.
class SchemaError : public std::runtime_error {
 public:
  explicit SchemaError(ParseError error);
  const ParseError& error() const { return error_; }

 private:
  ParseError error_;
};

/// A parsed text. Immutable and shared: the packers hold it, and a rebuilt schema replaces it whole.
class Schema {
 public:
  /// Nothing for a faulty text; `error` then says which rule it breaks and where.
  static std::shared_ptr<const Schema> parse(std::string_view text, ParseError* error = nullptr);
  /// As parse(), but a faulty text throws SchemaError.
  static std::shared_ptr<const Schema> load(std::string_view text);

  const Type* type(std::string_view fullName) const;
  const Message* message(std::string_view name) const;
  const Message* messageWithTag(uint32_t tag) const;
  bool defines(std::string_view messageName) const { return message(messageName) != nullptr; }

  /// In the order of the text.
  const std::vector<Message>& messages() const { return messages_; }
  /// Every type, nested ones and message bodies included, in the order of the text.
  const std::vector<std::unique_ptr<Type>>& types() const { return types_; }

 private:
  friend class SchemaBuilder;

  std::vector<std::unique_ptr<Type>> types_;
  std::map<std::string, const Type*, std::less<>> typeNames_;
  std::vector<Message> messages_;
  std::map<std::string, size_t, std::less<>> messageNames_;
  std::unordered_map<uint32_t, size_t> messageTags_;
};

}  // namespace lumora::schema
