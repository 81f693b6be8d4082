#include "app/views/legacy/LegacyViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/legacy/EquipInfoAlertLayer.h"
#include "app/views/legacy/GainAwardAlertLayer.h"
#include "app/views/legacy/HeadButtonNode.h"
#include "app/views/legacy/ImageEffect.h"
#include "app/views/legacy/ItemTimeOverAlertLayer.h"
#include "app/views/legacy/SparkEffect.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

/// Above the screens of every scene.
constexpr int kAboveScene = 10;

/// Effects go to the middle of the screen, or to `pos`.
template <class Effect>
std::unique_ptr<Node> placed(std::unique_ptr<Effect> effect, const Json& params) {
  const auto pos = fromJsonOr<std::vector<float>>(params["pos"], {360, 640});
  if (pos.size() == 2) effect->setPosition({pos[0], pos[1]});
  effect->setZOrder(kAboveScene);
  return effect;
}

}  // namespace

void registerLegacyViews(ViewRegistry& views) {
  // {"items": [{"id": 101, "count": 5000}], "vipItems": [...], "firstItems": [...]}
  views.add<GainAwardAlertLayer>("GainAwardAlertLayer");
  // {"equip": {"id": 3001, "name": "...", "detail": "...", "count": 1}}
  views.add<EquipInfoAlertLayer>("EquipInfoAlertLayer");
  // {"data": {"items": [...]}, "info": {"leftBtnType": 1, "leftBtnTitle": "续 费", ...}}
  views.add<ItemTimeOverAlertLayer>("ItemTimeOverAlertLayer");
  // {"url": "...", "sex": 1, "pos": [x, y]}
  views.add("HeadButtonNode", [](const Json& params) -> std::unique_ptr<Node> {
    auto head = create<HeadButtonNode>();
    if (const auto sex = fromJson<int>(params["sex"])) head->setSex(*sex);
    if (const auto url = fromJson<std::string>(params["url"])) head->setIconUrl(*url);
    return placed(std::move(head), params);
  });
  // The parameters of a burst, and "pos"; "emitTime" above 0 with "lifeTime" -1 keeps it going.
  views.add("SparkEffect", [](const Json& params) -> std::unique_ptr<Node> {
    SparkParams spark;
    readJson(params["lifeTime"], spark.lifeTime);
    readJson(params["emitMax"], spark.emitMax);
    readJson(params["emitRadius"], spark.emitRadius);
    readJson(params["emitTime"], spark.emitTime);
    readJson(params["emitLife"], spark.emitLife);
    return placed(create<SparkEffect>(std::move(spark)), params);
  });
  // {"fileName": a pixel file, "rectList": {"weightCount", "rectList": [...]}, "startParticleCount", "pos"}
  views.add("ImageEffect", [](const Json& params) -> std::unique_ptr<Node> {
    ImageEffectParams effect{.fileName = fromJsonOr<std::string>(params["fileName"]),
                             .rectList = fromJsonOr<EmissionRegions>(params["rectList"])};
    readJson(params["startParticleCount"], effect.startParticleCount);
    readJson(params["updateCount"], effect.updateCount);
    readJson(params["maxSize"], effect.maxSize);
    return placed(create<ImageEffect>(std::move(effect)), params);
  });
}

}  // namespace lumora
