// Pages side by side that are turned by a swipe. Three views take turns to show any number of them.
#pragma once

#include <array>
#include <optional>

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Pages count from 1. The current one lies at the node's origin; the parent is to clip its neighbours away.
class MYPageView : public NodeBase {
 public:
  struct Source {
    int pageCount = 0;
    /// There is no page beyond either end.
    std::function<void(Node& view, std::optional<int> page)> resetData;
  };
  using PageMaker = std::function<std::unique_ptr<Node>(Size size)>;

  explicit MYPageView(PageMaker makePage, Size pageSize = {800, 600})
      : makePage_(std::move(makePage)), pageSize_(pageSize) {}

  void setDataSource(Source source) { source_ = std::move(source); }
  const Source& getDataSource() const { return source_; }
  void setDefaultIndex(int page) { curIndex_ = page; }
  int getCurPageIndex() const { return curIndex_; }
  /// Called by reloadView(), and at the start of each step.
  void setScrollEvent(std::function<void(MYPageView&)> callback) { scrollEvent_ = std::move(callback); }
  void reloadView();

  /// Both are ignored while a step is under way.
  void scrollToPrepPage() { step(-1); }
  void scrollToNextPage() { step(1); }
  /// Undoes a drag.
  void returnBack();
  bool isScrolling() const { return scrolling_; }

 protected:
  void init() override;

 private:
  enum class Drag { kPressed, kMoving, kEnded };

  bool hasPage(int page) const { return page >= 1 && page <= source_.pageCount; }
  /// A side is -1 for the left view, 0 for the current one and 1 for the right one.
  Node& viewAt(int side) const {
    const int index = side + 1;
    return *views_[static_cast<size_t>(index)];
  }
  Vec2 restPosition(int side) const { return {static_cast<float>(side) * pageSize_.width, 0}; }
  void fill(int side);
  void step(int direction);
  void finishStep(int direction);
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void endDrag(const Touch& touch);

  PageMaker makePage_;
  Size pageSize_;
  Source source_;
  std::function<void(MYPageView&)> scrollEvent_;
  /// From left to right.
  std::array<Weak<Node>, 3> views_;
  int curIndex_ = 0;
  Drag drag_ = Drag::kEnded;
  bool scrolling_ = false;
};

}  // namespace lumora
