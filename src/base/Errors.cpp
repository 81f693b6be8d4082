/*
 * Records failures and passes them on: listeners hear each one first, then errors go to the hook,
 * or to standard error when there is none.
 */
#include "base/Errors.h"

#include <algorithm>

#include <fmt/format.h>

namespace lumora {
namespace {

// Applies to errors and missing resources separately.
constexpr size_t kMaxKept = 100;

}  // namespace

ResourceError::ResourceError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

void ErrorLog::listen(const Owner& owner, Listener listener) {
  listeners_.emplace_back(owner.lifetime(), std::move(listener));
}

void ErrorLog::tell(const std::string& entry) {
  // A listener may report, or listen anew, while it hears.
  auto listeners = std::move(listeners_);
  listeners_.clear();
  std::erase_if(listeners, [&](auto& listener) { return !listener.first.active() || !listener.second(entry); });
  // Put back ahead of any that were added during the round, which keeps the order of registration.
  listeners_.insert(listeners_.begin(), std::make_move_iterator(listeners.begin()),
                    std::make_move_iterator(listeners.end()));
}

void ErrorLog::report(const std::string& text) {
  if (errors_.size() < kMaxKept) errors_.push_back(text);
  tell(text);
  // An error reported from within the hook is printed instead, so the hook never calls itself.
  if (!hook_ || inHook_) {
    fmt::print(stderr, "error: {}\n", text);
    return;
  }
  inHook_ = true;
  // Guarded so that a std::exception from the hook is reported, while inHook_ is still set, and
  // the flag is cleared afterwards.
  guard([&] { hook_(text); });
  inHook_ = false;
}

void ErrorLog::reportMissing(std::string_view kind, std::string_view name) {
  std::string entry = fmt::format("{} {}", kind, name);
  if (std::ranges::find(missing_, entry) != missing_.end()) return;
  tell(entry);
  // Past the limit an entry is told but not kept, so listeners hear it again each time it is
  // reported.
  if (missing_.size() == kMaxKept) return;
  fmt::print(stderr, "missing {}\n", entry);
  missing_.push_back(std::move(entry));
}

void ErrorLog::clear() {
  errors_.clear();
  missing_.clear();
}

}  // namespace lumora
