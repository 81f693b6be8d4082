/*
 * Drives the tutorial's dialogue as lines, which are lists of step ids. startFightGuide shows the
 * first step, and each finished step passes through stepShown and showNextGuide to the next, until
 * endLine does what the line leads to: the battle, a suggestion, the rival's entry or the way
 * home. The timers between steps run on container_, so a new line or skip can cancel them
 * together. An introduced rival leads on to guideMeOut, whose own line ends with bringRivalIn.
 */
#include "app/views/fight/FightGuide.h"

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/views/fight/FightChooser.h"
#include "app/views/fight/FightEffects.h"
#include "app/views/guide/MainGuideNode.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

using enum FightSide;

constexpr double kFirstLineDelay = 1;
constexpr double kFirstEntryDelay = 1.5;
constexpr double kLaterEntryDelay = 0.8;
constexpr double kReadingSeconds = 1;
constexpr double kBetweenSteps = 0.1;
/// From this round on the beasts say nothing more; what their lines lead to still happens.
constexpr int kLastTalkingRound = 3;
/// The rows of the beasts from this one are the player's.
constexpr int kFirstOwnBeast = 4;
constexpr int kIntroductionStep = 1;
constexpr int kWinningStep = 1;
constexpr int kSameStep = 2;
constexpr int kLosingStep = 3;
constexpr int kDeadWinnerStep = 4;

constexpr double kEndOverlayDelay = 1;
constexpr double kLineUpFadeSeconds = 1.4;
constexpr int kLineUpStartOpacity = 100;
constexpr int kOverlayDepth = 100;
constexpr int kLineUpDepth = 101;
/// The player's panel rises over the arena, so that the overlay in it covers the whole screen.
constexpr int kRaisedPanelDepth = 90;
constexpr double kEggSeconds = 0.8;
/// How the end of the tutorial fight is reported.
constexpr int kEndStatisticStep = 5;

const std::vector<int> kOpeningSteps{90, 91, 92, 93, 94};
const std::vector<int> kWonSteps{701, 702, 703};
const std::vector<int> kLostSteps{801, 802, 803};

// A beast of index 2 speaking as a loser gets 2 * 100 + 3 = 203; a beast without an index counts
// as 0.
int stepOf(const PetData& beast, int kind) { return beast.index.value_or(0) * 100 + kind; }

}  // namespace

FightGuide::FightGuide(FightArena& arena, Node& container, Weak<FightChooser> chooser, Hooks hooks)
    : arena_(arena),
      container_(container),
      chooser_(std::move(chooser)),
      hooks_(std::move(hooks)),
      guideShowed_(arena.cards(kRival).size(), false) {
  left_ = view(container, "nodeGuide1").add<MainGuideNode>(kFightGuideLine, MainGuideNode::kLeftSide);
  right_ = view(container, "nodeGuide2").add<MainGuideNode>(kFightGuideLine, MainGuideNode::kRightSide);
  hideDialogs();
}

void FightGuide::begin() {
  container_.performWithDelay([this] { startFightGuide(kOpening, kOpeningSteps); }, kFirstLineDelay);
}

void FightGuide::startFightGuide(int line, std::vector<int> ids, std::optional<size_t> himObj,
                                 std::optional<size_t> meObj) {
  curGuideLine_ = line;
  curGuideIds_ = std::move(ids);
  himObj_ = himObj;
  meObj_ = meObj;
  // A value above 0 is what isTalking goes by; it stands until the last step is over.
  endGuideId_ = curGuideIds_.empty() ? 0 : curGuideIds_.back();
  container_.stopAllActions();
  const bool silent = line == kBeast && arena_.rounds().huiheIndex() > kLastTalkingRound;
  // Passing the full count makes showNextGuide go straight to endLine, within this call. With one
  // id, 1 < 1 fails and the line ends unseen.
  if (silent || curGuideIds_.empty()) return showNextGuide(curGuideIds_.size());
  showFightGuide(1);
}

void FightGuide::showFightGuide(size_t index) {
  // The index counts from 1, so a list of three takes 1 to 3; at() throws on others.
  const int id = curGuideIds_.at(index - 1);
  const GuideRow* row = gMgr->getGuideManager().getConfigGuideStepById(id);
  // The first entry of the row's indexs picks the box: 3 speaks on the left, 4 on the right. A
  // missing row or an empty list falls to the left.
  const bool mine = row && !row->indexs.empty() && row->indexs.front() >= kFirstOwnBeast;
  MainGuideNode& node = mine ? *right_ : *left_;
  // The box is held weakly, since the callback may come after it has gone.
  node.setContent(id, [this, box = Weak<MainGuideNode>(&node), index](bool skipped) {
    if (box) stepShown(*box, index, skipped);
  });
}

void FightGuide::stepShown(MainGuideNode& node, size_t index, bool skipped) {
  // The next step follows 1.1 s after a text that was read through, and 0.1 s after a skipped one.
  container_.runAction(act::sequence(act::delay(skipped ? 0 : kReadingSeconds),
                                     act::call([box = Weak<MainGuideNode>(&node)] {
                                       if (box) box->setVisible(false);
                                     }),
                                     act::delay(kBetweenSteps), act::call([this, index] { showNextGuide(index); })));
}

void FightGuide::showNextGuide(size_t index) {
  // The index is also the number of steps already shown: of three, 2 leads to the third and 3 ends
  // the line.
  if (index < curGuideIds_.size()) return showFightGuide(index + 1);
  // Cleared before endLine, which may start another line at once and set it anew.
  endGuideId_ = 0;
  endLine();
}

void FightGuide::endLine() {
  switch (curGuideLine_) {
    case kOpening:
      // Saved as soon as the opening has been spoken, before the battle begins.
      gMgr->getGuideManager().saveGuideStepState(kFightGuideLine, kGuideFightEnd);
      return hooks_.fightOnClicked();
    case kBeast:
      // The first of two passes: the rival's introduction is over. The suggestion started here
      // sets himObj_ to empty, so its own end falls through to the hand and the rival's entry.
      if (himObj_) {
        arena_.rounds().markOut(kRival, *himObj_);
        arena_.showFightStates();
        return guideMeOut(*card(kRival, *himObj_).getPetData());
      }
      if (meObj_ && chooser_) chooser_->pointAt(card(kPlayer, *meObj_));
      return bringRivalIn();
    case kEnding:
      if (endGuideLayer_) endGuideLayer_->showBigEgg();
      container_.performWithDelay([] { app->enterScene(SceneId::kHomeScene); }, kEggSeconds);
      return;
    default:
      return;
  }
}

// With three rivals, the first three calls that bring one out take places 0, 1 and 2, as comeOut
// marks them; after that the rounds choose.
std::optional<size_t> FightGuide::rivalCard() const {
  for (size_t place = 0; place < guideShowed_.size(); ++place) {
    if (!guideShowed_[place]) return place;
  }
  return arena_.rounds().getFightObject(kRival);
}

void FightGuide::autoPrepareRival() {
  const std::optional<size_t> place = rivalCard();
  if (!place) return;
  PetFightNode& fighter = arena_.fighter(kRival);
  fighter.stopAllActions();
  fighter.setPetNode(card(kRival, *place));
  const double delay = arena_.rounds().huiheIndex() == 1 ? kFirstEntryDelay : kLaterEntryDelay;
  const auto comeOut = [this, place = *place] {
    // Kept for bringRivalIn, which may run much later, when the suggestion has been spoken.
    himOut_ = place;
    arena_.rounds().markOut(kRival, place);
    arena_.showFightStates();
    if (!guideShowed_[place]) {
      guideShowed_[place] = true;
      const PetData& beast = *card(kRival, place).getPetData();
      // The place handed over makes endLine go on to the suggestion, so nothing more is done here.
      return startFightGuide(kBeast, {stepOf(beast, kIntroductionStep)}, place);
    }
    // A rival that is already known skips its introduction and takes its spot without waiting for
    // the suggestion to end.
    guideMeOut(*card(kRival, place).getPetData());
    bringRivalIn();
  };
  fighter.performWithDelay(comeOut, arena_.scaled(delay));
}

void FightGuide::bringRivalIn() {
  if (!himOut_) return;
  PetFightNode& fighter = arena_.fighter(kRival);
  PetCardNode& rival = card(kRival, *himOut_);
  // The rounds must know the rival as prepared before the hook below asks whether both sides are.
  arena_.rounds().prepare(kRival, *himOut_);
  fighter.setPetNode(rival);
  fighter.resetData(rival.getPetData());
  fighter.setPosition(arena_.duelSpot(kRival));
  fighter.start();
  hooks_.checkForStartFight();
}

// The last card of a class in line-up order speaks for it.
void FightGuide::guideMeOut(const PetData& rival) {
  std::optional<size_t> winning, same, losing;
  const auto& cards = arena_.cards(kPlayer);
  for (size_t place = 0; place < cards.size(); ++place) {
    const PetElement element = cards[place]->getPetData()->property;
    // Compares the beasts' own elements; a card that neither beats the rival nor matches it is
    // classed as losing.
    if (beats(element, rival.property)) {
      winning = place;
    } else if (element == rival.property) {
      same = place;
    } else {
      losing = place;
    }
  }
  const auto alive = [&](size_t place) { return arena_.rounds().stateOf(kPlayer, place) != FightState::kDead; };
  const auto beast = [&](size_t place) -> const PetData& { return *cards[place]->getPetData(); };

  std::vector<int> steps;
  // A living winner speaks alone, and its light and the hand point the player to it.
  if (winning && alive(*winning)) {
    cards[*winning]->setPropertyLightState(true);
    return startFightGuide(kBeast, {stepOf(beast(*winning), kWinningStep)}, {}, winning);
  }
  // A fallen winner speaks first and the substitute follows in the same line. With the winner of
  // index 2 dead and a matching beast of index 1 alive, the steps are 204 and 102.
  if (winning) steps.push_back(stepOf(beast(*winning), kDeadWinnerStep));
  if (same && alive(*same)) {
    steps.push_back(stepOf(beast(*same), kSameStep));
    return startFightGuide(kBeast, std::move(steps), {}, same);
  }
  std::optional<size_t> suggested;
  if (losing && alive(*losing)) {
    steps.push_back(stepOf(beast(*losing), kLosingStep));
    suggested = losing;
  }
  // The suggestion may be empty, and so may the steps; an empty list ends at once, and the rival
  // still comes in.
  startFightGuide(kBeast, std::move(steps), {}, suggested);
}

void FightGuide::duelStarts() {
  hideDialogs();
  const PetPtr& mine = arena_.fighter(kPlayer).getPetData();
  const PetPtr& rival = arena_.fighter(kRival).getPetData();
  gZySTMgr->stLEFightingGuide(kFightGuideLine, arena_.rounds().huiheIndex(), mine.get(), rival.get());
}

void FightGuide::skip() {
  // Without this, a step already waiting would bring up the next text after the boxes have gone.
  container_.stopAllActions();
  hideDialogs();
  gMgr->getGuideManager().saveGuideStepState(kFightGuideLine, kGuideFightEnd);
}

void FightGuide::hideDialogs() {
  for (MainGuideNode* box : {left_.get(), right_.get()}) {
    box->stopGuide();
    box->setVisible(false);
  }
}

void FightGuide::fightOver(bool won) {
  Node& pnlMe = view(arena_.layout(), "pnlMe");
  pnlMe.setZOrder(kRaisedPanelDepth);
  auto* overlay = pnlMe.addChild(create<FightEndGuideLayer>(won), kOverlayDepth);
  // Moves the overlay back by the panel's own place: for an unscaled panel at (40, 30) it sits at
  // (-40, -30), which is the screen's origin.
  overlay->setPosition(-pnlMe.toWorld({}));
  endGuideLayer_ = overlay;
  // Fallen beasts are shown as ready again for the closing picture.
  for (const auto& mine : arena_.cards(kPlayer)) mine->setFightState(FightState::kReady);

  // Held weakly, because the delayed step below may find the panel gone.
  Weak<Node> lineUp = &view(pnlMe, "pnlMeWar");
  const auto raiseLineUp = [lineUp] {
    if (!lineUp) return;
    lineUp->setZOrder(kLineUpDepth);
    lineUp->setOpacity(kLineUpStartOpacity);
    lineUp->runAction(act::fadeIn(kLineUpFadeSeconds));
  };
  const auto closingLine = [this, won] { startFightGuide(kEnding, won ? kWonSteps : kLostSteps); };
  // The closing line starts after 1 + 1.4 = 2.4 s, when the fade-in is complete.
  container_.runAction(act::sequence(act::delay(kEndOverlayDelay), act::call(raiseLineUp),
                                     act::delay(kLineUpFadeSeconds), act::call(closingLine)));
  gZySTMgr->stLEFightEndGuide(kEndStatisticStep, won);
}

}  // namespace lumora
