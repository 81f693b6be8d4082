// Where unexpected failures go. Expected ones are result codes and never come here.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Owner.h"

namespace lumora {

/// A file that the game ships with is missing or malformed.
class ResourceError : public std::runtime_error {
 public:
  ResourceError(std::string_view file, std::string_view problem);
};

/// Collects the errors and missing resources of one run. The game goes on after either; a test fails on both.
class ErrorLog {
 public:
  using Hook = std::function<void(const std::string& text)>;

  /// Without a hook, errors are written to standard error.
  void setHook(Hook hook) { hook_ = std::move(hook); }
  /// Answers whether to go on hearing.
  using Listener = std::function<bool(const std::string& entry)>;
  /// Hears each error and each missing resource from now on, also those past the first ones that are kept, while
  /// `owner` lives. A missing resource is heard as missing() holds it.
  void listen(const Owner& owner, Listener listener);

  void report(const std::string& text);
  /// Notes, once, that a picture, layout, node, clip or table row is not there.
  void reportMissing(std::string_view kind, std::string_view name);

  /// Runs `step`, reporting what it throws.
  template <class Step>
  void guard(Step&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      report(error.what());
    }
  }

  /// The first errors of the run; an error on every frame must not fill the memory.
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& missing() const { return missing_; }
  void clear();

 private:
  void tell(const std::string& entry);

  Hook hook_;
  bool inHook_ = false;
  std::vector<std::pair<Lifetime, Listener>> listeners_;
  std::vector<std::string> errors_;
  std::vector<std::string> missing_;
};

}  // namespace lumora
