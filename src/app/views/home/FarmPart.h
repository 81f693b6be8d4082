// The base of the collaborators that HomeMainLayer is made of.
#pragma once

#include "app/uikit/NodeEx.h"

namespace lumora {

class AdManager;
class GuideManager;
class HomeMainLayer;
class PetManager;

/// A part reaches the others through `farm_`, but not yet in its constructor. Its timers and listeners are tied to the
/// layer, so that they end when the farm starts to leave.
class FarmPart : public Owner {
 public:
  explicit FarmPart(HomeMainLayer& farm) : farm_(farm) {}

 protected:
  /// A node of the farm's layout.
  template <class T = Node>
  T& node(std::string_view name) const {
    return view<T>(layout(), name);
  }

  static PetManager& pets();
  static AdManager& ads();
  static GuideManager& guide();
  static int topLevel();
  static bool isMainlineFinished();

  HomeMainLayer& farm_;

 private:
  const Node& layout() const;
};

}  // namespace lumora
