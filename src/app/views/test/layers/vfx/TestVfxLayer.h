// "弹窗特效": one button for each of the game's reward, battle and event dialogs and three of its animations, opened
// with sample values. They are the game's own dialogs and pay and call the server as in play.
#pragma once

#include <functional>
#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestVfxLayer : public TestLayerBase {
 public:
  struct Entry {
    int id = 0;
    std::string name;
    std::function<void()> open;
  };
  static constexpr int kColumns = 4;
  static constexpr float kRowSpacing = 100;

  using TestLayerBase::TestLayerBase;

  /// Built once with the panel, so that the offline income is that of the moment it opened.
  const std::vector<Entry>& getEntries() const { return entries_; }
  /// By its place in the list, from 0.
  void entryOnClicked(size_t index);

 protected:
  void init() override;

 private:
  std::vector<Entry> makeEntries() const;

  std::vector<Entry> entries_;
};

}  // namespace lumora
