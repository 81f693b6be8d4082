/*
 * Supplies the launcher's update texts and button titles, looked up by status. Two tables, one for
 * the hot update and one for the store update's package, hold a row per enumerator, and the Str
 * functions pick a field from the row. Failures of the hot update that a retry over a better
 * network cannot mend are handled before the table is asked.
 */
#include "launch/configs/LaunchStringConfig.h"

#include <fmt/format.h>

namespace lumora::launch {
namespace {

// One row of a table. Fields left out at the end of an initializer are empty, as the tip is
// throughout the store update's table.
struct Texts {
  std::string_view info;
  std::string_view toast;
  ButtonTitles forced;
  ButtonTitles optional;
  std::string_view tip;

  ButtonTitles titles(bool isForced) const { return isForced ? forced : optional; }
};

// The size shows with one decimal: 12.34 becomes 12.3M.
constexpr std::string_view kOffer = "发现更新内容，更新大小:{:.1f}M，是否立即更新？";
constexpr std::string_view kDownloading = "下载中，请保持网络畅通";
constexpr std::string_view kFailed = "下载失败，请保持网络畅通再试";
constexpr std::string_view kPaused = "检测到网络变更，下载被暂停";
constexpr std::string_view kFailedToast = "下载失败，请重新下载";
constexpr std::string_view kPausedToast = "由于网络问题，下载被暂停啦";
constexpr std::string_view kRestartToast = "下载完成，请重启游戏完成更新";
constexpr std::string_view kDiskFull = "存储空间不足，请清理后再试";
constexpr std::string_view kDiskFullToast = "存储空间不足，请清理后重新下载";
constexpr std::string_view kContentRefused = "更新内容有误，暂时无法更新\n可先进入游戏";
constexpr std::string_view kContentRefusedToast = "更新内容有误，暂时无法更新";

/// A refused update cannot be had now, so even a forced one lets the player into the game on the resources he has.
constexpr ButtonTitles kContentRefusedTitles{kTitleEnter, kTitleResume};

// The failure kind counts only while the status is FAIL, so a kind passed along with another
// status has no effect.
bool isFailure(RegengStatus status, RegengFailure failure, RegengFailure kind) {
  return status == RegengStatus::FAIL && failure == kind;
}

// The status is the index, unchecked: the rows must follow the order of RegengStatus, and a new
// enumerator needs its row at the same place. The tables are static, so the returned reference
// stays valid.
const Texts& texts(RegengStatus status) {
  static constexpr Texts kRunning{kDownloading, "", {}, {kTitleHide}, "正在更新"};
  static constexpr Texts kByStatus[] = {
      {kOffer, "", {kTitleExit, kTitleDownload}, {kTitleIgnore, kTitleDownload}, "检查更新中"},
      kRunning,
      {"下载完成，立即启动游戏", kRestartToast, {}, {}, "更新完成"},
      kRunning,
      {"下载完成，为了让您有更好的体验\n建议重新进入游戏完成更新",
       kRestartToast,
       {kTitleExit},
       {kTitleHide, kTitleExit},
       "更新完成"},
      {kFailed, kFailedToast, {kTitleExit, kTitleResume}, {kTitleHide, kTitleResume}, "更新失败"},
      {kPaused, kPausedToast, {"", kTitleExit}, {kTitleHide, kTitleResume}, "更新暂停"},
      kRunning,
      {kOffer, "", {kTitleExit, kTitleDownload}, {kTitleIgnore, kTitleDownload}, "正在更新"},
  };
  return kByStatus[static_cast<size_t>(status)];
}

// Works as the table above, in the order of DownloadStatus; START and DOWNLOADING share a row.
const Texts& texts(DownloadStatus status) {
  static constexpr Texts kRunning{kDownloading, "", {}, {kTitleHide}};
  static constexpr Texts kByStatus[] = {
      {"发现新版本{}，是否立即更新？", "", {kTitleExit, kTitleDownload}, {kTitleIgnore, kTitleDownload}},
      kRunning,
      kRunning,
      {"下载完成，请安装游戏完成更新",
       "下载完成，请点击安装",
       {kTitleExit, kTitleInstall},
       {kTitleIgnoreInstall, kTitleInstall}},
      {kFailed, kFailedToast, {kTitleExit, kTitleResume}, {"", kTitleResume}},
      {kPaused, kPausedToast, {kTitleExit, kTitleResume}, {"", kTitleResume}},
  };
  return kByStatus[static_cast<size_t>(status)];
}

}  // namespace

std::string StrRegengInfo(RegengStatus status, double megabytes, RegengFailure failure) {
  if (isFailure(status, failure, RegengFailure::kDiskFull)) return std::string(kDiskFull);
  if (isFailure(status, failure, RegengFailure::kContent)) return std::string(kContentRefused);
  // The pattern is known only at run time, so a malformed one throws here instead of failing the
  // build. Rows without a placeholder ignore the size; a literal brace in a row must be doubled.
  return fmt::format(fmt::runtime(texts(status).info), megabytes);
}

std::string_view StrRegengTip(RegengStatus status) { return texts(status).tip; }

std::string_view StrRegengToast(RegengStatus status, RegengFailure failure) {
  if (isFailure(status, failure, RegengFailure::kDiskFull)) return kDiskFullToast;
  if (isFailure(status, failure, RegengFailure::kContent)) return kContentRefusedToast;
  return texts(status).toast;
}

ButtonTitles StrRegengBtnTitle(bool forced, RegengStatus status, RegengFailure failure) {
  // Only a forced update needs other titles here. A full disk keeps the buttons of the FAIL row,
  // as a network failure does.
  if (forced && isFailure(status, failure, RegengFailure::kContent)) return kContentRefusedTitles;
  return texts(status).titles(forced);
}

std::string StrUpdateInfo(DownloadStatus status, std::string_view version) {
  return fmt::format(fmt::runtime(texts(status).info), version);
}

std::string_view StrUpdateToast(DownloadStatus status) { return texts(status).toast; }

ButtonTitles StrUpdateBtnTitle(bool forced, DownloadStatus status) { return texts(status).titles(forced); }

// Differs from StrUpdateBtnTitle() for an optional update at FAIL or PAUSE, whose rows have no
// left title: here it becomes kTitleHide. The change is made to a copy, so the table keeps its
// empty title.
ButtonTitles StrAppUpdateBtnTitle(bool forced, DownloadStatus status) {
  ButtonTitles titles = StrUpdateBtnTitle(forced, status);
  if (!forced && titles.left.empty()) titles.left = kTitleHide;
  return titles;
}

}  // namespace lumora::launch
