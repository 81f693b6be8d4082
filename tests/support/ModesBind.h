// Lets a test meet the file modes that bind a player: root, whom no mode stops, plays an ordinary user for a while.
#pragma once

#include <filesystem>

#include <unistd.h>

namespace lumora {

/// For as long as it lives, the process acts as an ordinary user who owns `folder` and all in it, so that a file of
/// mode 000 there cannot be read. For anyone but root it changes nothing.
class ModesBind {
 public:
  static constexpr uid_t kUser = 65534;

  explicit ModesBind(const std::filesystem::path& folder) : switched_(::geteuid() == 0) {
    if (!switched_) return;
    ::lchown(folder.c_str(), kUser, kUser);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      ::lchown(entry.path().c_str(), kUser, kUser);
    }
    if (::setegid(kUser) != 0 || ::seteuid(kUser) != 0) switched_ = false;
  }
  ModesBind(const ModesBind&) = delete;
  ModesBind& operator=(const ModesBind&) = delete;
  ~ModesBind() {
    if (!switched_) return;
    (void)::seteuid(0);
    (void)::setegid(0);
  }

 private:
  bool switched_;
};

}  // namespace lumora
