// A sheet that rises from the bottom edge for choosing where one lives: a province, then one of its cities. It keeps
// the choice and tells its target when the player is done with it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Label;
class ZyButton;

/// The owner of the sheet. It decides what done means; the sheet only reports.
class AreaSelectDelegate {
 public:
  virtual void closeOnClicked(Node& sender) = 0;

 protected:
  ~AreaSelectDelegate() = default;
};

class AreaSelectNode : public NodeBase, public HasTarget<AreaSelectDelegate> {
 public:
  static constexpr size_t kProvinces = 4;
  static constexpr size_t kCities = 4;
  struct Province {
    std::string_view name;
    std::array<std::string_view, kCities> cities;
  };
  static const std::array<Province, kProvinces>& areas();

  /// From 0, in the order of areas(); a new province starts at its first city.
  void selectProvince(size_t province);
  void selectCity(size_t city);
  size_t getProvince() const { return province_; }
  size_t getCity() const { return city_; }
  /// "广东省 广州市".
  std::string getAreaText() const;

 protected:
  void init() override;

 private:
  void refresh();
  void reportDone();

  size_t province_ = 0;
  size_t city_ = 0;
  Weak<Node> provinces_;
  Weak<Node> cities_;
  Weak<Label> choice_;
};

}  // namespace lumora
