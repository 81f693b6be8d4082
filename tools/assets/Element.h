// An XML tree held by value, so that art sources are easy to copy, rewrite and print.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::assets {

/// A fault in a source. Whoever knows the file puts its name in front.
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs `work`; an error that escapes gets `place` in front of its message.
template <class Work>
auto within(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw ArtError(place + ": " + error.what());
  }
}

using Attributes = std::map<std::string, std::string>;

struct Element {
  std::string tag;  ///< Empty for a piece of text.
  Attributes attributes = {};
  std::vector<Element> children = {};
  std::string text = {};

  static Element parse(std::string_view xml);
  static Element load(const std::filesystem::path& file);

  bool has(const std::string& name) const { return attributes.contains(name); }
  std::string get(const std::string& name, const std::string& fallback = {}) const;
  /// Removes the attribute and returns its value.
  std::string take(const std::string& name, const std::string& fallback = {});
  /// The attribute's numbers; an error unless there are exactly `count`.
  std::vector<double> numbers(const std::string& name, size_t count, const std::string& fallback = {}) const;
  std::string xml() const;
};

/// The trimmed, non-empty pieces of `text` between separators.
std::vector<std::string> splitList(std::string_view text, char separator);
/// Numbers parted by blanks; an error unless there are `least` to `most` of them.
std::vector<double> parseNumbers(std::string_view text, size_t least, size_t most);

}  // namespace lumora::assets
