// "应用数据": the device's identity, the state of every advertising network and the log of their messages, as they
// were when the panel opened.
#pragma once

#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestDataLayer : public TestLayerBase {
 public:
  struct Row {
    std::string title;
    std::string value;
    /// A message, which wraps.
    bool wraps = false;
  };

  using TestLayerBase::TestLayerBase;

  /// Built when the panel is made.
  static std::vector<Row> collectRows();
  const std::vector<Row>& getRows() const { return rows_; }

 protected:
  void init() override;

 private:
  std::vector<Row> rows_;
};

}  // namespace lumora
