// Editors of stored values: the launcher's own store, the simulated channel login, the developer's overrides of the
// online parameters, the user-default store and the per-day store. Each is a table of rows over one store.
#pragma once

#include "app/views/test/TestGameStateLayerBase.h"

namespace lumora {

class ViewRegistry;
class ZyButton;

/// The launcher's values. Only the channel id is ever written, and only on the "dev" environment.
class TestLaunchDataValueLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

  /// The lowest and highest channel id that may replace the packaged one.
  static constexpr int kMinChannelId = 0;
  static constexpr int kMaxChannelId = 999;

  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  /// A missing value is channel 0; a value outside 0 to 999, or not whole, is dropped.
  void setConfigValue(const std::string& key, const Json& value) override;

 protected:
  void initConfigKeys() override;
};

/// Rows over the user-default store, read and written as they stand.
class TestUserDefaultEditor : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  void setConfigValue(const std::string& key, const Json& value) override;
};

/// The switches and times of the simulated channel login, which only builds with the release flag off honour.
class TestAuthorizeDataValueLayer : public TestUserDefaultEditor {
 public:
  using TestUserDefaultEditor::TestUserDefaultEditor;

 protected:
  void initConfigKeys() override;
};

/// Overrides of the online parameters by name. While the switch at the top is on, every parameter answers from the
/// overrides, or its own default when it has none.
class TestOnlineParamsLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  /// Null removes the override.
  void setConfigValue(const std::string& key, const Json& value) override;

  /// Switches the overrides off, then shows what every row's parameter reads as without them.
  void dumpParams();
  /// One line per row: "name=value".
  std::string paramsText();

 protected:
  void init() override;
  void initConfigKeys() override;
  virtual float dumpTitleSize() const { return 60; }
  /// Room for the title and the override switch, and below them the dump button.
  float topRoom() const override;

 private:
  Weak<ZyButton> openSwitch_;
};

/// The three overrides that the game reads: the real ads, the rival pets' details in a fight, the diamond goods.
class TestParamsLayer : public TestOnlineParamsLayer {
 public:
  using TestOnlineParamsLayer::TestOnlineParamsLayer;

 protected:
  void initConfigKeys() override;
  float dumpTitleSize() const override { return 40; }
};

/// Settings of the user-default store that developers change most.
class TestCommonUserDefaultLayer : public TestUserDefaultEditor {
 public:
  using TestUserDefaultEditor::TestUserDefaultEditor;

  /// Also takes the channel id to the launcher's store and shows or hides the frame statistics.
  void setConfigValue(const std::string& key, const Json& value) override;

 protected:
  void initConfigKeys() override;
};

/// The user-default store's settings and records at large.
class TestNormalValueLayer : public TestCommonUserDefaultLayer {
 public:
  using TestCommonUserDefaultLayer::TestCommonUserDefaultLayer;

 protected:
  void initConfigKeys() override;
};

/// Today's values; the keys that belong to a player end in the player id of when the panel was built.
class TestNormalTodayValueLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  void setConfigValue(const std::string& key, const Json& value) override;

 protected:
  void initConfigKeys() override;
};

/// The account record of the older login.
class TestUserValueLayer : public TestUserDefaultEditor {
 public:
  using TestUserDefaultEditor::TestUserDefaultEditor;

 protected:
  void initConfigKeys() override;
};

/// Adds each editor under its class name; the makers refuse with the release flag on.
void registerValueLayers(ViewRegistry& views);

}  // namespace lumora
