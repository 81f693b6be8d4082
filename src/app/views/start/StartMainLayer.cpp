/*
 * Runs the opening cartoon as a chain of callbacks: entering starts clip 1, each finished part
 * leads to the next part, and each finished clip to the next clip, until the last one opens the
 * tutorial fight. The clip number counts from 1 and is the key to the node and skip maps as well
 * as the number reported to the guide statistics. curSpineIndex_ tells the buttons which clip is
 * running.
 */
#include "app/views/start/StartMainLayer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/AudioManager.h"
#include "app/views/public/FightParams.h"
#include "engine/anim/Skeleton.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

struct CartoonClip {
  const char* rig;
  /// Between the parts of the clip's voice.
  std::vector<double> voiceGaps;
};

const std::array<CartoonClip, StartMainLayer::kClipCount> kClips{{
    {"spine_kaichangdonghua", {4, 3.6, 3.6, 4.2}},
    {"spine_kaichangdonghua2", {4.8, 4.8, 4.5, 3}},
    {"spine_kaichangdonghua3", {4.8, 2.8, 3}},
}};

/// Each clip plays these once, one after the other.
constexpr std::array<std::string_view, 2> kParts{"idle1", "idle2"};

}  // namespace

void StartMainLayer::init() {
  Node& layout = *addChild(getCcsViewByName("ccs/app/pet/layer_start_scene"));
  nodeSpine_ = &view(layout, "nodeSpine");
  btnSkip_ = setClickHandler(layout, "btnSkip", [this] { skipOnClicked(); });
  setClickHandler(layout, "btnRestart", [this] { restartOnClicked(); });
  setClickHandler(layout, "btnLogin", [] { gotoFightScene(); });
  // The skip handler reads the node of the current clip, and none exists until playSpine() has
  // run, so its button stays hidden until then.
  for (const char* button : {"btnSkip", "btnRestart", "btnLogin"}) view(layout, button).setVisible(false);
  currentController().addPlist("anims/anim_guide.plist");
}

void StartMainLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  playSpine(1);
}

void StartMainLayer::playSpine(int index) {
  curSpineIndex_ = index;
  // The map yields an empty handle for a clip not built yet. A clip built before is shown and
  // played again without a new node, callback or voice.
  Weak<Skeleton>& spine = spineNodes_[index];
  if (spine) {
    spine->setVisible(true);
    spine->play(kParts.front());
  } else {
    // Clip numbers start at 1 and the table at 0, so clip 3 takes entry 2.
    const CartoonClip& clip = kClips.at(index - 1);
    spine = nodeSpine_->add<Skeleton>(fmt::format("spines/{}.json", clip.rig));
    spine->setCompleteCallback([this, index](std::string_view part) { partDidEnd(index, part); });
    spine->play(kParts.front());
    gAudioMgr->playEffects(fmt::format("guide_sound/start_{}", index), clip.voiceGaps);
  }
  btnSkip_->setVisible(true);
}

void StartMainLayer::partDidEnd(int index, std::string_view part) {
  // After "idle1" the search gives the position of "idle2", which is played; after "idle2" it
  // gives the end, and the clip is over.
  const auto next = std::ranges::find(kParts, part) + 1;
  if (next < kParts.end()) return spineNodes_[index]->play(*next);
  spineDidEnd(index);
}

void StartMainLayer::skipOnClicked() {
  skipGuides_[curSpineIndex_] = true;
  Skeleton& spine = *spineNodes_[curSpineIndex_];
  // Skipping jumps to the last part and not past it, so the clip still ends through partDidEnd().
  // A last part already running is left alone, not started over.
  if (spine.currentClip() != kParts.back()) spine.play(kParts.back());
  btnSkip_->setVisible(false);
}

void StartMainLayer::spineDidEnd(int index) {
  Skeleton& spine = *spineNodes_[index];
  spine.clearTracks();
  spine.setToSetupPose();
  spine.setVisible(false);
  // A clip that was not skipped has no entry yet; the lookup makes one that is false.
  gZySTMgr->stLEStartGameGuide(index, skipGuides_[index]);
  if (index < kClipCount) return playSpine(index + 1);
  gotoFightScene();
}

// Nothing shows this button: it would play the cartoon from its start.
void StartMainLayer::restartOnClicked() {
  if (Weak<Skeleton>& playing = spineNodes_[curSpineIndex_]) {
    // A hidden clip must not reach its end and move the cartoon on.
    playing->clearTracks();
    playing->setVisible(false);
  }
  playSpine(1);
}

void StartMainLayer::gotoFightScene() { app->enterScene(FightParams{.guide = true}); }

}  // namespace lumora
