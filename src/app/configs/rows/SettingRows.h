// The tabbed settings screen and its rules page: tabs, questions and answers, rule files and their text styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/Table.h"

namespace lumora {

/// A tab of the settings screen; `seq` is carried, the file's order is the order shown.
struct SettingTabRow {
  int64_t tid = 0;
  int64_t seq = 0;
  std::optional<std::string> name;

  auto key() const { return tid; }
  static constexpr std::string_view kMayBeAbsent[] = {"seq"};
  static void fields(auto& self, auto&& field) {
    field("tid", self.tid);
    field("seq", self.seq);
    field("name", self.name);
  }
};

struct QaaRow {
  std::optional<int64_t> no;
  std::string question;
  std::string answer;

  auto key() const { return question; }
  static void fields(auto& self, auto&& field) {
    field("no", self.no);
    field("question", self.question);
    field("answer", self.answer);
  }
};

/// A sub-tab of the rules page, its title and its text file under "txt/".
struct GameRuleTabRow {
  int64_t tid = 0;
  std::optional<std::string> name;
  std::optional<std::string> config;

  auto key() const { return tid; }
  static void fields(auto& self, auto&& field) {
    field("tid", self.tid);
    field("name", self.name);
    field("config", self.config);
  }
};

/// The style of the lines of a rule file that carry the tag "<contents>"; "text" is that of untagged lines.
struct GameRuleFormatRow {
  std::string contents;
  std::optional<int> size;
  std::optional<std::string> color;
  bool bold = false;

  auto key() const { return contents; }
  static constexpr std::string_view kMayBeAbsent[] = {"bold"};
  static void fields(auto& self, auto&& field) {
    field("contents", self.contents);
    field("size", self.size);
    field("color", self.color);
    field("bold", self.bold);
  }
};

}  // namespace lumora
