// When the farm's visitors come and go: the flying chest, the frog, the lotus, the landlord and the two counters.
#pragma once

#include "app/configs/AdPosition.h"
#include "app/views/home/FarmPart.h"
#include "app/views/home/entries/EventEntry.h"

namespace lumora {

class EventEntries : public FarmPart {
 public:
  explicit EventEntries(HomeMainLayer& farm);

  /// Shows those that are due on arrival. The lotus stays away from the first visit of a run.
  void start(bool firstEnter);
  /// The rigs of every visitor that start() may show, for the farm to read ahead.
  static std::vector<std::string> arrivalRigs();

  void showOnlineNode();
  void showFrogNode();
  /// Blooms if it has videos left today.
  void offerHehuaNode();
  void showQrGamesNode();
  /// The groundhog, who pops up and down for ten minutes. Nothing on the farm calls him at present.
  void showTuboshuNode();
  void showRdBoxAndDraw();
  void reloadRedPoints();

 private:
  EventEntry* addEntry(const EventEntry::Look& look, Vec2 feet, std::string_view label, std::function<void()> open);
  void handleAdTasksCompleted(AdPosition position);

  Weak<EventEntry> onlineRwNode_;
  Weak<EventEntry> frogNode_;
  Weak<EventEntry> hehuaNode_;
  Weak<EventEntry> qrGamesNode_;
  Weak<EventEntry> tuboshuNode_;
};

}  // namespace lumora
