/*
 * Splits a drawing into a bone tree and slots, each slot a run of drawing on one bone. `cut` walks
 * the tree and fills both lists, then the constructor makes one frame per slot, with the same
 * index and the size of the whole drawing. `skeleton` describes them relative to the bones, with y
 * upwards; once the frames are packed and trimmed, `placeSlots` corrects the slots.
 */
#include "assets/Rig.h"

#include <algorithm>
#include <cmath>

#include "assets/Library.h"

namespace lumora::assets {
namespace {

bool holdsBone(const Element& element) {
  return element.has("bone") || std::ranges::any_of(element.children, holdsBone);
}

double rounded(double points) { return std::round(points * 100) / 100; }

}  // namespace

Rig::Rig(const Element& drawing, const Library& library, const std::string& source) {
  const auto size = drawing.numbers("size", 2);
  const auto origin = drawing.numbers("origin", 2);
  // Bone 0 has to exist before cutting starts, since `cut` looks up the bone it is given.
  bones_.push_back({"root", -1, origin[0], origin[1]});
  for (const Element& child : drawing.children) cut(child, 0, {});
  for (const Slot& slot : slots_) {
    frames_.push_back(
        {std::to_string(frames_.size()), source, library.document(slot.content, size[0], size[1]), size[0], size[1]});
  }
}

// `wrappers` are the groups round `element`, without their children: every piece needs their transforms and styles.
void Rig::cut(const Element& element, int bone, std::vector<Element> wrappers) {
  if (!holdsBone(element)) {
    Element piece = element;
    // Innermost group first: with wrappers A and B, a piece p becomes A(B(p)). This uses up
    // `wrappers`, which is why each call gets a copy.
    for (auto wrapper = wrappers.rbegin(); wrapper != wrappers.rend(); ++wrapper) {
      wrapper->children.push_back(std::move(piece));
      piece = std::move(*wrapper);
    }
    // Returning to an earlier bone opens a new slot, which keeps the drawing order: body, arm,
    // body makes three slots.
    if (slots_.empty() || slots_.back().bone != bone) slots_.push_back({bone, {}});
    slots_.back().content.push_back(std::move(piece));
    return;
  }
  if (element.tag != "g" || element.has("clip-path")) throw ArtError("only a plain <g> can be or hold a bone");
  if (element.has("bone")) {
    const auto pivot = element.numbers("pivot", 2);
    // Additive blending passes down to child bones; `hidden` marks just this one. Parents always
    // get a lower index than their children.
    bones_.push_back({element.get("bone"), bone, pivot[0], pivot[1], element.get("hidden") == "true",
                      element.get("blend") == "add" || bones_[static_cast<size_t>(bone)].additive});
    bone = static_cast<int>(bones_.size()) - 1;
  }
  wrappers.push_back({element.tag, element.attributes});
  for (const Element& child : element.children) cut(child, bone, wrappers);
}

nlohmann::json Rig::skeleton() const {
  nlohmann::json rig{{"bones", nlohmann::json::array()}, {"slots", nlohmann::json::array()}};
  for (const Bone& bone : bones_) {
    // The root is measured against itself and lands on 0, 0. A pivot at (70, 30) under a parent at
    // (50, 80) gives x 20 and y 50.
    const Bone& parent = bone.parent < 0 ? bone : bones_[static_cast<size_t>(bone.parent)];
    rig["bones"].push_back({{"name", bone.name},
                            {"parent", bone.parent},
                            {"x", rounded(bone.x - parent.x)},
                            {"y", rounded(parent.y - bone.y)},
                            {"opacity", bone.hidden ? 0 : 1}});
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    // For now the slot marks the drawing's top left corner.
    const Bone& bone = bones_[static_cast<size_t>(slots_[i].bone)];
    nlohmann::json slot{{"bone", slots_[i].bone}, {"frame", frames_[i].name}, {"x", -bone.x}, {"y", bone.y}};
    if (bone.additive) slot["additive"] = true;
    rig["slots"].push_back(std::move(slot));
  }
  return rig;
}

// Moves each slot from the drawing's corner to the middle of what is left of its frame, so it may
// run just once. At scale 2, a slot at (-70, 30) with offset (40, 20) and a rect of 60 × 40 pixels
// moves to (-35, 10), and the frame's size becomes 30 × 20.
void placeSlots(nlohmann::json& rig) {
  const double scale = rig["scale"];
  for (nlohmann::json& slot : rig["slots"]) {
    nlohmann::json& frame = rig["frames"][slot["frame"].get<std::string>()];
    const std::vector<double> rect = frame["rect"], offset = frame["offset"];
    slot["x"] = rounded(slot["x"].get<double>() + (offset[0] + rect[2] / 2) / scale);
    slot["y"] = rounded(slot["y"].get<double>() - (offset[1] + rect[3] / 2) / scale);
    frame["offset"] = {0, 0};
    frame["size"] = {rounded(rect[2] / scale), rounded(rect[3] / scale)};
  }
}

// Removes whole subtrees; `drawing` itself is not tested.
void removeHiddenBones(Element& drawing) {
  std::erase_if(drawing.children, [](const Element& child) { return child.get("hidden") == "true"; });
  for (Element& child : drawing.children) removeHiddenBones(child);
}

}  // namespace lumora::assets
