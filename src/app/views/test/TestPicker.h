// Choosing a record of a table by its id: a field for the id with the record's name above it, and a "选择" button that
// opens a grid of all records.
#pragma once

#include <optional>
#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestPickerNode;

/// The owner of a picker, told when the id names another record or a record is chosen in the grid.
class PickerDelegate {
 public:
  virtual void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) = 0;

 protected:
  ~PickerDelegate() = default;
};

/// How the picker reads a record: each field also under its name with a trailing underscore. Ids compare as texts.
namespace pickerdata {
/// Null when the record has neither.
const Json& getDataId(const Json& record);
/// "5" for the number 5 and for the text "5"; empty for null.
std::string idText(const Json& id);
/// The first of the names that the record has, as text, else nothing.
std::optional<std::string> firstText(const Json& record, std::initializer_list<std::string_view> names);
}  // namespace pickerdata

/// The compact field. Its target is a node that is told of changes when it is a PickerDelegate, and that holds the
/// grid when it opens; without a target the node's parent holds it.
class TestPickerNode : public NodeBase {
 public:
  struct Params {
    std::string title = "选择";
    float inputWidth = 100;
    std::string defaultText;
    Weak<Node> target;
    std::vector<Json> dataSource;
    std::optional<int> column;
    std::optional<float> height;
    Color labelColor = kWhiteColor;
    bool disableInput = false;
  };

  explicit TestPickerNode(Params params) : params_(std::move(params)) {}

  /// Shows the record of that id, or changes nothing when there is none. Does not tell the owner.
  void resetData(const std::string& id);
  /// The same, and tells the owner of the record.
  void updateNameWithId(const std::string& id);
  /// The first record whose id reads as `id`.
  const Json* getDataWithId(const std::string& id) const;

  static const Json& getDataId(const Json& record) { return pickerdata::getDataId(record); }
  /// The name on the node's label: not a record's title.
  static std::string getDataName(const Json& record);

  std::string getText() const;
  void setText(const std::string& id) { resetData(id); }
  std::string getLabelString() const;
  void setLabelString(const std::string& text);
  /// The id last accepted.
  const std::optional<std::string>& getId() const { return tmpId_; }

  /// The key record of an editor row that the picker edits; null elsewhere.
  const Json& getConfigData() const { return configData_; }
  void setConfigData(Json data) { configData_ = std::move(data); }

  testui::TestInputNode* getInput() const { return input_.get(); }
  const std::vector<Json>& getDataSource() const { return params_.dataSource; }

  void handleInputChangeValue(const std::string& text);
  void btnOnClicked();

 protected:
  void init() override;

 private:
  Params params_;
  Weak<testui::TestInputNode> input_;
  Weak<Label> label_;
  std::optional<std::string> tmpId_;
  Json configData_;
};

/// The grid of all records, the current one in blue. It is added to a node, not pushed onto the dialog stack.
class TestPickerLayer : public TestLayerBase {
 public:
  struct Params {
    /// A number, or null when the field held none.
    Json selectedId;
    std::vector<Json> dataSource;
    int column = 4;
    float height = 90;
  };

  explicit TestPickerLayer(Params params);

  void cellOnClicked(const Json& record);
  static const Json& getDataId(const Json& record) { return pickerdata::getDataId(record); }
  static std::string getDate(const Json& record);
  /// The name in the grid, which prefers a record's title.
  static std::string getDataName(const Json& record);

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

  Params pickerParams_;
  Size cellSize_;
};

}  // namespace lumora
