#include "base/schema/Packed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace lumora::schema {
namespace {

constexpr int kWireBits = 3;
constexpr uint64_t kWireMask = (1u << kWireBits) - 1;
constexpr int kMaxVarintBytes = 10;
constexpr int kVarintBits = 7;
constexpr uint8_t kMore = 0x80;
/// Every field takes a key and at least one byte of value.
constexpr size_t kSmallestField = 2;
/// 2^63, the first magnitude that a 64-bit integer cannot hold.
constexpr double kIntegerLimit = 0x1p63;

constexpr std::array<double, kMaxDecimals + 1> kPowersOfTen = [] {
  std::array<double, kMaxDecimals + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

uint64_t zigzag(int64_t value) {
  return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value < 0 ? ~int64_t{0} : int64_t{0});
}
int64_t unzigzag(uint64_t value) { return static_cast<int64_t>((value >> 1) ^ (~(value & 1) + 1)); }

void putVarint(std::string& out, uint64_t value) {
  while (value >= kMore) {
    out.push_back(static_cast<char>(static_cast<uint8_t>(value) | kMore));
    value >>= kVarintBits;
  }
  out.push_back(static_cast<char>(value));
}

Wire wireOf(Kind kind) {
  switch (kind) {
    case Kind::Integer:
      return Wire::Integer;
    case Kind::Boolean:
      return Wire::Boolean;
    case Kind::String:
    case Kind::Binary:
      return Wire::Bytes;
    case Kind::Record:
      return Wire::Record;
  }
  return Wire::Record;
}

uint64_t keyOf(uint32_t tag, Wire wire) { return uint64_t{tag} << kWireBits | static_cast<uint64_t>(wire); }

class Packer {
 public:
  Packer(std::string& out, std::string* error) : out_(out), error_(error) {}

  bool record(const Type& type, const Json& record, int depth) {
    if (depth > kMaxDepth) return fault(type, nullptr, "records nest too deep");
    if (!record.isObject()) return fault(type, nullptr, "expected an object");
    const Json::Object& members = record.members();
    const size_t countAt = out_.size();
    out_.push_back(0);
    uint64_t count = 0;
    for (const Field& field : type.fields) {
      const auto found = members.find(field.name);
      if (found == members.end() || found->second.isNull()) continue;
      if (!value(type, field, found->second, depth)) return false;
      ++count;
    }
    if (count < kMore) {
      out_[countAt] = static_cast<char>(count);
    } else {
      // Rare: only a type of more than 127 present fields needs a longer count.
      std::string longer;
      putVarint(longer, count);
      out_.replace(countAt, 1, longer);
    }
    return true;
  }

 private:
  std::string& out_;
  std::string* error_;

  bool fault(const Type& type, const Field* field, std::string_view problem) {
    if (error_) {
      *error_ = field ? fmt::format("`{}` of `{}`: {}", field->name, type.name, problem)
                      : fmt::format("`{}`: {}", type.name, problem);
    }
    return false;
  }

  bool value(const Type& type, const Field& field, const Json& value, int depth) {
    if (!field.array) {
      putVarint(out_, keyOf(field.tag, wireOf(field.kind)));
      return element(type, field, value, depth);
    }
    putVarint(out_, keyOf(field.tag, Wire::Array));
    if (field.mapKey && value.isObject()) {
      const Json::Object& entries = value.members();
      putVarint(out_, uint64_t{entries.size()} << kWireBits | static_cast<uint64_t>(Wire::Record));
      for (const auto& [key, entry] : entries) {
        if (!element(type, field, entry, depth)) return false;
      }
      return true;
    }
    if (!value.isArray()) return fault(type, &field, "expected an array");
    const Json::Array& elements = value.elements();
    putVarint(out_, uint64_t{elements.size()} << kWireBits | static_cast<uint64_t>(wireOf(field.kind)));
    for (const Json& each : elements) {
      if (!element(type, field, each, depth)) return false;
    }
    return true;
  }

  bool element(const Type& type, const Field& field, const Json& value, int depth) {
    switch (field.kind) {
      case Kind::Integer: {
        // Past 2^53 a whole number goes as it is held: the double below would round it.
        if (const auto exact = value.exactInteger(); exact && !field.decimals) {
          putVarint(out_, zigzag(*exact));
          return true;
        }
        auto number = value.number();
        if (!number) return fault(type, &field, "expected an integer");
        double scaled = *number;
        if (field.decimals) {
          scaled = std::round(scaled * kPowersOfTen[*field.decimals]);
        } else if (std::trunc(scaled) != scaled) {
          return fault(type, &field, "expected a whole number");
        }
        if (!(std::abs(scaled) < kIntegerLimit)) return fault(type, &field, "the integer is beyond 64 bits");
        putVarint(out_, zigzag(static_cast<int64_t>(scaled)));
        return true;
      }
      case Kind::Boolean: {
        auto flag = value.boolean();
        if (!flag) return fault(type, &field, "expected a boolean");
        out_.push_back(*flag ? 1 : 0);
        return true;
      }
      case Kind::String:
      case Kind::Binary: {
        auto bytes = value.stringView();
        if (!bytes) return fault(type, &field, "expected a string");
        putVarint(out_, bytes->size());
        out_.append(*bytes);
        return true;
      }
      case Kind::Record:
        return record(*field.type, value, depth + 1);
    }
    return false;
  }
};

using Gathered = std::vector<Json>;

/// Drops what a record gathered, however its reading ends.
struct Trim {
  Gathered& gathered;
  size_t base;
  ~Trim() { gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(base), gathered.end()); }
};

class Unpacker {
 public:
  Unpacker(std::string_view& in, std::string* error) : in_(in), error_(error) {}

  bool record(const Type& type, Json& result, int depth) {
    if (depth > kMaxDepth) return fault("records nest too deep");
    uint64_t count = 0;
    if (!varint(count)) return false;
    if (count > in_.size() / kSmallestField) return fault("a record counts more fields than there are bytes");
    // The fields come in order of tag. Each waits in the slot of its place by name, so that they then join the object
    // at its end instead of each being compared down the tree.
    const size_t base = gathered_.size();
    const Trim trim{gathered_, base};
    gathered_.resize(base + type.fields.size());
    int64_t lastTag = -1;
    size_t next = 0;
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t key = 0;
      if (!varint(key)) return false;
      const auto wire = static_cast<Wire>(key & kWireMask);
      const uint64_t tag = key >> kWireBits;
      if (tag > kMaxTag) return fault("a tag is out of range");
      if (static_cast<int64_t>(tag) <= lastTag) return fault("fields out of order or repeated");
      lastTag = static_cast<int64_t>(tag);
      // Both the wire and the type have the fields in order of tag, so one walk finds them all.
      while (next < type.fields.size() && type.fields[next].tag < tag) ++next;
      const Field* field = next < type.fields.size() && type.fields[next].tag == tag ? &type.fields[next] : nullptr;
      if (!field) {
        if (!skip(wire, depth)) return false;
        continue;
      }
      if (wire != (field->array ? Wire::Array : wireOf(field->kind))) {
        return fault(fmt::format("`{}` of `{}` has the wrong wire", field->name, type.name));
      }
      if (!(field->kind == Kind::Record ? nested(*field, base, depth)
                                        : value(*field, gathered_[base + field->nameOrder], depth)))
        return false;
    }
    Json::Object members;
    for (const Field* field : type.byName) {
      Json& value = gathered_[base + field->nameOrder];
      if (!value.isNull()) members.emplace_hint(members.end(), field->name, std::move(value));
    }
    result = Json(std::move(members));
    return true;
  }

  bool integers(const Type& type, std::span<IntegerField> wanted) {
    uint64_t count = 0;
    if (!varint(count)) return false;
    if (count > in_.size() / kSmallestField) return fault("a record counts more fields than there are bytes");
    int64_t lastTag = -1;
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t key = 0;
      if (!varint(key)) return false;
      const auto wire = static_cast<Wire>(key & kWireMask);
      const uint64_t tag = key >> kWireBits;
      if (tag > kMaxTag || static_cast<int64_t>(tag) <= lastTag) return fault("fields out of order or repeated");
      lastTag = static_cast<int64_t>(tag);
      const Field* field = type.fieldWithTag(static_cast<uint32_t>(tag));
      if (field && wire != (field->array ? Wire::Array : wireOf(field->kind))) {
        return fault(fmt::format("`{}` of `{}` has the wrong wire", field->name, type.name));
      }
      IntegerField* target = nullptr;
      for (IntegerField& each : wanted) {
        if (each.tag == tag) target = &each;
      }
      if (target && wire == Wire::Integer) {
        uint64_t raw = 0;
        if (!varint(raw)) return false;
        target->value = unzigzag(raw);
      } else if (!skip(wire, 0)) {
        return false;
      }
    }
    return true;
  }

 private:
  std::string_view& in_;
  std::string* error_;
  /// Kept from one message to the next, so that its room is reused.
  static thread_local Gathered gathered_;

  bool fault(std::string_view problem) {
    if (error_) *error_ = std::string(problem);
    return false;
  }

  bool varint(uint64_t& value) {
    value = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
      if (in_.empty()) return fault("the bytes end inside a number");
      const auto byte = static_cast<uint8_t>(in_.front());
      in_.remove_prefix(1);
      const uint64_t group = byte & ~kMore;
      // The tenth byte holds the 64th bit only.
      if (i == kMaxVarintBytes - 1 && group > 1) return fault("a number is beyond 64 bits");
      value |= group << (kVarintBits * i);
      if (!(byte & kMore)) return true;
    }
    return fault("a number is beyond 64 bits");
  }

  bool value(const Field& field, Json& result, int depth) {
    return field.array ? array(field, result, depth) : element(field, result, depth);
  }

  /// Records gather behind the one that holds them and may move its slots, so they are read aside first.
  bool nested(const Field& field, size_t base, int depth) {
    Json result;
    if (!value(field, result, depth)) return false;
    gathered_[base + field.nameOrder] = std::move(result);
    return true;
  }

  bool bytes(std::string_view& result) {
    uint64_t length = 0;
    if (!varint(length)) return false;
    if (length > in_.size()) return fault("a length runs past the bytes");
    result = in_.substr(0, length);
    in_.remove_prefix(length);
    return true;
  }

  bool element(const Field& field, Json& result, int depth) {
    switch (field.kind) {
      case Kind::Integer: {
        uint64_t raw = 0;
        if (!varint(raw)) return false;
        const int64_t value = unzigzag(raw);
        result = field.decimals ? Json(static_cast<double>(value) / kPowersOfTen[*field.decimals]) : Json(value);
        return true;
      }
      case Kind::Boolean: {
        if (in_.empty()) return fault("the bytes end inside a boolean");
        const char flag = in_.front();
        if (flag != 0 && flag != 1) return fault("a boolean is neither 0 nor 1");
        in_.remove_prefix(1);
        result = Json(flag == 1);
        return true;
      }
      case Kind::String:
      case Kind::Binary: {
        std::string_view text;
        if (!bytes(text)) return false;
        result = Json(text);
        return true;
      }
      case Kind::Record:
        return record(*field.type, result, depth + 1);
    }
    return false;
  }

  bool array(const Field& field, Json& result, int depth) {
    uint64_t head = 0;
    if (!varint(head)) return false;
    const uint64_t count = head >> kWireBits;
    if (static_cast<Wire>(head & kWireMask) != wireOf(field.kind)) {
      return fault(fmt::format("the elements of `{}` have the wrong wire", field.name));
    }
    // Every element takes a byte at least, so this bounds what a hostile count can ask for.
    if (count > in_.size()) return fault("an array counts more elements than there are bytes");
    if (field.mapKey) return keyedArray(field, count, result, depth);
    Json::Array elements;
    elements.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
      if (!element(field, elements.emplace_back(), depth)) return false;
    }
    result = Json(std::move(elements));
    return true;
  }

  bool keyedArray(const Field& field, uint64_t count, Json& result, int depth) {
    Json::Object entries;
    for (uint64_t i = 0; i < count; ++i) {
      Json entry;
      if (!element(field, entry, depth)) return false;
      const Json& key = entry[field.mapKey->name];
      std::string name;
      if (auto text = key.string()) {
        name = std::move(*text);
      } else if (auto number = key.integer()) {
        name = std::to_string(*number);
      } else {
        return fault(fmt::format("an element of `{}` lacks its key `{}`", field.name, field.mapKey->name));
      }
      if (!entries.try_emplace(std::move(name), std::move(entry)).second) {
        return fault(fmt::format("two elements of `{}` have one key", field.name));
      }
    }
    result = Json(std::move(entries));
    return true;
  }

  bool skip(Wire wire, int depth) {
    if (depth > kMaxDepth) return fault("records nest too deep");
    switch (wire) {
      case Wire::Integer: {
        uint64_t ignored = 0;
        return varint(ignored);
      }
      case Wire::Boolean:
        if (in_.empty()) return fault("the bytes end inside a boolean");
        in_.remove_prefix(1);
        return true;
      case Wire::Bytes: {
        std::string_view ignored;
        return bytes(ignored);
      }
      case Wire::Record: {
        uint64_t count = 0;
        if (!varint(count)) return false;
        if (count > in_.size() / kSmallestField) return fault("a record counts more fields than there are bytes");
        for (uint64_t i = 0; i < count; ++i) {
          uint64_t key = 0;
          if (!varint(key) || !skip(static_cast<Wire>(key & kWireMask), depth + 1)) return false;
        }
        return true;
      }
      case Wire::Array: {
        uint64_t head = 0;
        if (!varint(head)) return false;
        const auto inner = static_cast<Wire>(head & kWireMask);
        if (inner == Wire::Array) return fault("an array of arrays");
        const uint64_t count = head >> kWireBits;
        if (count > in_.size()) return fault("an array counts more elements than there are bytes");
        for (uint64_t i = 0; i < count; ++i) {
          if (!skip(inner, depth + 1)) return false;
        }
        return true;
      }
    }
    return fault("an unknown wire");
  }
};

thread_local Gathered Unpacker::gathered_;

}  // namespace

bool pack(const Type& type, const Json& record, std::string& out, std::string* error) {
  return Packer(out, error).record(type, record, 0);
}

std::optional<Json> unpack(const Type& type, std::string_view& in, std::string* error) {
  Json result;
  if (!Unpacker(in, error).record(type, result, 0)) return std::nullopt;
  return result;
}

std::optional<Json> unpackWhole(const Type& type, std::string_view bytes, std::string* error) {
  auto record = unpack(type, bytes, error);
  if (record && !bytes.empty()) {
    if (error) *error = "bytes after the record";
    return std::nullopt;
  }
  return record;
}

void packIntegers(std::span<const IntegerField> fields, std::string& out) {
  uint64_t count = 0;
  for (const IntegerField& field : fields) count += field.value.has_value();
  putVarint(out, count);
  for (const IntegerField& field : fields) {
    if (!field.value) continue;
    putVarint(out, keyOf(field.tag, Wire::Integer));
    putVarint(out, zigzag(*field.value));
  }
}

bool unpackIntegers(const Type& type, std::string_view& in, std::span<IntegerField> fields, std::string* error) {
  return Unpacker(in, error).integers(type, fields);
}

}  // namespace lumora::schema
