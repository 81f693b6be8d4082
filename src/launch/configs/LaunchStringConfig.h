// Every text that the launcher shows.
#pragma once

#include <string>
#include <string_view>

#include "launch/configs/LaunchStatusConfig.h"

namespace lumora::launch {

inline constexpr const char* StrTransitionTip = "正在获取更新信息";
inline constexpr const char* StrVersionFormat = "版本号:{} 资源号:{}";
inline constexpr const char* StrRegengCountDownFormat = "{}秒后可点击";
inline constexpr const char* StrProgressFormat = "{}%";
inline constexpr const char* StrAppCheckUpdateError = "网络异常，无法检查到更新信息";
inline constexpr const char* StrAppCheckUpdateNone = "当前是最新版本";
/// Once, after a start that failed on a hot update, which is then set aside.
inline constexpr const char* StrRegengSetAside = "更新内容无法使用，已恢复原版资源";

/// An alert's button does what its title says.
inline constexpr std::string_view kTitleExit = "退出游戏";
inline constexpr std::string_view kTitleDownload = "立即更新";
inline constexpr std::string_view kTitleResume = "继续下载";
inline constexpr std::string_view kTitleInstall = "立即安装";
inline constexpr std::string_view kTitleIgnore = "暂不更新";
inline constexpr std::string_view kTitleIgnoreInstall = "暂不安装";
inline constexpr std::string_view kTitleHide = "隐藏弹窗";
/// Goes on to the game without the update.
inline constexpr std::string_view kTitleEnter = "进入游戏";

/// An empty title hides its button.
struct ButtonTitles {
  std::string_view left;
  std::string_view right;
};

/// `failure` tells what a FAIL came from.
std::string StrRegengInfo(RegengStatus status, double megabytes, RegengFailure failure);
std::string_view StrRegengTip(RegengStatus status);
/// Empty for no toast.
std::string_view StrRegengToast(RegengStatus status, RegengFailure failure);
ButtonTitles StrRegengBtnTitle(bool forced, RegengStatus status, RegengFailure failure);

std::string StrUpdateInfo(DownloadStatus status, std::string_view version);
std::string_view StrUpdateToast(DownloadStatus status);
/// In the launcher, and in the game.
ButtonTitles StrUpdateBtnTitle(bool forced, DownloadStatus status);
ButtonTitles StrAppUpdateBtnTitle(bool forced, DownloadStatus status);

}  // namespace lumora::launch
