/*
 * Sorts an error into one of six fixed texts: the file layer's own refusals first, then the
 * category, then the errno value. The texts are constants, so a returned reference stays valid.
 */
#include "app/utils/UnsavedText.h"

#include <cerrno>

#include "base/Files.h"

namespace lumora {
namespace {

constexpr UnsavedText kFull{"存储空间已满", "游戏进度无法保存，请清理存储空间后再试"};
constexpr UnsavedText kFolderLocked{"存档所在的文件夹不允许写入", "游戏进度无法保存：存档所在的文件夹不允许写入"};
constexpr UnsavedText kNotOwn{"存档文件不是游戏自己的文件", "游戏进度无法保存：存档文件不是游戏自己的文件"};
constexpr UnsavedText kUnreadable{"存档文件读不出来", "游戏进度无法保存：存档文件读不出来，游戏不会覆盖它"};
constexpr UnsavedText kTaken{"这座农场已在另一个游戏里打开", "这座农场已在另一个游戏里打开，这里的进度不会再保存"};
constexpr UnsavedText kWriteFailed{"存档文件写入出错", "游戏进度无法保存：存档文件写入出错", true};

}  // namespace

const UnsavedText& unsavedText(std::error_code error) {
  if (error == FileRefusal::kTaken) return kTaken;
  if (error == FileRefusal::kUnreadable) return kUnreadable;
  // The file layer's own refusals share their numbers with errno's.
  if (error.category() != std::generic_category() && error.category() != std::system_category()) return kNotOwn;
  // Reached only with the generic or the system category, so the value reads as an errno; EIO, for
  // one, takes the default.
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
      return kFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return kFolderLocked;
    default:
      return kWriteFailed;
  }
}

}  // namespace lumora
