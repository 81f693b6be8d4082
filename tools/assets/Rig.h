// Cuts a drawing into bones and the pictures that hang on them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/Sheet.h"

namespace lumora::assets {

struct Bone {
  std::string name;
  int parent = -1;
  double x = 0;  ///< The pivot, in the drawing's coordinates.
  double y = 0;
  bool hidden = false;
  bool additive = false;
};

class Rig {
 public:
  /// `drawing` is expanded and has `size` and `origin`.
  Rig(const Element& drawing, const Library& library, const std::string& source);

  const std::vector<Bone>& bones() const { return bones_; }
  /// One frame for each run of drawing on one bone, back to front.
  const std::vector<Frame>& frames() const { return frames_; }
  /// The "bones" and "slots" of the built rig; `placeSlots` completes them.
  nlohmann::json skeleton() const;

 private:
  struct Slot {
    int bone = 0;
    std::vector<Element> content;
  };

  void cut(const Element& element, int bone, std::vector<Element> wrappers);

  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Frame> frames_;
};

/// In a rig merged with its packed sheet, shrinks each frame to what is drawn on it and moves its slot to match.
void placeSlots(nlohmann::json& rig);

/// Removes the bones that the set-up pose hides, for a still picture.
void removeHiddenBones(Element& drawing);

}  // namespace lumora::assets
