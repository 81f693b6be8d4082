// The looks of text buttons.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/configs/ButtonId.h"
#include "app/configs/Table.h"
#include "base/Color.h"

namespace lumora {

/// Images are nine-patches; "#" marks a frame of a sheet. What a state leaves out is as in the normal state.
struct ButtonRow {
  ButtonId id{};
  std::string name;
  float height = 0;
  float minWidth = 0;
  float minPaddingX = 0;
  float onScale = 1;
  std::string normalImage;
  // The optional keeps "left out" apart from a value that happens to equal the normal one. The
  // same holds for the other optional fields.
  std::optional<std::string> onImage;
  std::optional<std::string> disImage;
  std::optional<std::string> selectedImage;
  Color normalImageColor = kWhite;
  std::optional<Color> onImageColor;
  std::optional<Color> disImageColor;
  std::optional<Color> selectedImageColor;
  float normalFontSize = 30;
  std::optional<float> onFontSize;
  std::optional<float> disFontSize;
  std::optional<float> selectedFontSize;
  Color normalFontColor = kWhite;
  std::optional<Color> onFontColor;
  std::optional<Color> disFontColor;
  std::optional<Color> selectedFontColor;
  // Unlike the other normal looks, this one is optional and has no default colour, so the state
  // that the others fall back on may itself have no shadow.
  std::optional<Color> normalShadow;
  std::optional<Color> onShadow;
  std::optional<Color> disShadow;
  std::optional<Color> selectedShadow;

  auto key() const { return id; }
  // Names the fields that are not optional yet have a usable default above; only id is neither
  // listed here nor optional. The spelling must match the names given in fields().
  static constexpr std::string_view kMayBeAbsent[] = {
      "name",        "height",           "minWidth",       "minPaddingX",    "onScale",
      "normalImage", "normalImageColor", "normalFontSize", "normalFontColor"};
  // Hands each member to `field` with its name, so one list serves any visitor. `self` is deduced,
  // so a const row can be read and a mutable one filled. A member added to the struct stays unseen
  // by visitors until it is added here too.
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("height", self.height);
    field("minWidth", self.minWidth);
    field("minPaddingX", self.minPaddingX);
    field("onScale", self.onScale);
    field("normalImage", self.normalImage);
    field("onImage", self.onImage);
    field("disImage", self.disImage);
    field("selectedImage", self.selectedImage);
    field("normalImageColor", self.normalImageColor);
    field("onImageColor", self.onImageColor);
    field("disImageColor", self.disImageColor);
    field("selectedImageColor", self.selectedImageColor);
    field("normalFontSize", self.normalFontSize);
    field("onFontSize", self.onFontSize);
    field("disFontSize", self.disFontSize);
    field("selectedFontSize", self.selectedFontSize);
    field("normalFontColor", self.normalFontColor);
    field("onFontColor", self.onFontColor);
    field("disFontColor", self.disFontColor);
    field("selectedFontColor", self.selectedFontColor);
    field("normalShadow", self.normalShadow);
    field("onShadow", self.onShadow);
    field("disShadow", self.disShadow);
    field("selectedShadow", self.selectedShadow);
  }
};

}  // namespace lumora
