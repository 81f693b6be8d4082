/*
 * Types a guide row's text into the dialog box and reports through one callback how the reading
 * ended. setContent starts the typing and raises showing_; didShowText lowers it and calls back,
 * at once after a skip or else after a pause; skipOnClicked cuts short whichever of the two phases
 * is running. init has to run before setContent, since it fills in the label, the skip button and,
 * for the fight, the holder of the cards.
 */
#include "app/views/guide/MainGuideNode.h"

#include <fmt/format.h>

#include "app/configs/rows/GuideRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AudioManager.h"
#include "app/utils/ResourceNames.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kTextMargins = 76 + 60;
constexpr float kSkipGap = 30;
constexpr double kReadingSeconds = 1;
constexpr float kCardPitch = 100;
constexpr float kCardScale = 0.64f;
/// The rows of the beasts before this one are the rival's team.
constexpr int kFirstOwnBeast = 4;

// beastIndex counts from 1, so beast 1 reads element 0 of the table. Beasts 1 to 3 face the other
// way and keep the card's own background; from 4 on the blue one is set.
std::unique_ptr<Node> createCard(int beastIndex) {
  const GuidePetRow& beast =
      gMgr->getPetManager().tables().getGuidePetConfigs().at(static_cast<size_t>(beastIndex - 1));
  std::unique_ptr<Node> card = getCcsViewByName("ccs/app/public/node_pet_card");
  card->setScale(kCardScale);
  for (const auto* name : {"imgSelected", "imgState", "nodeBlood", "imgProperty", "imgPropertyLight"}) {
    view(*card, name).setVisible(false);
  }
  view(*card, "labLevel").parent()->setVisible(false);
  Sprite& icon = view<Sprite>(*card, "imgSprite");
  icon.setImage("#" + getPetIcon(beast.type, beast.picId));
  icon.setFlippedX(beastIndex < kFirstOwnBeast);
  if (beastIndex >= kFirstOwnBeast) view<Sprite>(*card, "imgBg").setImage("#fight_blue_brand.png");
  return card;
}

}  // namespace

void MainGuideNode::init() {
  addChild(getCcsViewByName("ccs/app/public/node_guide_dialog"));
  labContent_ = convertToRichLabel(view<Label>(*this, "labContent"), {.dimensions = true});
  btnSkip_ = setClickHandler(*this, "btnSkip", [this] { skipOnClicked(); });
  // On a lower guide line the large pet stays and cards_ remains null, which is how setContent
  // knows not to build cards.
  if (guideLine_ < kFightGuideLine) return;
  view(*this, "imgBigPet").removeFromParent();
  cards_ = &view(*this, type_ == kLeftSide ? "nodeLeft" : "nodeRight");
}

void MainGuideNode::setContent(int guideId, Callback callback) {
  gAudioMgr->playGuideEffect(fmt::format("guide_sound/guide_{}.{}", guideId, kAudioFileSuffix()));
  const GuideRow* row = gMgr->getGuideManager().getConfigGuideStepById(guideId);
  // A missing row, or one without content, hides the box and leaves before the callback is stored,
  // so the one passed in is never called.
  setVisible(row && row->content);
  if (!isVisible()) return;

  callback_ = std::move(callback);
  // Raised before the typing starts, because didShowText drops a report that comes while this is
  // false.
  showing_ = true;
  labContent_->setString("");
  labContent_->setShowString(*row->content, [this](bool skipped) { didShowText(skipped); });

  Node& background = view(*this, "imgBg");
  // The box grows with its text and the button hangs below it: a label 100 high gives a box of 236
  // and puts the button at -266.
  const float height = labContent_->getHeight() + kTextMargins;
  background.setContentSize({background.contentSize().width, height});
  btnSkip_->setPositionY(-height - kSkipGap);
  btnSkip_->setVisible(true);
  if (cards_) showCards(*row);
}

void MainGuideNode::showCards(const GuideRow& row) {
  cards_->removeAllChildren();
  float offset = 0;
  for (const int beastIndex : row.indexs) {
    // Places follow the order of the row, not the beast's number: three rivals stand at 0, 100 and
    // 200, three own beasts at 0, -100 and -200.
    cards_->addChild(createCard(beastIndex))->setPositionX(beastIndex < kFirstOwnBeast ? offset : -offset);
    offset += kCardPitch;
  }
}

void MainGuideNode::didShowText(bool skipped) {
  // The exchange lets one report through for each text, and none after stopGuide.
  if (!std::exchange(showing_, false)) return;
  btnSkip_->setVisible(false);
  stopAllActions();
  // A copy, since the callback may well give the box its next text.
  const Callback callback = callback_;
  if (!callback) return;
  if (skipped) return callback(true);
  performWithDelay([callback] { callback(false); }, kReadingSeconds);
}

void MainGuideNode::skipOnClicked() {
  // While the text is being typed the label is told to finish. Later the pending pause is
  // cancelled, so that the callback gets true now instead of false in a moment.
  if (showing_) return labContent_->skipAction();
  stopAllActions();
  if (const Callback callback = callback_) callback(true);
}

void MainGuideNode::stopGuide() {
  // Lowered first, so that a report which the label might still make is ignored.
  showing_ = false;
  stopAllActions();
  labContent_->stopAllActions();
}

}  // namespace lumora
