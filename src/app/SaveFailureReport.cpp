#include "app/SaveFailureReport.h"

#include <fmt/format.h>

#include "app/uikit/Application.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/UnsavedText.h"
#include "base/Files.h"
#include "base/Runtime.h"

namespace lumora {

void SaveFailureReport::written(const std::string& path, std::error_code error) {
  if (!error) {
    failing_.erase(path);
    if (failing_.empty()) dismissed_ = false;
    return;
  }
  failing_.insert(path);
  if (dismissed_ || watch_.pending()) return;
  message_ = messageOf(error);
  // Not from inside the write, which may be that of a button's handler or of the last save of the run. And again
  // until the player has closed it: a dialog goes with its scene, and the next write may be long in coming.
  runtime().scheduler.after(*this, 0, [this] { tell(); });
  watch_ = runtime().scheduler.every(*this, kRetellSeconds, [this] { tell(); });
}

void SaveFailureReport::tell() {
  if (dismissed_ || failing_.empty()) return watch_.cancel();
  // Without a scene, or with the dialog open, the next beat looks again.
  if (dialog_ || !app->getController()) return;
  dialog_ = alertRoot().showSaveFailed(message_);
  if (dialog_) dialog_->setConfirmAction(*this, [this] { dismissed_ = !failing_.empty(); });
}

std::string SaveFailureReport::messageOf(std::error_code error) {
  if (error == FileRefusal::kTaken) {
    return "这座农场已在另一个游戏里打开，\n这里之后的进度都不会再保存。\n请关闭这个游戏，到那边接着玩吧。";
  }
  // No later save of this run will do better: the file is written again only once it has been read.
  if (error == FileRefusal::kUnreadable) {
    return "游戏进度没能保存：存档文件读不出来，\n游戏不会覆盖它。\n请检查存档文件后重新打开游戏。";
  }
  return fmt::format("游戏进度没能保存：{}。\n请清理存储空间或检查存档文件夹，游戏会在下次保存时再试。",
                     reasonOf(error));
}

std::string SaveFailureReport::reasonOf(std::error_code error) {
  const UnsavedText& text = unsavedText(error);
  if (text.isNumbered) return fmt::format("{}（错误码 {}）", text.cause, error.value());
  return std::string(text.cause);
}

}  // namespace lumora
