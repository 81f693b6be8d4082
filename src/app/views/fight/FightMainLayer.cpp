/*
 * Ties the fight together: it builds the rounds, the arena and their helpers, and moves from
 * choosing to the duel and on to the next round or the end. Arrivals lead to checkForStartFight,
 * prepFight and the guessing game, whose end starts the strikes; change closes the duel. The steps
 * in between wait as actions on this layer, so stopping its actions cancels whatever comes next.
 * rounds_->finish() marks the fight as over, and change and fightOver then do nothing, which keeps
 * it from being settled twice.
 */
#include "app/views/fight/FightMainLayer.h"

#include <fmt/format.h>

#include "app/configs/rows/BattleRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/battle/TrialBuffLook.h"
#include "app/views/fight/FightChooser.h"
#include "app/views/fight/FightEffects.h"
#include "app/views/fight/FightGuess.h"
#include "app/views/fight/FightGuide.h"
#include "app/views/public/FightSettlement.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

using enum FightSide;

constexpr Key<int> kGameSpeed{"gamespeed", 1};
constexpr Key<int> kAutoLastOutNoticeCount{"kAutoLastOutNoticeCount"};

constexpr int kHighestSpeed = 2;
constexpr int kSpeedAndAutoLevel = 8;
constexpr int kGiveUpLevel = 10;
constexpr int kHintedFights = 2;
constexpr int kMostLastOutNotices = 10;
constexpr float kBuffSpacing = 73;

/// From 1 s up to that many tenths of a second.
double rivalThinkingTime(int longestTenths) { return runtime().random.between(10, longestTenths) / 10.0; }

// Counts its showings in the saved settings and falls silent after the tenth.
void noticeLastPetOut() {
  const int shown = getValue(kAutoLastOutNoticeCount);
  if (shown >= kMostLastOutNotices) return;
  showToast(ToastId::kFightAutoOut);
  setValue(kAutoLastOutNoticeCount, shown + 1);
}

}  // namespace

FightMainLayer::FightMainLayer(FightParams params, FightExits& exits) : params_(std::move(params)), exits_(exits) {}

// Deleting guide_ needs the full FightGuide type, which is included here.
FightMainLayer::~FightMainLayer() = default;

void FightMainLayer::init() {
  PetManager& pets = gMgr->getPetManager();
  // Read once at the start, so the buttons and the settlement go by the same level.
  myTopLevel_ = pets.roster().getTopPetLevel();
  if (params_.guide) {
    GuideTeams beasts = BattleRules::getGuidePetDatas();
    rounds_.emplace(pets.battle(), params_.battleMode(), std::move(beasts.meWarDatas), std::move(beasts.himWarDatas));
  } else {
    // Must come before the rounds are built, so that they start from rivals whose elements are
    // already converted.
    if (params_.isTower()) applyRivalBuff();
    rounds_.emplace(pets.battle(), params_.fightMode, pets.battle().getWarPetDatas(), params_.himWarDatas());
    gZySTMgr->stLEFightStart(params_.fightMode, stHimInfo(), rounds_->team(kPlayer), rounds_->team(kRival));
  }
  initLayout();
  readAheadWhatTheFightOpensWith();
}

// As the fade ends the VS plays, the count-down runs, the cards come up and the pets step in: the scene reads their
// pictures while it enters, for none of them has been drawn under the curtain.
void FightMainLayer::readAheadWhatTheFightOpensWith() const {
  ControllerBase& scene = currentController();
  for (const char* file : {"vfxs/vfx_vs.plist", "vfxs/vfx_home_little.plist", "texture/pet_icon.plist",
                           "fonts/font_num_fight_yellow.fnt"}) {
    scene.readAhead(file);
  }
  for (FightSide side : kFightSides) {
    for (const PetPtr& pet : rounds_->team(side)) {
      // A team may have empty places, which are passed over.
      if (pet) scene.readAhead(getSpineFile(pet->type, pet->picId));
    }
  }
}

void FightMainLayer::applyRivalBuff() const {
  const Tower& tower = gMgr->getPetManager().tower();
  for (const BuffRow& buff : tower.getTrialBuffConfigs()) {
    if (buff.type == BuffType::kConvertGuardians && tower.getTrialBoughtCount(buff.id) > 0) {
      // Returns with the first such buff held, so a second one would not convert the rivals again.
      return tower.changePetsProperty(params_.himWarDatas(), buff.id);
    }
  }
}

int64_t FightMainLayer::stHimInfo() const {
  // Outside the tower himData must hold an OfflineUserData, or std::get throws. The tutorial does
  // not come here.
  return params_.isTower() ? params_.gkNo : std::get<OfflineUserData>(params_.himData).player.pid;
}

void FightMainLayer::initLayout() {
  Node& layout = *addChild(getCcsViewByName("ccs/app/pet/layer_pet_fight"));
  if (isKuanPing()) {
    Node& pnlHim = view(layout, "pnlHim");
    pnlHim.setContentSize({pnlHim.contentSize().width, pnlHim.contentSize().height + kNotchHeight});
  }
  // Below level 8 the saved speed is ignored. From there on it is forced into range: a saved 5
  // gives 2, and a 0 gives 1.
  const int speed = myTopLevel_ < kSpeedAndAutoLevel ? 1 : std::clamp(getValue(kGameSpeed), 1, kHighestSpeed);
  // Comes before the chooser, the guessing game and the guide, which keep references to this
  // arena.
  arena_.emplace(layout, *rounds_, params_.battleMode(), speed);
  for (FightSide side : kFightSides) arena_->fighter(side).setTarget(this);

  // With the tutorial closed, saved counts of 0 and 1 still get the hint; from 2 on it stays away.
  // The hint also hides the give-up button.
  const bool hinted = !params_.guide && !gParamsManager->isStartGuideOpen() &&
                      gMgr->getPetManager().save().getValueForKey(petkey::kFightCount) < kHintedFights;
  chooser_ = add<FightChooser>(*arena_, hinted, [this] { checkForStartFight(); });
  guess_ = view(layout, "nodeCaiquan").add<FightGuess>(*arena_, [this] { startFight(); });
  initButtons(hinted);
  if (params_.isTower()) initBuffStrip();
  if (params_.guide) initGuide(layout);
}

// After the buttons, whose names the dialogue boxes share.
void FightMainLayer::initGuide(Node& layout) {
  guide_ = std::make_unique<FightGuide>(*arena_, view(layout, "nodeGuides"), chooser_,
                                        FightGuide::Hooks{.fightOnClicked = [this] { startBattle(); },
                                                          .checkForStartFight = [this] { checkForStartFight(); }});
  chooser_->setGuided([this] { return guide_->isTalking(); });
  // Overrides what initButtons decided by level, so it has to run after it.
  view(*this, "btnGiveUp").setVisible(false);
}

void FightMainLayer::initButtons(bool hinted) {
  setClickHandler(*this, "btnReturn", [this] {
    // The scene begins to leave only after this frame's steps, of which one may be the end of the fight.
    rounds_->finish();
    exits_.backOnClicked();
  });
  setClickHandler(*this, "btnSpeed", [this] { speedOnClicked(); })->setVisible(myTopLevel_ >= kSpeedAndAutoLevel);
  setClickHandler(*this, "btnAuto", [this] { chkAutoOnClicked(); })->setVisible(myTopLevel_ >= kSpeedAndAutoLevel);
  // Shown in builds that are not for release, whatever the player's level.
  setClickHandler(*this, "btnSkip", [this] { skipOnClicked(); })->setVisible(!runtime().kIsRelease);
  setClickHandler(*this, "btnGiveUp", [this] {
    giveupOnClicked();
  })->setVisible(myTopLevel_ >= kGiveUpLevel && !hinted);
  showSpeed();
}

// A buff that forces an element on one pet shows on that pet's card instead.
void FightMainLayer::initBuffStrip() const {
  const Tower& tower = gMgr->getPetManager().tower();
  Node& strip = view(*this, "nodeBuffs");
  for (const BuffRow& buff : tower.getTrialBuffConfigs()) {
    const std::optional<BuffAddInfo> held = tower.getBuffAddInfo(buff.id);
    // Skipped before an icon is made, so that a skipped buff leaves no gap in the strip.
    if (!held || held->buffCount <= 0 || buff.type == BuffType::kForceTrait) continue;
    auto icon = getCcsViewByName("ccs/app/alert/node_buffer_icon");
    // Counts the icons already in the strip, which puts them at 0, 73, 146 and so on; the strip
    // must start without children.
    icon->setPositionX(kBuffSpacing * static_cast<float>(strip.children().size()));
    view<Sprite>(*icon, "imgSprite").setImage(buffIcon(buff.id));
    view<Label>(*icon, "labBuff").setText(buffBonusText(*held));
    strip.addChild(std::move(icon));
  }
}

// In the tutorial the battle waits for the opening line, whose end calls startBattle through the
// hook.
void FightMainLayer::onEnterTransitionFinish() { guide_ ? guide_->begin() : startBattle(); }

void FightMainLayer::onExitTransitionStart() {
  // The skeletons play on through the fade, and must not bring the fight to an end that pays.
  rounds_->finish();
  LayerBase::onExitTransitionStart();
}

void FightMainLayer::startBattle() {
  add<FightVSNode>()->setPosition(contentSize().center());
  rounds_->beginChoosing();
  // The rival waits 1 to 2 s here, and up to 3 s in later rounds.
  autoPrepareRival(rivalThinkingTime(20));
  chooser_->openChoice();
}

void FightMainLayer::startNextRound() {
  rounds_->beginChoosing();
  autoPrepareRival(rivalThinkingTime(30));
  // The tutorial leaves every choice to the player's drag.
  if (guide_ || (!autoFight_ && rounds_->readyCount(kPlayer) > 1)) return chooser_->openChoice();
  // Reached with the automatic choice on, or with no more than one pet ready: there is nothing to
  // choose, so no countdown opens.
  chooser_->autoPrepare(kPlayer, 0.5);
  // The notice explains a pet that goes out unasked; a player who has switched on the automatic
  // choice needs none.
  if (!autoFight_) noticeLastPetOut();
}

void FightMainLayer::autoPrepareRival(double delay) {
  guide_ ? guide_->autoPrepareRival() : chooser_->autoPrepare(kRival, delay);
}

// Called on arrivals, but a pet counts as prepared from the moment it sets out. The first to
// arrive may therefore find both prepared while the other is still walking.
void FightMainLayer::checkForStartFight() {
  if (!rounds_->bothPrepared() || rounds_->isOver()) return;
  // Drops the wait begun by an earlier arrival, so that the second one starts from the later pet
  // and prepFight runs once.
  stopAllActions();
  performWithDelay([this] { prepFight(); }, arena_->scaled(1));
}

void FightMainLayer::prepFight() {
  chooser_->closeChoice();
  rounds_->beginDuel();
  arena_->showFightStates();
  PetFightNode& mine = arena_->fighter(kPlayer);
  PetFightNode& rival = arena_->fighter(kRival);
  // The fighters learn of each other before either is started.
  mine.setAttacker(rival);
  rival.setAttacker(mine);
  mine.start();
  rival.start();
  if (guide_) guide_->duelStarts();
  guess_->start();
}

// Only the pet that strikes first is told to fight here.
void FightMainLayer::startFight() {
  PetFightNode& mine = arena_->fighter(kPlayer);
  PetFightNode& rival = arena_->fighter(kRival);
  (strikesFirst(*rival.getPetData(), *mine.getPetData()) ? rival : mine).fight();
}

void FightMainLayer::change() {
  // A fight that was left or settled while a strike was still playing must not start another
  // round.
  if (rounds_->isOver()) return;
  stopAllActions();
  guess_->stop();
  // Empty while the battle goes on; otherwise it tells whether the player has won it.
  const std::optional<bool> won = rounds_->endDuel();
  arena_->showFightStates();
  for (FightSide side : kFightSides) {
    PetFightNode& fighter = arena_->fighter(side);
    // Clears what is left of the duel before the return or the fade is started on the same
    // fighter.
    fighter.stopAllActions();
    fighter.fightEnd();
    fighter.getPetData()->blood > 0 ? winnerReturnBack(side) : loserDieAway(side);
  }
  if (won) {
    arena_->revealRivals();
    // Not scaled, so the result waits equally long at both speeds.
    performWithDelay([this, won] { fightOver(*won); }, 1.2);
  } else {
    // Longer than the winner's return of 1.3 + 0.2 s and the loser's fade of 0.5 + 1 s. A shorter
    // wait could let the next entry stop the winner's actions before its fighter is emptied.
    performWithDelay([this] { startNextRound(); }, arena_->scaled(1.6));
  }
}

void FightMainLayer::winnerReturnBack(FightSide side) {
  PetFightNode& winner = arena_->fighter(side);
  winner.runAction(act::sequence(act::delay(arena_->scaled(1.3)),
                                 act::moveTo(arena_->scaled(0.2), arena_->entrance(side)),
                                 act::call([&winner] { winner.resetData(nullptr); })));
}

void FightMainLayer::loserDieAway(FightSide side) {
  arena_->fighter(side).runAction(act::sequence(act::delay(arena_->scaled(0.5)), act::fadeOut(arena_->scaled(1))));
}

void FightMainLayer::fightOver(bool won) {
  if (rounds_->isOver()) return;
  // Set before anything is paid, so that a second call stops at the check above.
  rounds_->finish();
  // The tutorial ends in its own script: no rewards are settled and the fight is not counted.
  if (guide_) return guide_->fightOver(won);
  const FightRewards rewards = settleFight(params_, myTopLevel_, won);
  // Alerts left open during the fight, such as a pet's details, make way for the result.
  alertRoot().popAllAlertLayer();
  showFightResultAlert({won, rewards, params_.fightMode, params_.gkNo}, {this, *this});
  // This count is what ends the drag hint and brings in the give-up button in later fights.
  gMgr->getPetManager().save().count(petkey::kFightCount);
  gZySTMgr->stLEFightEnd(params_.fightMode, stHimInfo(), won, rewards.rwGold, rewards.rwTrial);
}

void FightMainLayer::speedOnClicked() {
  // Goes round: 1 % 2 + 1 = 2, then 2 % 2 + 1 = 1.
  const int speed = arena_->speed() % kHighestSpeed + 1;
  setValue(kGameSpeed, speed);
  arena_->setSpeed(speed);
  // The tokens keep a time scale of their own, so they have to be told as well.
  guess_->setSpeed(speed);
  showSpeed();
}

void FightMainLayer::showSpeed() const {
  view<Sprite>(*this, "imgSpeed").setImage(fmt::format("#btn_word_jsx_{}.png", arena_->speed()));
}

void FightMainLayer::chkAutoOnClicked() {
  autoFight_ = !autoFight_;
  view(*this, "imgAuto").setVisible(autoFight_);
  // Switched on during an open choice, it sends a pet at once; at other times startNextRound takes
  // it up.
  if (autoFight_ && !guide_ && rounds_->isChoiceOpen()) chooser_->autoPrepare(kPlayer);
}

void FightMainLayer::skipOnClicked() {
  if (guide_) guide_->skip();
  breakOff();
  const PetPtr rival = arena_->fighter(kRival).getPetData();
  const PetPtr mine = arena_->fighter(kPlayer).getPetData();
  // A duel already under way is decided first, from the pets as they stand. A side whose pet has
  // not come in yet has no data, and this step is then left out.
  if (rival && mine) rounds_->quickPK(*rival, *mine);
  emptyFighters();
  // Plays out the remaining rounds without showing them and settles their outcome like that of a
  // watched fight.
  fightOver(rounds_->quickFight());
}

void FightMainLayer::giveupOnClicked() {
  breakOff();
  emptyFighters();
  // Giving up is settled as a defeat.
  fightOver(false);
}

void FightMainLayer::breakOff() {
  // Hidden first, so that neither button can break off the fight again.
  for (const char* button : {"btnGiveUp", "btnSkip"}) view(*this, button).setVisible(false);
  // Cancels a waiting duel, next round or result, which would otherwise run on into the settled
  // fight.
  stopAllActions();
  chooser_->closeChoice();
  guess_->stop();
  for (FightSide side : kFightSides) {
    // Pets still waiting to enter or on their way are stopped too, so no arrival is reported
    // afterwards.
    arena_->fighter(side).stopAllActions();
    arena_->fighter(side).stopFight();
  }
  arena_->revealRivals();
}

// Called after skipOnClicked has taken its pets from the fighters, since they hold none from here
// on.
void FightMainLayer::emptyFighters() {
  for (FightSide side : kFightSides) arena_->fighter(side).resetData(nullptr);
}

}  // namespace lumora
