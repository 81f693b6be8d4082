// A developer's overlay with the state of the hot update.
#pragma once

#include "engine/scene/Node.h"

namespace lumora {
class Label;
}  // namespace lumora

namespace lumora::launch {

class RegengDebugInfoLayer : public Node {
 private:
  void init() override;
  void update(double dt) override;

  Node* backdrop_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace lumora::launch
