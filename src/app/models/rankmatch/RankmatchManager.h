// The ranked matches of the older game server, as far as the developer's robot panel needs them: the match models
// and the periods of each. Only that server fills it, so in this game it stays empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/ManagerBase.h"
#include "base/Json.h"

namespace lumora {

/// A period is a record with an `id`, a `date` and a `name`, as the record picker reads it.
struct RankmatchModel {
  int64_t id = 0;
  std::vector<Json> rounds;

  int64_t getId() const { return id; }
};

class RankmatchManager : public ManagerBase {
 public:
  const std::vector<RankmatchModel>& getModelDataArr() const { return models_; }
  /// Nothing for an unknown model.
  std::optional<std::vector<Json>> getRoundDataArrWithModelId(int64_t modelId) const;
  void setModelDataArr(std::vector<RankmatchModel> models) { models_ = std::move(models); }

 private:
  std::vector<RankmatchModel> models_;
};

}  // namespace lumora
