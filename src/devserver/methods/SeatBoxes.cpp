// Sky-drop and refine boxes. They are opened by count, not by id: a restore gives them new ids.
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

/// Far more than fit on a farm: the client deletes unanswered boxes without telling.
constexpr int64_t kMostHeld = 100;
constexpr int64_t kBestQuality = 4;
constexpr int64_t kSmallestPrize = 200;
constexpr int64_t kLargestPrize = 2000;

Reply addSkyDropBox(Call& call) {
  SeatBoxes& boxes = call.account.seatBoxes;
  const int64_t limit = call.tables.skyDropLimit(call.level("lv"));
  const int64_t id = call.params.integer("id");
  // Reported again after a lost answer, the box counts once towards the day's limit.
  if (std::ranges::count(boxes.skyDropIds, id) > 0) return Json::Object{{"tl", boxes.skyDropTotal}};
  if (boxes.skyDropTotal >= limit) return {Code::kBandLimit, {{"tl", boxes.skyDropTotal}}};
  if (boxes.skyDropHeld >= kMostHeld) return Code::kTooManyBoxes;

  boxes.skyDropIds.push_back(id);
  ++boxes.skyDropHeld;
  return Json::Object{{"tl", ++boxes.skyDropTotal}};
}

Reply openSkyDropBox(Call& call) {
  call.level("lv");
  SeatBoxes& boxes = call.account.seatBoxes;
  if (--boxes.skyDropHeld < 0) return Code::kNotEnough;
  // The farm may give the id to another box.
  std::erase(boxes.skyDropIds, call.params.integer("id"));
  return call.grantRedDiamonds(call.random.between(kSmallestPrize, kLargestPrize));
}

Reply addRefineBox(Call& call) {
  SeatBoxes& boxes = call.account.seatBoxes;
  const int64_t quality = call.params.integer("t", 1, kBestQuality);
  if (receiveOnce(boxes.refineIds, call.params.integer("id"))) ++boxes.refineHeld[quality];
  return Code::kOk;
}

Reply openRefineBox(Call& call) {
  SeatBoxes& boxes = call.account.seatBoxes;
  const int64_t quality = call.params.integer("t", 1, kBestQuality);
  if (--boxes.refineHeld[quality] < 0) return Code::kNotEnough;
  // The farm may give the id to another box.
  std::erase(boxes.refineIds, call.params.integer("id"));
  return call.grantRedDiamonds(call.random.between(kLargestPrize / 2, kLargestPrize) * quality);
}

}  // namespace

Methods seatBoxMethods() {
  return {{"addDwnBox", addSkyDropBox},
          {"rcDwnBox", openSkyDropBox},
          {"addLhBox", addRefineBox},
          {"rcLhBox", openRefineBox}};
}

}  // namespace lumora::devserver
