/*
 * Builds the short texts of mail rows and elapsed times, and checks an invitation code before it
 * is sent. Mail texts are cut first and put on one line afterwards, so a line break still takes up
 * width in the cut. The functions keep no state between calls.
 */
#include "app/views/alert/social/SocialTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/richlabel/LabelParser.h"
#include "app/utils/TextHelpers.h"
#include "base/Text.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

constexpr int kTitleWidth = 20;
constexpr int kPreviewWidth = 24;
constexpr size_t kShortestCodeBytes = 10;
constexpr size_t kLongestCodeBytes = 20;

}  // namespace

std::string shortened(std::string_view text, int width) {
  const std::string prefix = getNicknameCharCount(text, width).prefix;
  // Sizes are in bytes, and the dots come on top of the width.
  return prefix.size() < text.size() ? prefix + "..." : prefix;
}

std::string withoutLineBreaks(std::string_view text) { return onOneLine(text, ""); }

std::string mailTitle(std::string_view title) { return withoutLineBreaks(shortened(title, kTitleWidth)); }

std::string mailPreview(std::string_view content) {
  std::string plain;
  for (const RichElement& element : parseRichText(content, RichLabelType::DEFAULT_TYPE_DIV)) {
    plain += element.content.value_or("");
  }
  return withoutLineBreaks(shortened(plain, kPreviewWidth));
}

std::string getPassTime(int64_t start, int64_t now) {
  if (!isShownTime(start)) return {};
  // A start after now, from a server whose clock is ahead, is just now.
  const int64_t elapsed = std::max<int64_t>(now - start, 0);
  const int64_t days = elapsed / kSecondsPerDay;
  // 7500 seconds are 0 days, 2 hours and 5 minutes, shown as 2小时5分钟.
  const int64_t hours = elapsed % kSecondsPerDay / kSecondsPerHour;
  const int64_t minutes = elapsed % kSecondsPerHour / kSecondsPerMinute;
  if (days > 0) return fmt::format("{}天{}小时", days, hours);
  if (hours > 0) return fmt::format("{}小时{}分钟", hours, minutes);
  return fmt::format("{}分钟", minutes);
}

// Both length limits are inclusive and count bytes; the views returned point to literals, so they
// outlive the call.
std::optional<std::string_view> inviteCodeRefusal(std::string_view code, std::string_view ownCode) {
  if (code.empty()) return "邀请码不能为空";
  if (code.size() < kShortestCodeBytes || code.size() > kLongestCodeBytes) return "邀请码不准确";
  if (code == ownCode) return "不能填自己的邀请码";
  return std::nullopt;
}

}  // namespace lumora
