/*
 * Turns a requested icon name back into an item id and answers with that item's packaged picture.
 * The constructor cuts each name format around its id placeholder; a request is then matched
 * against those halves, and the number between them names the file.
 */
#include "devserver/ItemPictures.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/configs/ItemIcons.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Settings.h"

namespace lumora::devserver {
namespace {

/// Drawn by the build from art, one a item id.
constexpr std::string_view kPictureFolder = "standin/items";

std::optional<int64_t> numberOf(std::string_view digits) {
  int64_t id = 0;
  // from_chars alone would accept a minus sign. Leading zeros pass, so "007" gives 7, while a
  // number too large for int64_t is refused below.
  const bool allDigits = std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); });
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (digits.empty() || !allDigits || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

}  // namespace

ItemPictures::ItemPictures(const Settings& settings) {
  for (const std::string_view key : kItemIconFormatSettings) {
    const std::string format = settings.text(key);
    const size_t at = format.find(kItemIdPlaceholder);
    if (at == std::string::npos) continue;
    formats_.push_back({format.substr(0, at), format.substr(at + kItemIdPlaceholder.size())});
  }
}

std::optional<int64_t> ItemPictures::itemOf(std::string_view name) const {
  for (const Format& format : formats_) {
    // Leaves at least one character for the id and keeps the halves from overlapping: with "ab"
    // and "bc", the name "abc" matches both ends but is too short.
    if (name.size() <= format.before.size() + format.after.size()) continue;
    if (!name.starts_with(format.before) || !name.ends_with(format.after)) continue;
    const std::string_view id =
        name.substr(format.before.size(), name.size() - format.before.size() - format.after.size());
    // A middle that is no number does not end the search, as a later format may still fit.
    if (const auto number = numberOf(id)) return number;
  }
  return std::nullopt;
}

HttpExchange::Response ItemPictures::answer(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (!path.starts_with(kItemIconFolder)) return {.status = HttpExchange::kNotFound};
  const auto id = itemOf(path.substr(kItemIconFolder.size()));
  if (!id) return {.status = HttpExchange::kNotFound};
  for (const auto& root : packagedResourceDirectories()) {
    if (auto bytes = readFile(root / kPictureFolder / (std::to_string(*id) + ".png")))
      return {std::move(*bytes), "image/png"};
  }
  return {.status = HttpExchange::kNotFound};
}

}  // namespace lumora::devserver
