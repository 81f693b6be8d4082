// How a trial buff is shown wherever it appears.
#pragma once

#include <string>

namespace lumora {

class Node;
struct BuffAddInfo;

std::string buffIcon(int buffId);
/// "+120%"; empty for a buff that changes an element.
std::string buffBonusText(const BuffAddInfo& held);
/// Fills the "imgBuff" and "labBuff" below `root`, and hides them unless the buff is held.
void showHeldBadge(const Node& root, int buffId);

}  // namespace lumora
