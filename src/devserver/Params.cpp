/*
 * Checks each parameter as it is read and throws BadRequest with its name, so that handlers see
 * only values that passed.
 */
#include "devserver/Params.h"

namespace lumora::devserver {

int64_t Params::integer(std::string_view name, int64_t low, int64_t high) const {
  const Json& value = values_[name];
  const auto whole = value.integer();
  // The comparison refuses fractions: 2.5 equals no whole number.
  if (!whole || value.number() != static_cast<double>(*whole) || *whole < low || *whole > high) throw BadRequest(name);
  return *whole;
}

double Params::amount(std::string_view name) const {
  const auto value = values_[name].number();
  if (!value || *value < 0) throw BadRequest(name);
  return *value;
}

std::string Params::text(std::string_view name) const {
  auto value = values_[name].string();
  if (!value) throw BadRequest(name);
  return std::move(*value);
}

Params Params::record(std::string_view name) const {
  if (!values_[name].isObject()) throw BadRequest(name);
  // The result refers to the caller's JSON, which must outlive it.
  return Params(values_[name]);
}

}  // namespace lumora::devserver
