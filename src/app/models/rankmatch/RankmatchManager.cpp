/*
 * Finds a match model by id in a linear search and returns a copy of its periods.
 */
#include "app/models/rankmatch/RankmatchManager.h"

namespace lumora {

std::optional<std::vector<Json>> RankmatchManager::getRoundDataArrWithModelId(int64_t modelId) const {
  for (const RankmatchModel& model : models_) {
    if (model.id == modelId) return model.rounds;
  }
  return std::nullopt;
}

}  // namespace lumora
