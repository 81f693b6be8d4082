#include "base/Startup.h"

#include <cerrno>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::generic_category().message(error); }

}  // namespace

std::string dataFolderProblem(std::string_view text) {
  if (text.empty()) return "an empty text names no folder; give the folder where your farm is to be kept";
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(text), error);
  if (fs::exists(status) && !fs::is_directory(status)) return fmt::format("{} is a file, not a folder", text);
  return {};
}

std::optional<int> parseOptions(CLI::App& options, int argc, char** argv,
                                const std::function<int(const std::string&)>& refuse) {
  try {
    options.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // --help is one too, and is no failure.
    if (error.get_exit_code() == 0) return options.exit(error);
    return refuse(error.what());
  }
}

std::string settingsFileProblem(std::string_view text) {
  constexpr std::string_view kWanted = "a file that holds a JSON object of keys of config/settings.json";
  if (text.empty()) return fmt::format("an empty text names no file; give {}", kWanted);
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(text), error);
  if (!fs::exists(status)) return fmt::format("{}: no such file; give {}", text, kWanted);
  if (fs::is_directory(status)) return fmt::format("{} is a folder; give {}", text, kWanted);
  return {};
}

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw StartupError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
  const auto unwritable = [&] {
    return StartupError(fmt::format("cannot write in the data folder {}: {}", folder.string(), reason(errno)));
  };
  // The lock file may be left from an earlier run in a folder that has since been made read-only.
  if (::access(folder.c_str(), W_OK) != 0) throw unwritable();
  // Not handed to any program that the game starts, which would keep the folder after the game had ended.
  descriptor_ = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) throw unwritable();
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    ::close(descriptor_);
    if (failure == EWOULDBLOCK) {
      throw StartupError(
          fmt::format("another copy of the game is using the data folder {}; close it first", folder.string()));
    }
    throw StartupError(fmt::format("cannot lock the data folder {}: {}", folder.string(), reason(failure)));
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lumora
