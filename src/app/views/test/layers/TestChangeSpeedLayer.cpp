/*
 * Walks one pet along the table's points leg by leg: goAhead starts the move to the next point,
 * and the end of that move calls goAhead again. The walk begins once the enter transition is over.
 * Picking another pet stops the move, swaps the skeleton and walks on from where the pet stands.
 * The typed speeds are kept in wspeed_ and aspeed_: a new animation speed counts at once, a new
 * walking speed from the next leg on, because a leg's duration is fixed when it starts.
 */
#include "app/views/test/layers/TestChangeSpeedLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Production.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "base/JsonFields.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kSpineScale = 0.35f;
constexpr Vec2 kSpinePlace{50, 0};
constexpr Vec2 kLeftCentre{0, 0.5};
/// The turns of the path at which the pet faces its new way at once.
constexpr int kSharpTurns[] = {5, 7, 26, 46};
constexpr int kFirstKind = 2;
constexpr int kFirstLevel = 1;

PetManager& pets() { return gMgr->getPetManager(); }

}  // namespace

void TestChangeSpeedLayer::init() {
  TestLayerBase::init();
  // Has to come before initLayout, which looks up the pet's starting point in this copy.
  pointConfigs_ = pets().tables().getPointConfigs();
  initLayout();
}

void TestChangeSpeedLayer::initLayout() {
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_runspeed"), 1);
  view<Label>(*layout, "labTotal")
      .setText(fmt::format("总路程：{}", wholeOf<int64_t>(pets().production().getTotalDistance())));
  Label& labPet = view<Label>(*layout, "labPet");
  Label& labWSpeed = view<Label>(*layout, "labWSpeed");
  Label& labASpeed = view<Label>(*layout, "labASpeed");
  for (Label* label : {&labPet, &labWSpeed, &labASpeed}) label->setText("");
  setClickHandler(*layout, "btnOk", [this] { okOnClicked(); });
  pnlWork_ = &view(*layout, "pnlWork");

  std::vector<Json> records;
  for (const PetRow& row : pets().tables().getPetConfigs()) {
    // The level doubles as the record's id. itemPickerDidChangeValue later reads the kind and the
    // level out of the record that was picked.
    Json record = toJson(row);
    record.set("id", row.level);
    records.push_back(std::move(record));
  }
  auto picker = create<TestPickerNode>(TestPickerNode::Params{.title = "宠物选择",
                                                              .inputWidth = 100,
                                                              .defaultText = "1",
                                                              .target = Weak<Node>(this),
                                                              .dataSource = std::move(records)});
  spineNamePicker_ = testui::placeAt(labPet.addChild(std::move(picker)), kLeftCentre, {0, 0});
  spineNamePicker_->setName("pickerPet");

  walkSpeed_ = testui::placeAt(labWSpeed.addChild(newInput("移动速度", 200, {.text = "200"})), kLeftCentre, {0, 0});
  walkSpeed_->setName("inputWalkSpeed");
  animSpeed_ = testui::placeAt(labASpeed.addChild(newInput("动画速度", 200, {.text = "2"})), kLeftCentre, {0, 0});
  animSpeed_->setName("inputAnimSpeed");

  petNode_ = pnlWork_->addChild(newRunningPet(kFirstKind, kFirstLevel));
  petNode_->setName("petNode");
  if (const PointRow* start = point(pIndex_)) petNode_->setPosition({start->x, start->y});
  setAnimSpeed(aspeed_);
}

void TestChangeSpeedLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  goAhead();
}

// Records the node and its picture holder before resetPet runs, since resetPet hangs the skeleton
// in spriteHolder_. The caller owns the node until it is added to the panel.
std::unique_ptr<Node> TestChangeSpeedLayer::newRunningPet(int kind, int level) {
  std::unique_ptr<Node> node = getCcsViewByName("ccs/app/pet/node_running_pet");
  view(*node, "imgProg").setScale({0, 1});
  spriteHolder_ = &view(*node, "imgSprite");
  petNode_ = node.get();
  resetPet(kind, level);
  return node;
}

// Replaces the skeleton and leaves the node round it alone, so the pet keeps its place and facing.
// The new skeleton has not been given the chosen animation speed; setAnimSpeed has to follow.
void TestChangeSpeedLayer::resetPet(int kind, int level) {
  if (spine_) spine_->removeFromParent();
  const int picId = pets().tables().getPetPicId(level);
  auto spine = create<Skeleton>("spines/" + getSpineName(kind, picId) + ".json");
  spine->setScale(kSpineScale);
  spine->setPosition(kSpinePlace);
  spine->play("walk", true, 0);
  spine_ = spriteHolder_->addChild(std::move(spine));
}

void TestChangeSpeedLayer::setAnimSpeed(double speed) {
  if (spine_) spine_->setTimeScale(speed);
}

// `index` is the point that the pet is heading for, not the one it leaves.
void TestChangeSpeedLayer::changeForm(int index, double seconds, float scale, float rotation) {
  // The skeleton keeps its own scale; the picture node round it takes the path's facing.
  Node* body = spriteHolder_.get();
  if (!body) return;
  // Only x keeps the sign, so a negative scale mirrors the pet without turning it upside down:
  // -0.8 gives {-0.8, 0.8}.
  const Vec2 facing{scale, std::abs(scale)};
  if (std::find(std::begin(kSharpTurns), std::end(kSharpTurns), index) != std::end(kSharpTurns)) {
    // A turn still running from the leg before would go on changing the scale and rotation set
    // here.
    body->stopAllActions();
    body->setScale(facing);
    body->setRotation(rotation);
    return;
  }
  // The turn takes as long as the leg, so the pet has its new facing just as it arrives.
  body->runAction(act::parallel(act::scaleTo(seconds, facing), act::rotateTo(seconds, rotation)));
}

// Points count from 1, so index 1 is element 0. An index outside the table gives null, which ends
// the walk in goAhead.
const PointRow* TestChangeSpeedLayer::point(int index) const {
  if (index < 1 || static_cast<size_t>(index) > pointConfigs_.size()) return nullptr;
  return &pointConfigs_[static_cast<size_t>(index) - 1];
}

void TestChangeSpeedLayer::goAhead() {
  const PointRow* from = point(pIndex_);
  const int nextIndex = nextPointIndex(pIndex_);
  const PointRow* to = point(nextIndex);
  if (!from || !to || !petNode_ || wspeed_ <= 0) return;
  const Vec2 target{to->x, to->y};
  // Measured from where the pet stands, not from the point's own place, so the speed holds after
  // an interrupted leg too: 100 units at 200 take 0.5 seconds.
  const double seconds = distance(petNode_->position(), target) / wspeed_;
  // Moves on at the start of the leg. A pet swapped halfway to point 8 therefore heads straight
  // for point 9.
  pIndex_ = nextIndex;
  moving_ = true;
  changeForm(nextIndex, seconds, to->s, to->r);
  petNode_->runAction(act::sequence(act::moveTo(seconds, target), act::call([this] {
                                      moving_ = false;
                                      goAhead();
                                    })));
}

void TestChangeSpeedLayer::itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) {
  if (&picker != spineNamePicker_.get() || !petNode_) return;
  // Also drops the pending call at the end of the leg; otherwise it would start a second chain of
  // legs beside the one begun below.
  petNode_->stopAllActions();
  moving_ = false;
  resetPet(static_cast<int>(record["type"].integer().value_or(kFirstKind)),
           static_cast<int>(record["level"].integer().value_or(kFirstLevel)));
  setAnimSpeed(aspeed_);
  goAhead();
}

void TestChangeSpeedLayer::okOnClicked() {
  if (const auto walk = parseNumber(walkSpeed_->text()); walk && *walk > 0) wspeed_ = *walk;
  if (const auto anim = parseNumber(animSpeed_->text())) aspeed_ = *anim;
  setAnimSpeed(aspeed_);
}

}  // namespace lumora
