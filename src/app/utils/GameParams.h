// The product's own texts and links: the general parameters, overlaid with those of the edition.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

/// The keys are "shareUrl", "shareTitle", "shareDescription", "showkEula", "companyName" and "copyRight".
std::string getParamValue(std::string_view key, std::string fallback = {});

}  // namespace lumora
