// The standard message boxes and the toasts. Their texts may hold #placeholders#.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/configs/AlertId.h"
#include "app/configs/Table.h"
#include "app/configs/ToastId.h"

namespace lumora {

enum class AlertAlignment { kCenter, kLeft, kRight };

struct AlertRow {
  AlertId id{};
  std::string name;                  ///< A label for designers.
  std::string msg = "您有一条消息";  ///< Rich text.
  AlertAlignment alignment = AlertAlignment::kCenter;
  bool enableBack = false;     ///< The back key closes it.
  bool enableOutside = false;  ///< A touch outside closes it.
  bool needCloseBtn = false;
  std::string leftBtnIcon;  ///< The frame of the button's title; empty for no button.
  std::string rightBtnIcon;
  std::optional<int> rightBtnType;
  std::optional<std::string> titleImg;
  std::optional<std::string> addInfo;  ///< What a share alert copies to the clipboard.

  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"msg",          "alignment",   "enableBack",  "enableOutside",
                                                      "needCloseBtn", "leftBtnIcon", "rightBtnIcon"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("msg", self.msg);
    field("alignment", self.alignment);
    field("enableBack", self.enableBack);
    field("enableOutside", self.enableOutside);
    field("needCloseBtn", self.needCloseBtn);
    field("leftBtnIcon", self.leftBtnIcon);
    field("rightBtnIcon", self.rightBtnIcon);
    field("rightBtnType", self.rightBtnType);
    field("titleImg", self.titleImg);
    field("addInfo", self.addInfo);
  }
};

struct ToastRow {
  ToastId id{};
  std::string idDefine;   ///< The name of the id, as a note.
  std::string condition;  ///< Who shows it, as a note.
  std::string content;
  double showTime = 3;  ///< Seconds before it fades.

  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"showTime"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("idDefine", self.idDefine);
    field("condition", self.condition);
    field("content", self.content);
    field("showTime", self.showTime);
  }
};

}  // namespace lumora
