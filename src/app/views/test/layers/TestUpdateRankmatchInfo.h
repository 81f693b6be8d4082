// "数据上报": the last ranked-match report that has reached the game: the match, the rank, the trophies, the player's
// level and nickname, and the report as it came.
#pragma once

#include <map>
#include <optional>

#include "app/views/test/TestLayerBase.h"
#include "base/Event.h"

namespace lumora {

/// A report of the game server; each field that is present replaces its line.
struct RankmatchReport {
  struct Data {
    std::optional<Json> roundId;
    std::optional<Json> rank;
    std::optional<Json> value;
  };
  std::optional<Data> data;
  /// So spelt in the report.
  std::optional<Json> levle;
  std::optional<Json> nickName;
  std::optional<std::string> json;
};
inline constexpr Event<RankmatchReport> EVENT_UPDATE_RANKMATCH_INFO{"updateRankmatchInfo"};

class TestUpdateRankmatchInfo : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  void reloadData(const RankmatchReport& report);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initLayout();
  void setLine(std::string_view name, std::string_view caption, const Json& value);

  std::map<std::string, Weak<Label>, std::less<>> lines_;
};

}  // namespace lumora
