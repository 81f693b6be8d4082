// What the buttons of the message dialogs do, and which closing dialogs carry on the farm's start-up chain.
#pragma once

namespace lumora {

class AlertLayerBase;
class ControllerBase;

class AlertLayerProtocal {
 public:
  explicit AlertLayerProtocal(ControllerBase& target) : target_(target) {}

  void alertDidClickedClose(AlertLayerBase& alert) const;
  void alertDidClickedLeft(AlertLayerBase& alert) const;
  void alertDidClickedRight(AlertLayerBase& alert) const;

 private:
  void saveAndExit() const;
  void copyShareText(const AlertLayerBase& alert) const;

  ControllerBase& target_;
};

}  // namespace lumora
