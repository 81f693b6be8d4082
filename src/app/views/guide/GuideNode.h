// A plain box with a guide's text and a five-second countdown. No guide uses it at present.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

struct GuideRow;

/// Anchored at its centre.
class GuideNode : public NodeBase {
 public:
  void setGuideData(const GuideRow& row);
  /// An id without a row changes nothing.
  void setGuideId(int guideId);
};

}  // namespace lumora
