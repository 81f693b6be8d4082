// Tips of the card game that this game grew out of: one at random, or all of them, from TipConfig. The farm's own
// hints come from the tutorial; nothing in play asks for these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"

namespace lumora {

class Json;

struct TipData {
  int id = 0;
  std::string content;

  const std::string& getContent() const { return content; }
  void setContent(std::string text) { content = std::move(text); }

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("content", self.content);
  }

  // For the log.
  Json toTable() const;
  std::string tostring() const;
};

class TipManager : public ManagerBase {
 public:
  /// Built from the table on the first call.
  const std::vector<TipData>& getTipDataArr();
  void setTipDataArr(std::vector<TipData> tips) { tipDataArr_ = std::move(tips); }
  /// One tip a row, in the table's order.
  void initConfig() override;

  /// Nothing when there are no tips, or when the one drawn is empty.
  std::optional<std::string> getRandomTipString();
  /// In the table's order; nothing when there are no tips.
  std::optional<std::vector<std::string>> getAllTipString();

 private:
  std::optional<std::vector<TipData>> tipDataArr_;
};

}  // namespace lumora
