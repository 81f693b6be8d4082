// The packed form of a record: the bytes in which a record of a schema type travels.
//
// In memory a record is a Json object whose members are named as the type's fields; a field that is missing or null
// is absent. Arrays are Json arrays; a keyed array (`*Item(id)`) is a Json object from each element's key, as text,
// to the element. Integers are exact to 2^53 in a Json number; on the wire they are any 64-bit signed value.
//
// Byte layout. A varint is an unsigned LEB128 number: seven bits a byte, lowest group first, the top bit set on every
// byte but the last, at most ten bytes and 64 bits. A signed integer is zigzag-coded first (0, -1, 1, -2 ... become
// 0, 1, 2, 3 ...), so that small negative numbers stay short.
//
//     record   count:varint, then `count` times  key:varint value
//     key      tag << 3 | wire
//     wire 0   integer   a zigzag varint; an integer with a decimal scale s carries round(value * 10^s)
//     wire 1   boolean   one byte, 0 or 1
//     wire 2   bytes     length:varint, then that many bytes (strings, as UTF-8, and binaries)
//     wire 3   record    a nested record, as above
//     wire 4   array     head:varint = count << 3 | the elements' wire, then `count` bare values of that wire
//
// The fields of a record stand in ascending order of tag, each at most once, and only the present ones are counted.
// A reader refuses fields out of order, a known tag of the wrong wire, a cut value, a length or count larger than the
// bytes that remain (checked before anything is sized by it) and nesting deeper than kMaxDepth. It steps over a tag
// that its type lacks, so that a newer peer may add fields.
//
// A message, as the connection's frames carry it, is two records back to back: its header, then its body.
//
// Packing appends to a buffer that the caller owns and reuses: it allocates nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/schema/Schema.h"

namespace lumora::schema {

/// How deep records may nest, on the wire or in a record to pack.
inline constexpr int kMaxDepth = 64;

enum class Wire : uint8_t { Integer = 0, Boolean = 1, Bytes = 2, Record = 3, Array = 4 };

/// Appends the packed form of `record` to `out`. False when a value does not fit its field, and `error` says which;
/// `out` then holds a part that the caller must drop. Members that the type lacks are left out.
bool pack(const Type& type, const Json& record, std::string& out, std::string* error = nullptr);

/// Reads one record from the front of `in` and moves `in` past it. Nothing for bytes that are no such record.
std::optional<Json> unpack(const Type& type, std::string_view& in, std::string* error = nullptr);

/// The whole of `bytes` as one record: bytes left over are a fault.
std::optional<Json> unpackWhole(const Type& type, std::string_view bytes, std::string* error = nullptr);

/// One integer field of a record read or written without a Json: the message header on every message's way.
struct IntegerField {
  uint32_t tag = 0;
  std::optional<int64_t> value;
};

/// Appends a record of the given integer fields, which must be in ascending order of tag; absent ones are left out.
void packIntegers(std::span<const IntegerField> fields, std::string& out);

/// Reads one record from the front of `in`, filling in the integer fields of the given tags and stepping over the
/// rest. The type checks the wire of each field it knows.
bool unpackIntegers(const Type& type, std::string_view& in, std::span<IntegerField> fields,
                    std::string* error = nullptr);

}  // namespace lumora::schema
