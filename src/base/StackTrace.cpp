#include "base/StackTrace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace lumora {
namespace {

// Deep enough for the frame loop, the scene graph and a few callbacks inside one another.
constexpr int kMaxFrames = 64;

std::string nameOf(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0) return fmt::format("{}", address);
  if (!info.dli_sname) {
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return fmt::format("{}+{:#x}", info.dli_fname ? info.dli_fname : "?", offset);
  }
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? demangled.get() : info.dli_sname;
}

/// Whether the frame is that function, whatever its parameters, template arguments or ABI tag.
bool isFunction(std::string_view frame, std::string_view function) {
  return frame.starts_with(function) && frame.size() > function.size() &&
         std::string_view("([<").find(frame[function.size()]) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> stackTrace(std::span<const std::string_view> hidden) {
  std::array<void*, kMaxFrames> addresses{};
  const int depth = backtrace(addresses.data(), kMaxFrames);
  std::vector<std::string> frames;
  frames.reserve(static_cast<std::size_t>(std::max(depth, 0)));
  for (int i = 0; i < depth; ++i) frames.push_back(nameOf(addresses[i]));
  // This function comes first, after whatever stands between it and the unwinder (a sanitizer's own frame).
  const auto self =
      std::ranges::find_if(frames, [](const std::string& frame) { return isFunction(frame, "lumora::stackTrace"); });
  frames.erase(frames.begin(), self == frames.end() ? frames.begin() + std::min<std::ptrdiff_t>(1, depth) : self + 1);

  const auto isHidden = [&](const std::string& frame) {
    return std::ranges::any_of(hidden, [&](std::string_view function) { return isFunction(frame, function); });
  };
  const auto outermostHidden = std::ranges::find_if(frames.rbegin(), frames.rend(), isHidden);
  frames.erase(frames.begin(), outermostHidden.base());
  return frames;
}

std::string joinStackTrace(const std::vector<std::string>& frames) {
  return fmt::format("{}", fmt::join(frames, "\n"));
}

}  // namespace lumora
