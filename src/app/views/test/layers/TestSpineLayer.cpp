/*
 * Shows one pet skeleton at a time and plays its clips and sounds on demand. Buttons lead to
 * changeAction, which starts a clip on the present skeleton; the picker leads to
 * itemPickerDidChangeValue, which replaces the skeleton. The skeleton reports back through two
 * callbacks, one for a finished clip and one for events inside a clip. The picture number and the
 * sound index are shared state: they name the sound files, so they have to match the pet and the
 * attack being shown.
 */
#include "app/views/test/layers/TestSpineLayer.h"

#include <fmt/format.h>

#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AudioManager.h"
#include "app/utils/ResourceNames.h"
#include "base/JsonFields.h"
#include "engine/anim/Skeleton.h"

namespace lumora {
namespace {

constexpr int kLastListedLevel = 99;
constexpr int kFirstKind = 2;
constexpr float kButtonWidth = 160;
constexpr float kButtonColumn = 170;
constexpr float kButtonRow = 90;
constexpr float kButtonsTop = 420;
constexpr float kPickerY = 200;

bool isOneShotAttack(std::string_view clip) { return clip == "attack1" || clip == "attack2" || clip == "attack3"; }

}  // namespace

std::vector<Json> TestSpineLayer::petRecords() {
  const PetTables& tables = gMgr->getPetManager().tables();
  std::vector<Json> records;
  // The level limit skips a row rather than ending the loop, so it does not depend on the table's
  // order.
  for (const PetRow& row : tables.getPetConfigs()) {
    if (row.level > kLastListedLevel) continue;
    Json record = toJson(row);
    // The picker's choice comes back as one of these records, and itemPickerDidChangeValue reads
    // "picId" and "type" from it. Table pets get their picture number added here and use the level
    // as id; the tutorial pets below use the picture number as id.
    record.set("id", row.level);
    record.set("picId", tables.getPetPicId(row.level));
    records.push_back(std::move(record));
  }
  for (const GuidePetRow& row : tables.getGuidePetConfigs()) {
    Json record = toJson(row);
    record.set("id", row.picId);
    records.push_back(std::move(record));
  }
  return records;
}

void TestSpineLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  auto holder = create<Node>();
  holder->setPosition({screen.width / 4, screen.height * 0.55f});
  // The skeletons face right; the viewer shows them facing left, as the rivals stand.
  holder->setScale({-1, 1});
  holder->setName("nodeSpine");
  holder_ = addChild(std::move(holder), 1);
  createSpine(kFirstKind, curPicId_, "idle");

  for (size_t index = 0; index < kActions.size(); ++index) {
    const std::string name(kActions[index]);
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kA2YellowButton, name, kButtonWidth);
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    const size_t row = index / kButtonsPerRow;
    const auto column = static_cast<float>(index % kButtonsPerRow);
    // Four buttons to a row, centred by the 1.5: columns 0 to 3 stand at -255, -85, 85 and 255
    // from the middle. "dead" has index 5, so it is in row 1, column 1, at x = middle - 85 and y =
    // 420 - 90 = 330.
    button->setPosition(
        {screen.width / 2 + (column - 1.5f) * kButtonColumn, kButtonsTop - static_cast<float>(row) * kButtonRow});
    button->setName("btn_" + name);
    // The name is captured as a string of its own, because the loop's variable is gone by the time
    // of a click.
    button->onButtonClicked([this, index, name] { changeAction(static_cast<int>(index) + 1, name); });
  }

  auto picker = create<TestPickerNode>(TestPickerNode::Params{.title = "宠物选择",
                                                              .inputWidth = 100,
                                                              .defaultText = "1",
                                                              .target = Weak<Node>(this),
                                                              .dataSource = petRecords()});
  picker->setName("pickerPet");
  testui::placeAt(picker.get(), kAnchorCenter, {screen.width / 2, kPickerY});
  addChild(std::move(picker), 1);
}

// Adds a skeleton without removing the one before; a caller that replaces a pet has to remove the
// old one first, since spine_ is overwritten here. The start clip is looped, and an empty name
// starts none.
void TestSpineLayer::createSpine(int kind, int picId, std::string_view animation) {
  if (!holder_) return;
  auto spine = create<Skeleton>("spines/" + getSpineName(kind, picId) + ".json");
  spine->setScale(kSpineScale);
  spine->setTimeScale(1);
  spine->setName("spine");
  if (!animation.empty()) spine->play(animation, true, 0);
  spine->setCompleteCallback([this](std::string_view clip) { animationFinished(clip); });
  spine->setEventCallback([this](std::string_view event) { animationEvent(event); });
  spine_ = holder_->addChild(std::move(spine));
}

// Brings the pet back to its looping idle after one of the attacks named in isOneShotAttack; the
// end of another clip changes nothing.
void TestSpineLayer::animationFinished(std::string_view clip) {
  if (!spine_ || !isOneShotAttack(clip)) return;
  spine_->setToSetupPose();
  spine_->clearTracks();
  spine_->play("idle", true, 0);
}

void TestSpineLayer::animationEvent(std::string_view event) {
  if (event != "hit") return;
  // The hurt sound follows the attack chosen last: picture 7 after "attack2" gives
  // "pet_sound/007_hurt2" and the suffix. Before the first attack the index is '1'.
  gAudioMgr->playEffect(fmt::format("pet_sound/{:03}_hurt{}.{}", curPicId_, soundIndex_, kAudioFileSuffix()));
}

void TestSpineLayer::changeAction(int /*index*/, std::string_view name) {
  if (!spine_) return;
  // Most pets have fewer than four attacks; the others' rigs lack the clip.
  if (!spine_->hasClip(name)) return showToast(fmt::format("这只宠物没有{}动作", name));
  // The old clip and the pose it left are cleared first, so that the new clip starts from the
  // setup pose. Only "idle" and "walk" loop.
  spine_->clearTracks();
  spine_->setToSetupPose();
  spine_->play(name, name == "idle" || name == "walk", 0);
  if (name.find("attack") == std::string_view::npos) return;
  // The last character of the clip's name is its number, so "attack3" stores '3' for the hit
  // event. This relies on every attack name ending in a single digit.
  soundIndex_ = name.back();
  gAudioMgr->playEffect(fmt::format("pet_sound/{:03}_{}.{}", curPicId_, name, kAudioFileSuffix()));
}

void TestSpineLayer::itemPickerDidChangeValue(TestPickerNode& /*picker*/, const Json& record) {
  const auto picId = record["picId"].integer();
  const auto kind = record["type"].integer();
  // A record without a picture or a type leaves the present pet on screen.
  if (!picId || !kind) return;
  curPicId_ = static_cast<int>(*picId);
  // The old skeleton must go before createSpine points spine_ at the new one; afterwards no handle
  // to it would be left and both would be seen.
  if (spine_) spine_->removeFromParent();
  createSpine(static_cast<int>(*kind), curPicId_, "idle");
}

}  // namespace lumora
