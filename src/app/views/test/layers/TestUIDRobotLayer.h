// "机器人信息": binds a robot of the game server to a target rank in one period of a ranked match, and opens the
// panels of the robots bound so far and of the last match report.
#pragma once

#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestUIDRobotLayer : public TestLayerBase {
 public:
  /// A model that has periods, in the order of the manager's list.
  struct Source {
    int64_t id = 0;
    std::vector<Json> data;
  };
  static constexpr float kModelSpacing = 200;
  static constexpr int kCompanionZ = 100;

  using TestLayerBase::TestLayerBase;

  /// "局域网" and "未知" say nothing of a city; they become "北京", as does no area at all.
  static std::string cityOf(const std::optional<std::string>& area);

  void modeIdOnClick(int64_t modelId);
  void bindOnClicked();
  void responseRankmatchBindRobot(int code);
  const std::vector<Source>& getSourceData() const { return sourceData_; }

 protected:
  void init() override;

 private:
  void initLayout();
  void addCompanion(std::string_view viewName, std::string_view title);
  void periodChosen(const Json& period);

  std::vector<Source> sourceData_;
  Weak<testui::TestInputNode> rankInput_;
  Weak<testui::TestInputNode> roundInput_;
  Weak<testui::TestInputNode> cityInput_;
  Weak<Label> periodLabel_;
};

}  // namespace lumora
