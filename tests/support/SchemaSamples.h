// Sample records made from a schema's own types: every field set, each value told apart by its type and tag, so
// that a field packed under the wrong tag or read as the wrong kind shows in a comparison.
#pragma once

#include <string>

#include <fmt/format.h>

#include "base/Json.h"
#include "base/schema/Schema.h"

namespace lumora::schema {

/// Deep enough for every type of the game's texts; a type that holds itself stops there.
inline constexpr int kSampleDepth = 6;

inline Json sampleValue(const Type& owner, const Field& field, int depth, int index);

/// A record of `type` with every field that the depth allows.
inline Json sampleRecord(const Type& type, int depth = 0, int index = 0) {
  Json::Object members;
  for (const Field& field : type.fields) {
    if (field.kind == Kind::Record && depth >= kSampleDepth) continue;
    if (!field.array) {
      members.emplace(field.name, sampleValue(type, field, depth, index));
      continue;
    }
    Json::Array elements;
    for (int i = 0; i < 2; ++i) elements.push_back(sampleValue(type, field, depth, index * 2 + i));
    if (!field.mapKey) {
      members.emplace(field.name, std::move(elements));
      continue;
    }
    Json::Object keyed;
    for (Json& element : elements) {
      const Json& key = element[field.mapKey->name];
      keyed.emplace(key.isString() ? *key.string() : std::to_string(*key.integer()), std::move(element));
    }
    members.emplace(field.name, std::move(keyed));
  }
  return members;
}

inline Json sampleValue(const Type& owner, const Field& field, int depth, int index) {
  const int64_t seed = static_cast<int64_t>(field.tag) * 1'000'003 + index * 7 + depth;
  switch (field.kind) {
    case Kind::Integer:
      if (field.decimals) return static_cast<double>(seed) + 0.5;
      return (seed % 2 ? -1 : 1) * (seed * 65'537 + 3);
    case Kind::Boolean:
      return (seed % 2) == 1;
    case Kind::String:
      return fmt::format("{}.{} 猫 {}", owner.name, field.name, index);
    case Kind::Binary:
      return std::string("\0\xFF", 2) + std::to_string(seed);
    case Kind::Record:
      return sampleRecord(*field.type, depth + 1, index);
  }
  return nullptr;
}

}  // namespace lumora::schema
