#include "base/schema/Schema.h"

#include <algorithm>

#include <fmt/format.h>

namespace lumora::schema {
namespace {

constexpr std::string_view kRequest = "request";
/// Types within types, each a step of the reader's recursion.
constexpr int kMaxNesting = 64;
constexpr std::string_view kResponse = "response";

struct Position {
  int line = 1;
  int column = 1;
};

/// Carries a fault from deep in the reader to parse(), which turns it into its answer.
struct Fault {
  ParseError error;
};

[[noreturn]] void fail(Rule rule, Position at, std::string detail) {
  throw Fault{ParseError{.rule = rule, .line = at.line, .column = at.column, .detail = std::move(detail)}};
}

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Kind> builtIn(std::string_view name) {
  if (name == "integer") return Kind::Integer;
  if (name == "boolean") return Kind::Boolean;
  if (name == "string") return Kind::String;
  if (name == "binary") return Kind::Binary;
  return std::nullopt;
}

/// How a character that stops the reader is shown in an error.
std::string shown(std::string_view text, size_t at) {
  if (at >= text.size()) return "the end of the text";
  const auto c = static_cast<unsigned char>(text[at]);
  if (c >= 0x21 && c < 0x7F) return fmt::format("`{}`", static_cast<char>(c));
  return fmt::format("byte 0x{:02X}", c);
}

}  // namespace

/// Reads a text in one pass, registering what it defines, then resolves the names and checks what needs all of it.
class SchemaBuilder {
 public:
  explicit SchemaBuilder(std::string_view text) : text_(text), schema_(std::make_shared<Schema>()) {}

  std::shared_ptr<Schema> build() {
    for (;;) {
      skipBlanks();
      if (atEnd()) break;
      if (peek() == '.') {
        typeDefinition(nullptr);
      } else if (isNameStart(peek())) {
        message();
      } else {
        fail(Rule::Definition, here(), fmt::format("found {}", shown(text_, at_)));
      }
    }
    resolve();
    return std::move(schema_);
  }

 private:
  /// A field whose type name waits for the whole text.
  struct Reference {
    Type* owner;
    size_t index;
    uint32_t tag;
    const Type* scope;
    Position at;
    std::string key;
    Position keyAt;
  };
  struct NamedBody {
    size_t message;
    bool request;
    std::string name;
    Position at;
  };

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  size_t lineStart_ = 0;
  std::shared_ptr<Schema> schema_;
  std::unordered_map<const Type*, const Type*> enclosing_;
  std::vector<Reference> references_;
  std::vector<NamedBody> namedBodies_;
  std::vector<Position> messageNumberAt_;
  int nesting_ = 0;

  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }
  Position here() const { return {line_, static_cast<int>(at_ - lineStart_) + 1}; }

  void advance() {
    if (text_[at_] == '\n') {
      ++line_;
      lineStart_ = at_ + 1;
    }
    ++at_;
  }

  /// Skips blanks and answers whether there were any. A character that only looks like a blank is a fault here, since
  /// nothing can begin with it.
  bool skipBlanks() {
    const size_t start = at_;
    while (!atEnd()) {
      const char c = peek();
      if (c == ' ' || c == '\t' || c == '\n') {
        advance();
      } else if (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
        advance();
        advance();
      } else if (c == '#') {
        while (!atEnd() && peek() != '\n') advance();
      } else {
        break;
      }
    }
    if (!atEnd()) {
      const auto c = static_cast<unsigned char>(peek());
      if (c == '\r' || c == '\f' || c == '\v' || c >= 0x80) {
        fail(Rule::Blank, here(), fmt::format("found {}", shown(text_, at_)));
      }
    }
    return at_ > start;
  }

  std::string name(Rule rule, std::string_view what) {
    if (!isNameStart(peek())) fail(rule, here(), fmt::format("expected {}, found {}", what, shown(text_, at_)));
    const size_t start = at_;
    while (!atEnd() && isNameChar(peek())) advance();
    return std::string(text_.substr(start, at_ - start));
  }

  std::string dottedName(Rule rule, std::string_view what) {
    std::string result = name(rule, what);
    while (peek() == '.') {
      advance();
      if (!isNameStart(peek()))
        fail(Rule::Name, here(), fmt::format("a dot must join two names, found {}", shown(text_, at_)));
      result += '.';
      result += name(Rule::Name, "a name");
    }
    return result;
  }

  uint32_t number(Rule rule, std::string_view what) {
    const Position at = here();
    if (!isDigit(peek())) fail(rule, at, fmt::format("expected {}, found {}", what, shown(text_, at_)));
    uint64_t value = 0;
    bool tooLarge = false;
    while (!atEnd() && isDigit(peek())) {
      value = value * 10 + static_cast<uint64_t>(peek() - '0');
      tooLarge = tooLarge || value > kMaxTag;
      advance();
    }
    if (isNameStart(peek()))
      fail(Rule::Number, here(), fmt::format("a number has digits only, found {}", shown(text_, at_)));
    if (tooLarge) fail(Rule::OutOfRange, at, fmt::format("{} is above {}", what, kMaxTag));
    return static_cast<uint32_t>(value);
  }

  void expect(char c, Rule rule, std::string_view what) {
    if (peek() != c) fail(rule, here(), fmt::format("expected {}, found {}", what, shown(text_, at_)));
    advance();
  }

  Type& addType(std::string fullName, Position at, const Type* enclosing) {
    if (schema_->typeNames_.contains(fullName)) {
      fail(Rule::DuplicateType, at, fmt::format("`{}` is defined twice", fullName));
    }
    auto& type = schema_->types_.emplace_back(std::make_unique<Type>());
    type->name = std::move(fullName);
    schema_->typeNames_.emplace(type->name, type.get());
    enclosing_[type.get()] = enclosing;
    return *type;
  }

  void typeDefinition(const Type* enclosing) {
    if (++nesting_ > kMaxNesting) fail(Rule::Block, here(), fmt::format("types nest deeper than {}", kMaxNesting));
    advance();  // the dot
    const Position at = here();
    if (!isNameStart(peek())) {
      fail(Rule::TypeDefinition, at,
           fmt::format("the dot must stand directly before a name, found {}", shown(text_, at_)));
    }
    std::string typeName = name(Rule::TypeDefinition, "the type's name");
    if (peek() == '.') fail(Rule::TypeDefinition, here(), "a type defines a plain name, nested types go in its block");
    skipBlanks();
    if (peek() != '{')
      fail(Rule::TypeDefinition, here(), fmt::format("expected the type's block, found {}", shown(text_, at_)));
    Type& type = addType(enclosing ? enclosing->name + "." + typeName : std::move(typeName), at, enclosing);
    block(type);
    --nesting_;
  }

  void block(Type& type) {
    const Position opened = here();
    advance();  // the brace
    bool parted = skipBlanks();
    for (bool first = true;; first = false) {
      if (atEnd()) fail(Rule::Block, opened, "the block is never closed");
      if (peek() == '}') {
        advance();
        return;
      }
      if (!first && !parted) fail(Rule::Block, here(), "two members must be parted by a blank");
      if (peek() == '.') {
        typeDefinition(&type);
      } else if (isNameStart(peek())) {
        field(type);
      } else {
        fail(Rule::Block, here(), fmt::format("expected a field, a type or `}}`, found {}", shown(text_, at_)));
      }
      parted = skipBlanks();
    }
  }

  void field(Type& type) {
    Field field;
    const Position nameAt = here();
    field.name = name(Rule::Field, "the field's name");
    if (!skipBlanks())
      fail(Rule::Field, here(), fmt::format("a blank must part the name from the tag, found {}", shown(text_, at_)));
    const Position tagAt = here();
    field.tag = number(Rule::Field, "the field's tag");
    skipBlanks();
    expect(':', Rule::Field, "`:` after the tag");
    skipBlanks();
    if (peek() == '*') {
      advance();
      field.array = true;
      if (!isNameStart(peek()))
        fail(Rule::Field, here(),
             fmt::format("the star must stand directly before the type, found {}", shown(text_, at_)));
    }
    const Position typeAt = here();
    field.typeName = dottedName(Rule::Field, "the field's type");

    std::string key;
    Position keyAt;
    if (peek() == '(') {
      advance();
      keyAt = here();
      if (isDigit(peek())) {
        field.decimals = number(Rule::Field, "a scale");
        if (*field.decimals > kMaxDecimals)
          fail(Rule::Decimals, keyAt, fmt::format("a scale goes up to {}", kMaxDecimals));
        if (field.typeName != "integer") fail(Rule::Decimals, keyAt, "only an integer has a decimal scale");
      } else {
        key = name(Rule::Field, "a key field or a scale");
        if (!field.array) fail(Rule::MapKey, keyAt, "only an array can be keyed");
      }
      expect(')', Rule::Field, "`)` after the suffix");
    }

    for (const Field& other : type.fields) {
      if (other.name == field.name)
        fail(Rule::DuplicateField, nameAt, fmt::format("`{}` is in `{}` twice", field.name, type.name));
      if (other.tag == field.tag)
        fail(Rule::DuplicateTag, tagAt, fmt::format("tag {} is in `{}` twice", field.tag, type.name));
    }
    if (auto kind = builtIn(field.typeName)) {
      field.kind = *kind;
      if (!key.empty()) fail(Rule::MapKey, keyAt, "only an array of records can be keyed");
    } else {
      field.kind = Kind::Record;
      references_.push_back({&type, type.fields.size(), field.tag, &type, typeAt, std::move(key), keyAt});
    }
    type.fields.push_back(std::move(field));
  }

  void message() {
    Message message;
    const Position nameAt = here();
    message.name = name(Rule::Message, "the message's name");
    if (!skipBlanks())
      fail(Rule::Message, here(),
           fmt::format("a blank must part the name from the number, found {}", shown(text_, at_)));
    const Position numberAt = here();
    message.tag = number(Rule::Message, "the message's number");
    skipBlanks();
    if (peek() != '{')
      fail(Rule::Message, here(), fmt::format("expected `{{` after the number, found {}", shown(text_, at_)));
    if (schema_->messageNames_.contains(message.name)) {
      fail(Rule::DuplicateMessage, nameAt, fmt::format("`{}` is defined twice", message.name));
    }
    const size_t index = schema_->messages_.size();
    schema_->messageNames_.emplace(message.name, index);
    schema_->messages_.push_back(message);
    messageNumberAt_.push_back(numberAt);

    const Position opened = here();
    advance();
    bool parted = skipBlanks();
    bool seen[2] = {false, false};
    for (int count = 0;; ++count) {
      if (atEnd()) fail(Rule::Message, opened, "the message is never closed");
      if (peek() == '}') {
        advance();
        return;
      }
      if (count > 0 && !parted) fail(Rule::Message, here(), "the request and the response must be parted by a blank");
      const Position wordAt = here();
      const std::string word = name(Rule::Message, "`request`, `response` or `}`");
      if (word != kRequest && word != kResponse) {
        fail(Rule::Message, wordAt, fmt::format("expected `request` or `response`, found `{}`", word));
      }
      const bool request = word == kRequest;
      if (seen[request ? 0 : 1]) fail(Rule::Message, wordAt, fmt::format("`{}` stands twice", word));
      seen[request ? 0 : 1] = true;
      if (!skipBlanks()) fail(Rule::Message, here(), fmt::format("a blank must follow `{}`", word));
      if (peek() == '{') {
        Type& body = addType(fmt::format("{}.{}", message.name, word), wordAt, nullptr);
        block(body);
        (request ? schema_->messages_[index].request : schema_->messages_[index].response) = &body;
      } else {
        const Position at = here();
        namedBodies_.push_back({index, request, dottedName(Rule::Message, "a block or a type name"), at});
      }
      parted = skipBlanks();
    }
  }

  /// The first of: a type nested in the field's own type, in each enclosing type outward, at top level.
  const Type* lookUp(const Type* scope, std::string_view typeName) const {
    for (; scope; scope = enclosing_.at(scope)) {
      if (const Type* found = schema_->type(fmt::format("{}.{}", scope->name, typeName))) return found;
    }
    return schema_->type(typeName);
  }

  void resolve() {
    for (size_t i = 0; i < schema_->messages_.size(); ++i) {
      const Message& message = schema_->messages_[i];
      if (!schema_->messageTags_.emplace(message.tag, i).second) {
        fail(Rule::DuplicateNumber, messageNumberAt_[i], fmt::format("number {} names two messages", message.tag));
      }
    }
    for (const NamedBody& body : namedBodies_) {
      const Type* type = schema_->type(body.name);
      if (!type) fail(Rule::UnknownBody, body.at, fmt::format("no type is named `{}`", body.name));
      Message& message = schema_->messages_[body.message];
      (body.request ? message.request : message.response) = type;
    }
    for (const Reference& reference : references_) {
      Field& field = reference.owner->fields[reference.index];
      field.type = lookUp(reference.scope, field.typeName);
      if (!field.type) fail(Rule::UnknownType, reference.at, fmt::format("no type `{}` is in reach", field.typeName));
    }
    for (auto& type : schema_->types_) {
      auto& fields = type->fields;
      std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.tag < b.tag; });
      std::vector<Field*> byName(fields.size());
      std::transform(fields.begin(), fields.end(), byName.begin(), [](Field& field) { return &field; });
      std::sort(byName.begin(), byName.end(), [](const Field* a, const Field* b) { return a->name < b->name; });
      for (uint32_t i = 0; i < byName.size(); ++i) byName[i]->nameOrder = i;
      type->byName.assign(byName.begin(), byName.end());
    }
    // Keys point into their record's fields, so they wait for the sorting.
    for (const Reference& reference : references_) {
      if (reference.key.empty()) continue;
      auto& fields = reference.owner->fields;
      Field& field =
          *std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.tag == reference.tag; });
      const Field* key = field.type->field(reference.key);
      if (!key)
        fail(Rule::MapKey, reference.keyAt, fmt::format("`{}` has no field `{}`", field.type->name, reference.key));
      if (key->array || (key->kind != Kind::Integer && key->kind != Kind::String)) {
        fail(Rule::MapKey, reference.keyAt,
             fmt::format("the key `{}` must be a single integer or string", reference.key));
      }
      field.mapKey = key;
    }
  }
};

}  // namespace lumora::schema

namespace lumora::schema {

std::string_view describe(Rule rule) {
  switch (rule) {
    case Rule::Blank:
      return "only spaces, tabs, line breaks and comments may part the words of a text";
    case Rule::Definition:
      return "a text holds only type definitions and messages";
    case Rule::Name:
      return "a name is a letter or underscore and then letters, digits and underscores, and dots join names";
    case Rule::Number:
      return "a number is decimal digits without a sign";
    case Rule::TypeDefinition:
      return "a type is a dot directly before its name, then its block";
    case Rule::Block:
      return "a block is braces around fields and types parted by blanks";
    case Rule::Field:
      return "a field is its name, a blank, its tag, a colon and its type, with any star directly before it";
    case Rule::Message:
      return "a message is its name, a blank, its number and braces around at most one request and one response";
    case Rule::DuplicateType:
      return "each type is defined once";
    case Rule::DuplicateMessage:
      return "each message is defined once";
    case Rule::DuplicateField:
      return "the fields of a type have different names";
    case Rule::DuplicateTag:
      return "the fields of a type have different tags";
    case Rule::DuplicateNumber:
      return "the messages of a text have different numbers";
    case Rule::OutOfRange:
      return "a tag or message number is beyond what the packed form carries";
    case Rule::UnknownType:
      return "a field's type is built in or defined in reach";
    case Rule::UnknownBody:
      return "a request or response given by name names a defined type";
    case Rule::MapKey:
      return "a keyed array holds records that have the key as a single integer or string";
    case Rule::Decimals:
      return "a decimal scale belongs to an integer and goes up to 18";
  }
  return "unknown rule";
}

std::string ParseError::text() const {
  return fmt::format("line {}, column {}: {} ({})", line, column, describe(rule), detail);
}

SchemaError::SchemaError(ParseError error) : std::runtime_error(error.text()), error_(std::move(error)) {}

const Field* Type::field(std::string_view fieldName) const {
  for (const Field& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const Field* Type::fieldWithTag(uint32_t tag) const {
  // Few fields, in order of tag: a binary search pays off only on the widest types.
  auto found =
      std::lower_bound(fields.begin(), fields.end(), tag, [](const Field& f, uint32_t t) { return f.tag < t; });
  return found != fields.end() && found->tag == tag ? &*found : nullptr;
}

std::shared_ptr<const Schema> Schema::parse(std::string_view text, ParseError* error) {
  try {
    return SchemaBuilder(text).build();
  } catch (const Fault& fault) {
    if (error) *error = fault.error;
    return nullptr;
  }
}

std::shared_ptr<const Schema> Schema::load(std::string_view text) {
  ParseError error;
  auto schema = parse(text, &error);
  if (!schema) throw SchemaError(std::move(error));
  return schema;
}

const Type* Schema::type(std::string_view fullName) const {
  auto found = typeNames_.find(fullName);
  return found != typeNames_.end() ? found->second : nullptr;
}

const Message* Schema::message(std::string_view name) const {
  auto found = messageNames_.find(name);
  return found != messageNames_.end() ? &messages_[found->second] : nullptr;
}

const Message* Schema::messageWithTag(uint32_t tag) const {
  auto found = messageTags_.find(tag);
  return found != messageTags_.end() ? &messages_[found->second] : nullptr;
}

}  // namespace lumora::schema
