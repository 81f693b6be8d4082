#include "assets/Disk.h"

#include <algorithm>

#include "assets/Element.h"
#include "base/Files.h"

namespace lumora::assets {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
  auto bytes = readFile(file);
  if (!bytes) throw ArtError("cannot read " + file.string());
  return std::move(*bytes);
}

void writeBytes(const fs::path& file, std::string_view bytes) {
  if (!writeFileAtomic(file, bytes)) throw ArtError("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace lumora::assets
