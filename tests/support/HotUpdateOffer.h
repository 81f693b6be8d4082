// Puts a folder of resources on offer as a hot update.
#pragma once

#include <fmt/format.h>

#include "devserver/StandIn.h"
#include "hotupdate/Packer.h"

namespace lumora {

/// `rules` are further members of the channel document, each with its comma. Gives the served folder.
inline std::filesystem::path offerHotUpdate(devserver::StandIn& server, const std::filesystem::path& resources,
                                            int64_t version, std::string_view rules = "") {
  const std::filesystem::path served = server.servedDirectory() / "resfile/lumora/dev/update";
  hotupdate::pack({resources}, served);
  const auto document =
      fmt::format(R"({{{} "ver": {{"1.26": {{"resCode": {}, "path": "update/"}}}}}})", rules, version);
  server.setChannelDocument(Json::parse(document).value());
  return served;
}

}  // namespace lumora
