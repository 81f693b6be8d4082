// A picture that can be pressed, with an optional caption.
#pragma once

#include <string>

#include "engine/widget/Widget.h"

namespace lumora {

class Label;
class Sprite;

/// Anchored at its centre and as large as its picture, which stretches with it. Without a picture it is an invisible
/// touch area. Neither picture nor caption is a child, so a button can be emptied and refilled.
class Button : public Widget {
 public:
  struct Images {
    std::string normal;
    /// Empty: the normal picture.
    std::string pressed;
    /// Empty: the normal picture in grey.
    std::string disabled;
  };

  explicit Button(Images images = {});
  ~Button() override;

  /// Keeps the button's size, if it has one.
  void setImages(Images images);
  const Images& images() const { return images_; }
  /// The picture that the button draws in its present state; empty without one.
  std::string_view shownPicture() const;
  /// The caption, made on first use. Its position is an offset from the button's centre.
  Label& title();
  std::optional<std::string> plainText() const override;

  /// Off: the disabled look, whether or not the button takes touches.
  void setBright(bool bright);
  /// Greys the button's own picture; what was added to the button keeps its colours.
  void setGray(bool gray) override;
  bool isGray() const override { return grayPicture_; }

 protected:
  void init() override;
  void onStateChanged() override;
  void onContentSizeChanged() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Images images_;
  std::unique_ptr<Sprite> picture_;
  std::unique_ptr<Label> title_;
  bool bright_ = true;
  bool grayPicture_ = false;
};

}  // namespace lumora
