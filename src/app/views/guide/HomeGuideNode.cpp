/*
 * Runs the farm's speech bubbles, which already stand in the layout and are shown or hidden by
 * their opacity alone. The notice methods share one path: find the bubble by id, fill it with a
 * text from the guide rows, then start the fades that suit the kind of notice. Each bubble
 * remembers its seat and its last variant between calls. A new notice for an id replaces the one
 * that is playing there, while other bubbles carry on.
 */
#include "app/views/guide/HomeGuideNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Logging.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

// Each id here needs a node of that number in the layout, with a "labNotice" label and an
// "imgNotice" body inside it.
constexpr int kBubbleIds[] = {kGuideFeed,    kGuideCollect, kGuideHireFeeder, kGuideHireStockman,
                              kGuideTower,   kGuidePlunder, kHintFarm,        kHintFeeder,
                              kHintStockman, kHintPet,      kHintEgg,         kHintTopPet};
constexpr Vec2 kAboveSeat{75, 162};
constexpr float kTextMargins = 30;
constexpr float kScreenMargin = 6;
constexpr double kShortStay = 5;
constexpr double kLongStay = 8;
constexpr double kRepeatPause = 20;

// A missing row or variant gives an empty text, so the bubble still shows, but without words.
std::string textOf(int id, int variant = 1) {
  const GuideRow* row = gMgr->getGuideManager().getConfigGuideStepById(id);
  return row ? row->variant(variant).value_or("") : "";
}

// A stay of 5 takes 6.4 seconds in all and ends with the bubble transparent again.
ActionPtr comeAndGo(double stay) { return act::sequence(act::fadeIn(0.4), act::delay(stay), act::fadeOut(1)); }

}  // namespace

void HomeGuideNode::init() {
  for (const int id : kBubbleIds) {
    Node& node = view(*layout_, fmt::format("nodeGuide{}", id));
    bubbles_[id] = {.node = &node,
                    .text = convertToRichLabel(view<Label>(node, "labNotice"), {.lineSpace = 4, .dimensions = true})};
  }
}

HomeGuideNode::Bubble* HomeGuideNode::findBubble(int id) {
  if (const auto found = bubbles_.find(id); found != bubbles_.end()) return &found->second;
  printInfo("no bubble for guide {}", id);
  return nullptr;
}

void HomeGuideNode::fill(Bubble& bubble, const std::string& text, Node* seat) {
  // A sequence left from the last notice would go on fading the new text. The opacity is not
  // touched here, so each caller has to bring the bubble into view.
  bubble.node->stopAllActions();
  bubble.text->setString(text);
  // Stored even when null, so that a bubble no longer tied to a seat is not closed with it. Its
  // node then keeps its last position.
  bubble.seat = seat;
  if (seat) bubble.node->setPosition(seat->toWorld(kAboveSeat));

  // The tail stays with the speaker while the body keeps inside the screen.
  Node& body = view(*bubble.node, "imgNotice");
  body.setContentSize({body.contentSize().width, bubble.text->getHeight() + kTextMargins});
  // With a body 300 wide the reach is 156, so a bubble at x 108 has its body moved 48 to the
  // right. The limits only hold for a body at most as wide as the screen less both margins.
  const float x = bubble.node->position().x;
  const float reach = body.contentSize().center().x + kScreenMargin;
  body.setPositionX(std::clamp(x, reach, screenSize().width - reach) - x);
}

void HomeGuideNode::showNotice(int id, bool repeating, bool eitherText) {
  Bubble* bubble = findBubble(id);
  if (!bubble) return;
  // Drawn once for each call: a repeating notice keeps the same text on every return.
  fill(*bubble, textOf(id, eitherText ? runtime().random.between(1, 2) : 1));
  if (repeating) {
    // A round lasts 29.4 seconds: the voice, if the id has one, then 9.4 in view and 20 of pause.
    bubble->node->runAction(act::forever(
        act::sequence(act::call([id] { playGuideEffect(id); }), comeAndGo(kLongStay), act::delay(kRepeatPause))));
  } else {
    playGuideEffect(id);
    // An interrupted fade may have left any opacity behind.
    bubble->node->setOpacity(255);
  }
}

void HomeGuideNode::showOnceNotice(int id, const std::vector<int>& variants, Node* seat, bool cycle) {
  Bubble* bubble = findBubble(id);
  if (!bubble) return;
  playGuideEffect(id);

  const auto last = std::ranges::find(variants, bubble->lastVariant);
  if (cycle && last != variants.end()) {
    // With variants 1, 2, 3 a bubble that last showed 3 goes back to 1. If the last one is not in
    // the list, as on the first showing with such a list, one is drawn at random.
    bubble->lastVariant = last + 1 == variants.end() ? variants.front() : last[1];
  } else {
    bubble->lastVariant = runtime().random.pick(variants);
  }
  fill(*bubble, textOf(id, bubble->lastVariant), seat);
  bubble->node->runAction(comeAndGo(id == kGuideFeed ? kLongStay : kShortStay));
}

void HomeGuideNode::showNotice2(int id, std::function<void()> done) {
  Bubble* bubble = findBubble(id);
  if (!bubble) return;
  fill(*bubble, textOf(id, 2));
  // The callback comes last in the sequence, so it is not reached if the notice is closed or
  // replaced before then, or if the id has no bubble.
  bubble->node->runAction(act::sequence(comeAndGo(kShortStay), act::call(std::move(done))));
}

void HomeGuideNode::showFormatNotice(int id, Node* seat, const Placeholders& values) {
  Bubble* bubble = findBubble(id);
  if (!bubble) return;
  fill(*bubble, fillPlaceholders(textOf(id), values), seat);
  bubble->node->runAction(comeAndGo(kShortStay));
}

void HomeGuideNode::closeNotice(int id) {
  Bubble* bubble = findBubble(id);
  if (!bubble) return;
  bubble->node->stopAllActions();
  // Stopping alone would freeze the bubble at whatever opacity it had reached.
  bubble->node->setOpacity(0);
}

void HomeGuideNode::closeNoticesOver(const Node& seat) {
  for (const auto& [id, bubble] : bubbles_) {
    if (bubble.seat == &seat) closeNotice(id);
  }
}

void HomeGuideNode::playGuideEffect(int id) {
  const std::string voice = fmt::format("guide_sound/guide_{}", id);
  // Only these two ids have a voice; for the others this does nothing.
  if (id == kGuideTower) gAudioMgr->playEffects(voice, {2, 3, 3, 3});
  if (id == kGuidePlunder) gAudioMgr->playEffects(voice, {3, 3, 3});
}

}  // namespace lumora
