// The name of a stored value together with its type and its default.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace lumora {

/// Declared by whoever owns the value. T is anything with a JSON form (base/JsonFields.h).
///
///     inline constexpr Key<bool> kSoundState{"soundState", true};
///
/// Numbers, ids and texts may name a default; lists, maps and records default to empty. The name is only viewed: one
/// made at run time must outlive the call that the key is passed to.
template <class T>
struct Key {
  struct Empty {};
  using Default = std::conditional_t<std::is_scalar_v<T>, T,
                                     std::conditional_t<std::is_same_v<T, std::string>, std::string_view, Empty>>;

  std::string_view name;
  Default fallback{};

  T defaultValue() const {
    if constexpr (std::is_same_v<Default, Empty>) {
      return T{};
    } else {
      return T(fallback);
    }
  }
};

}  // namespace lumora
