/*
 * Builds the icon name, bonus text and badge that present a trial buff in the shop and in its
 * purchase dialog.
 */
#include "app/views/alert/battle/TrialBuffLook.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Tower.h"
#include "app/uikit/NodeEx.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kBadgePadding = 10;

}  // namespace

std::string buffIcon(int buffId) { return fmt::format("#buff_icon_{}.png", buffId); }

// A flat value takes precedence over a percentage. The format drops trailing zeros, so 120 gives
// "+120%" and 0.5 gives "+0.5".
std::string buffBonusText(const BuffAddInfo& held) {
  if (held.addValue > 0) return fmt::format("+{:.14g}", held.addValue);
  return held.addPercent > 0 ? fmt::format("+{:.14g}%", held.addPercent) : "";
}

void showHeldBadge(const Node& root, int buffId) {
  const std::optional<BuffAddInfo> held = gMgr->getPetManager().tower().getBuffAddInfo(buffId);
  Node& badge = view(root, "imgBuff");
  badge.setVisible(held.has_value());
  if (!held) return;
  const std::string bonus = buffBonusText(*held);
  Label& text = view<Label>(badge, "labBuff");
  text.setText(bonus.empty() ? "生效中" : fmt::format("{}个:{}", held->buffCount, bonus));
  // The badge is fitted to its text, so the text has to be set first.
  badge.setContentSize({text.contentSize().width + kBadgePadding, badge.contentSize().height});
}

}  // namespace lumora
