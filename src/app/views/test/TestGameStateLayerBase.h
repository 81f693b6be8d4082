// The stored-value editor of the developer panels: a list with a row per key, each with the control that fits the
// key's kind, writing every change back at once. It knows nothing of where values live: a subclass, or a store given to
// TestStoreEditorLayer, says how a key is read and written.
#pragma once

#include <optional>
#include <vector>

#include "app/views/test/TestPicker.h"

namespace lumora {

class GridViewLayer;

/// How a value is shown and typed.
enum class ValueKind {
  kText,
  /// Yes or no, with a toggle.
  kBool,
  /// Typed as text and written as a number; a text that is no number removes the value.
  kNumber,
  /// A time in seconds, typed as "2024-01-31 23:00" in UTC+8; a text of another length writes 0.
  kDate,
  /// A table, typed as JSON; text that does not decode writes an empty table.
  kJson,
  /// Too long for a row: shown in a dialog of its own.
  kStatic,
};

/// One row of an editor.
struct ConfigKey {
  std::string key;
  std::string title;
  ValueKind kind = ValueKind::kText;
  /// Handed to the getter for a key that holds nothing.
  Json defaultValue;
  /// Off: the value is shown and cannot be changed.
  bool isEditable = true;
  /// Records to choose the value from, by their ids; empty for a typed value.
  std::vector<Json> pickerDataSource;
  std::optional<int> pickerColumn;
  /// A text row whose field shows dots in place of what is typed, as for a password.
  bool isMasked = false;
  /// A number row: a number further from 0 than this is refused, as a text that is no number is.
  std::optional<double> largest;
};

/// Override initConfigKeys(), getConfigValue() and setConfigValue(); nothing else is needed. A missing value reads as
/// null and shows as "nil".
class TestGameStateLayerBase : public TestLayerBase, public PickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  virtual Json getConfigValue(const std::string& key, const Json& defaultValue) const;
  /// Null removes the value.
  virtual void setConfigValue(const std::string& key, const Json& value);

  /// True for anything but null and false.
  void setConfigBoolValue(const std::string& key, const Json& value);
  /// The number that a text or a number reads as, else null; null too beyond the row's largest.
  void setConfigNumberValue(const std::string& key, const Json& value);
  void setConfigDateValue(const std::string& key, const Json& value);
  /// Text that does not decode to a table writes an empty table; a panel may read JSON by a rule of its own.
  virtual void setConfigJsonValue(const std::string& key, const std::string& text);
  /// Writes a text as the row's kind says.
  void writeTyped(const ConfigKey& row, const std::string& text);

  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;

  const std::vector<ConfigKey>& getConfigKeys() const { return configKeys; }
  /// The value of a row as its control shows it.
  static std::string displayText(const ConfigKey& row, const Json& value);

 protected:
  /// The base's set-up, then initConfigKeys(), then initLayout().
  void init() override;
  virtual void initConfigKeys() {}
  virtual void initLayout();
  /// The height above the rows, for the title and anything a panel puts beside it.
  virtual float topRoom() const { return 66; }
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

  std::vector<ConfigKey> configKeys;

 private:
  void addValueControl(Node& cell, size_t index, const ConfigKey& row, const Json& value);
  void showDetails(const std::string& text);

  Weak<GridViewLayer> grid_;
};

/// An editor over any store: its rows, and how to read and write a key.
class TestStoreEditorLayer : public TestGameStateLayerBase {
 public:
  struct Store {
    std::function<Json(const std::string& key, const Json& defaultValue)> get;
    std::function<void(const std::string& key, const Json& value)> set;
  };

  TestStoreEditorLayer(Json params, std::vector<ConfigKey> keys, Store store)
      : TestGameStateLayerBase(std::move(params)), keys_(std::move(keys)), store_(std::move(store)) {}

  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  void setConfigValue(const std::string& key, const Json& value) override;

 protected:
  void initConfigKeys() override { configKeys = keys_; }

 private:
  std::vector<ConfigKey> keys_;
  Store store_;
};

/// "true", "True", "TRUE" and "1" are true; any other text is false.
bool boolWithString(std::string_view text);

}  // namespace lumora
