// Makes a hot-update folder from resource folders, or only their file list.
#include <cstdio>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Install.h"
#include "hotupdate/Packer.h"

namespace {

constexpr const char* kUsage = R"(Usage: lumora-hotupdate pack OUTPUT_FOLDER [RESOURCE_FOLDER...]
       lumora-hotupdate list OUTPUT_FILE [RESOURCE_FOLDER...]
Without resource folders, the packaged resources of this build are taken.
)";

}  // namespace

// Exits with 0 on success, 1 after an exception and 2 for wrong usage.
int main(int argc, char** argv) try {
  using namespace lumora;

  // With fewer than three entries the empty command fails the test below, so argv[2] is not
  // touched when it is absent.
  const std::string_view command = argc < 3 ? "" : argv[1];
  if (command != "pack" && command != "list") {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // With argc 3 this range is empty, and the packaged folders step in.
  hotupdate::ResourceFolders resources(argv + 3, argv + argc);
  if (resources.empty()) resources = packagedResourceDirectories();

  if (command == "pack") {
    fmt::print("{} files\n", hotupdate::pack(resources, argv[2]));
  } else if (!writeBuiltFile(argv[2], hotupdate::fileList(resources))) {
    // pack() throws by itself, while writeBuiltFile() reports failure through its result.
    throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lumora-hotupdate: {}\n", error.what());
  return 1;
}
