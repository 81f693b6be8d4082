/*
 * Loads the tip rows into memory on first use and hands out one text or all of them. Both text
 * getters go through getTipDataArr, so a list given to setTipDataArr is used in place of the
 * table.
 */
#include "app/models/tip/TipManager.h"

#include "app/configs/Tables.h"
#include "app/configs/rows/ShopRows.h"
#include "base/Json.h"
#include "base/Runtime.h"

namespace lumora {

Json TipData::toTable() const { return Json::Object{{"id", id}, {"content", content}}; }

std::string TipData::tostring() const { return toTable().dump(); }

const std::vector<TipData>& TipManager::getTipDataArr() {
  if (!tipDataArr_) initConfig();
  return *tipDataArr_;
}

// Replaces whatever list is held, including one that was set by hand.
void TipManager::initConfig() {
  std::vector<TipData> tips;
  tips.reserve(gTables->cardGameTips().size());
  for (const CardGameTipRow& row : gTables->cardGameTips()) tips.push_back({.id = row.id, .content = row.content});
  tipDataArr_ = std::move(tips);
}

std::optional<std::string> TipManager::getRandomTipString() {
  const auto& tips = getTipDataArr();
  // Must come before the draw, which needs at least one tip to pick from.
  if (tips.empty()) return std::nullopt;
  const TipData& tip = tips[runtime().random.index(tips.size())];
  if (tip.content.empty()) return std::nullopt;
  return tip.content;
}

std::optional<std::vector<std::string>> TipManager::getAllTipString() {
  const auto& tips = getTipDataArr();
  if (tips.empty()) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(tips.size());
  for (const TipData& tip : tips) texts.push_back(tip.content);
  return texts;
}

}  // namespace lumora
