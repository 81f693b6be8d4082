// Finds a record in a short list by one of its fields.
#pragma once

#include <algorithm>
#include <memory>

namespace lumora {

/// The first record whose `field` has that value, or null.
auto* findBy(auto& list, auto field, const auto& value) {
  const auto found = std::ranges::find(list, value, field);
  return found != list.end() ? std::to_address(found) : nullptr;
}

/// The same, but a new record with that value is appended when there is none.
auto& findOrAdd(auto& list, auto field, const auto& value) {
  if (auto* found = findBy(list, field, value)) return *found;
  auto& added = list.emplace_back();
  added.*field = value;
  return added;
}

}  // namespace lumora
