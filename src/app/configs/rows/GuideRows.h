// Tutorial steps, help pages and tips.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/Table.h"

namespace lumora {

/// Texts are rich text and may hold #placeholders#.
struct GuideRow {
  int id = 0;
  int guideLine = 0;
  std::optional<std::string> content;
  std::optional<std::string> content2;
  std::optional<std::string> content3;
  std::optional<std::string> content4;
  std::optional<std::string> content5;
  std::optional<std::string> bak;  ///< A note for designers.
  float frameWidth = 420;
  std::vector<int> indexs;  ///< Positions, from 1, of the GuidePetRows shown as cards beside a fight dialogue.

  /// Variant 1 is `content`, which also stands in for one that is missing.
  const std::optional<std::string>& variant(int number) const {
    const std::array texts{&content, &content2, &content3, &content4, &content5};
    const bool exists = number >= 1 && number <= std::ssize(texts) && texts[number - 1]->has_value();
    return exists ? *texts[number - 1] : content;
  }

  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"frameWidth", "indexs"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("guideLine", self.guideLine);
    field("content", self.content);
    field("content2", self.content2);
    field("content3", self.content3);
    field("content4", self.content4);
    field("content5", self.content5);
    field("bak", self.bak);
    field("frameWidth", self.frameWidth);
    field("indexs", self.indexs);
  }
};

struct RuleRow {
  int id = 0;
  std::string name;
  std::string content;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("content", self.content);
  }
};

struct TipsRow {
  int id = 0;
  std::string category;
  std::optional<std::string> scene;
  std::string tips;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("category", self.category);
    field("scene", self.scene);
    field("tips", self.tips);
  }
};

}  // namespace lumora
