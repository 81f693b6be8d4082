// "指定掠夺": raids the farm of the player whose id is typed, instead of one that the server picks.
#pragma once

#include <optional>
#include <string_view>

#include "app/views/test/TestLayerBase.h"
#include "common/Key.h"

namespace lumora {

/// The player raided last from this panel.
inline constexpr Key<int64_t> kPlunderPid{"kPlunderPid"};

class TestPlunderLayer : public TestLayerBase {
 public:
  /// What the field shows before any id has been stored.
  static constexpr std::string_view kNoPid = "00000000";

  using TestLayerBase::TestLayerBase;

  /// A whole number above 0 that fits a player id, blanks round it aside; a fraction, a sign or a letter gives nothing.
  static std::optional<int64_t> parsePid(std::string_view text);

  void plunderOnClicked();

 protected:
  void init() override;

 private:
  Weak<testui::TestInputNode> input_;
};

}  // namespace lumora
