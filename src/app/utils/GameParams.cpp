/*
 * Looks a key up in the edition's table, and in the general one only if the first gives null.
 */
#include "app/utils/GameParams.h"

#include "base/Runtime.h"

namespace lumora {

std::string getParamValue(std::string_view key, std::string fallback) {
  Json value = runtime().files.readJson("tables/MaJiaParamsConfig.json")[key];
  if (value.isNull()) value = runtime().files.readJson("tables/GameParamsConfig.json")[key];
  // False counts as no value. In the edition's table it also hides the general entry, so the
  // fallback is returned.
  if (value.isNull() || value == Json(false)) return fallback;
  return value.string().value_or(value.dump());
}

}  // namespace lumora
