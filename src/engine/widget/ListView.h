// A scroll view that lines up a few ready-made items. For many rows, use a TableView.
#pragma once

#include "engine/widget/ScrollView.h"

namespace lumora {

/// Items run from the top, or from the left, and are centred across.
class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  void setItemSpacing(float spacing) { spacing_ = spacing; }

  template <class T>
  T* pushBackItem(std::unique_ptr<T> item) {
    T* added = container().addChild(std::move(item));
    arrangeItems();
    return added;
  }
  void removeAllItems();
  /// Call it after an item has changed its size or has been removed.
  void arrangeItems();

 private:
  float spacing_ = 0;
};

}  // namespace lumora
