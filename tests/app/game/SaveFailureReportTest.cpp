#include "app/SaveFailureReport.h"
#include "base/Files.h"

namespace lumora {
namespace {

// The file layer's refusals are numbered as errno is; none may be read as a folder that may not be written.
TEST(SaveFailureReportTest, EachCauseIsToldInItsOwnWords) {
  const struct {
    std::error_code error;
    std::string message;
  } cases[] = {
      {std::make_error_code(std::errc::no_space_on_device),
       "游戏进度没能保存：存储空间已满。\n请清理存储空间或检查存档文件夹，游戏会在下次保存时再试。"},
      {std::make_error_code(std::errc::permission_denied),
       "游戏进度没能保存：存档所在的文件夹不允许写入。\n请清理存储空间或检查存档文件夹，游戏会在下次保存时再试。"},
      {FileRefusal::kNotPlain,
       "游戏进度没能保存：存档文件不是游戏自己的文件。\n请清理存储空间或检查存档文件夹，游戏会在下次保存时再试。"},
      {FileRefusal::kLinked,
       "游戏进度没能保存：存档文件不是游戏自己的文件。\n请清理存储空间或检查存档文件夹，游戏会在下次保存时再试。"},
      {FileRefusal::kUnreadable,
       "游戏进度没能保存：存档文件读不出来，\n游戏不会覆盖它。\n请检查存档文件后重新打开游戏。"},
      {FileRefusal::kTaken,
       "这座农场已在另一个游戏里打开，\n这里之后的进度都不会再保存。\n请关闭这个游戏，到那边接着玩吧。"},
  };
  for (const auto& [error, message] : cases) EXPECT_EQ(SaveFailureReport::messageOf(error), message) << error;
}

}  // namespace
}  // namespace lumora
