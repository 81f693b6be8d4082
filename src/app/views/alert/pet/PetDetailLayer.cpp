/*
 * Shows one pet kind as a handbook page: name, figures, story and an animated pet that changes its
 * clip when tapped. The layer is reused for different kinds, so resetData() replaces everything,
 * including the skeleton and its list of clips. Taps go through playClip(), and the skeleton's
 * callbacks return it to idle and add the hit sound.
 */
#include "app/views/alert/pet/PetDetailLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/TextViews.h"
#include "app/utils/AudioManager.h"
#include "app/utils/ResourceNames.h"
#include "app/views/alert/pet/PetKind.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/anim/Skeleton.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr std::string_view kAttack = "attack";

std::string storyOf(const PetKind& kind) {
  // Below the top level a story belongs to the level; from there on it is looked up by picture id,
  // so kinds of the same level can have different ones.
  const int key = kind.level() >= kTopPetLevel ? kind.picId : kind.level();
  const IntroductionRow* row = gMgr->getPetManager().tables().getPetIntroduction(key);
  return row ? row->description : "未配置";
}

}  // namespace

void PetDetailLayer::init() {
  content_ = addChild(getCcsViewByName("ccs/app/alert/node_pet_detail"));
  // Hidden until resetData() brings a kind, and hidden again when it brings none.
  content_->setVisible(false);
  setClickHandler(*this, "btnPet", [this] { petOnClicked(); }, {.scaleChange = 0, .sound = ""});
  Node& window = view(*this, "pnlScroll");
  // The label is taken out of the layout and handed to the scrolling text, which takes the place
  // of the window's own content.
  story_ = window.addChild(createScrollText(window.contentSize(), view(*this, "labDetail").detach()));
}

void PetDetailLayer::resetData(std::optional<PetKind> kind) {
  kind_ = kind;
  content_->setVisible(kind.has_value());
  if (!kind) return;

  const PetRow& figures = kind->figures();
  showPetName(*this, *kind);
  showPetType(*this, kind->type());
  for (const Stat stat : kStats) view<Label>(*this, statLabelName(stat)).setText(numberText(figures[stat]));
  showWorkFigures(*this, figures);
  story_->setString(storyOf(*kind));

  // An action count of 2 gives idle, walk, attack1 and attack2.
  clips_ = {"idle", "walk"};
  for (int index = 1; index <= figures.action; ++index) clips_.push_back(fmt::format("{}{}", kAttack, index));
  resetSkeleton();
}

void PetDetailLayer::resetSkeleton() {
  if (skeleton_) skeleton_->removeFromParent();
  skeleton_ = addPetFigure(view(*this, "imgSprite"), kind_->type(), kind_->picId);
  // Callbacks belong to the skeleton and must be set anew on each one. An attack plays once, so
  // its end has to start the idle clip.
  skeleton_->setCompleteCallback([this](std::string_view clip) {
    if (clip.starts_with(kAttack)) playClip("idle");
  });
  skeleton_->setEventCallback([this](std::string_view event) {
    if (event == "hit" && kind_) playAttackSound("hurt");
  });
}

void PetDetailLayer::petOnClicked() {
  if (!kind_) return;
  std::vector<std::string> others = clips_;
  // Dropping the current clip makes each tap show a change. Idle and walk are always listed, so at
  // least one clip is left to pick.
  std::erase(others, skeleton_->currentClip());
  playClip(runtime().random.pick(others));
}

void PetDetailLayer::playClip(const std::string& clip) {
  const bool attacks = clip.starts_with(kAttack);
  skeleton_->setToSetupPose();
  skeleton_->clearTracks();
  skeleton_->play(clip, /*loop=*/!attacks);
  if (!attacks) return;
  // The clip's last character is kept as the attack's number, because the hurt sound follows
  // later, on the hit event, and needs the same one.
  attackIndex_ = clip.back();
  playAttackSound(kAttack);
}

void PetDetailLayer::playAttackSound(std::string_view what) const {
  // The picture id is padded to three digits, so 7 becomes 007 in the file name.
  gAudioMgr->playEffect(fmt::format("pet_sound/{:03}_{}{}.{}", kind_->picId, what, attackIndex_, kAudioFileSuffix()));
}

}  // namespace lumora
