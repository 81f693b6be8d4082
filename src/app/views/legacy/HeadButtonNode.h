// A square head-portrait button of the card game's tables: the player's picture by its address, which a subclass may
// clip to a mask and put in a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/button/ZyButton.h"

namespace lumora {

class NetImage;

inline constexpr std::string_view kDefaultHeadFemale = "image/icon_default/icon_default_head_0.jpg";
inline constexpr std::string_view kDefaultHeadMale = "image/icon_default/icon_default_head_1.jpg";

class HeadButtonNode : public ZyButton {
 public:
  enum Sex { kFemale = 0, kMale = 1 };

  /// Chooses the default picture.
  void setSex(int sex);
  /// Sets the default picture, when one is given, and loads the address.
  void setIconUrl(std::string url, std::optional<std::string> defaultPicture = std::nullopt);
  NetImage* getIcon() const { return icon_.get(); }

 protected:
  void init() override;

  virtual Size getHeadSize() const { return {100, 100}; }
  /// The picture's stencil; none leaves it square.
  virtual std::unique_ptr<Node> getMarkSprite() { return nullptr; }
  /// Drawn over the clipped picture.
  virtual std::unique_ptr<Node> getClippingDecorateNode() { return nullptr; }
  /// Drawn over everything.
  virtual std::unique_ptr<Node> getFrameSprite() { return nullptr; }

 private:
  Weak<NetImage> icon_;
};

}  // namespace lumora
