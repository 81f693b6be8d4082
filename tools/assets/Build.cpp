#include "assets/Build.h"

#include <map>

#include <nlohmann/json.hpp>

#include "assets/Disk.h"
#include "assets/Parallel.h"
#include "assets/Recipes.h"
#include "base/Files.h"

namespace lumora::assets {
namespace {

namespace fs = std::filesystem;

/// The digest of each output file.
using Manifest = std::map<std::string, std::string>;

constexpr const char* kManifestName = ".assets.json";

Manifest readManifest(const fs::path& file) {
  const auto json = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
  return json.is_object() ? json.get<Manifest>() : Manifest{};
}

Manifest manifestOf(const std::vector<Recipe>& recipes) {
  Manifest manifest;
  for (const Recipe& recipe : recipes) {
    for (const std::string& output : recipe.outputs) {
      if (!manifest.emplace(output, recipe.digest).second) throw ArtError("two sources make " + output);
    }
  }
  return manifest;
}

fs::path cacheFile(const fs::path& cache, const Recipe& recipe, size_t output) {
  return cache / (recipe.digest + "-" + std::to_string(output));
}

/// Empty unless every output is there.
std::vector<std::string> readCached(const fs::path& cache, const Recipe& recipe) {
  std::vector<std::string> files;
  for (size_t i = 0; i < recipe.outputs.size() && !cache.empty(); ++i) {
    auto bytes = readFile(cacheFile(cache, recipe, i));
    if (!bytes) return {};
    files.push_back(std::move(*bytes));
  }
  return files;
}

/// Returns whether it had to render.
bool cook(const Recipe& recipe, const BuildFolders& folders) {
  std::vector<std::string> files = readCached(folders.cache, recipe);
  const bool render = files.empty();
  if (render) files = recipe.make();
  for (size_t i = 0; i < files.size(); ++i) {
    writeBytes(folders.output / recipe.outputs[i], files[i]);
    if (render && !folders.cache.empty()) writeBytes(cacheFile(folders.cache, recipe, i), files[i]);
  }
  return render;
}

}  // namespace

int build(const BuildFolders& folders) {
  const std::vector<Recipe> recipes = readRecipes(folders.art);
  const Manifest wanted = manifestOf(recipes);
  const fs::path manifestFile = folders.output / kManifestName;

  // Outdated files go first. Then a file that exists matches the manifest, even after a build that broke off.
  const Manifest previous = readManifest(manifestFile);
  for (const auto& [output, digest] : previous) {
    if (!wanted.contains(output) && isSafeRelativePath(output)) fs::remove(folders.output / output);
  }
  for (const auto& [output, digest] : wanted) {
    if (!previous.contains(output) || previous.at(output) != digest) fs::remove(folders.output / output);
  }
  writeBytes(manifestFile, nlohmann::json(wanted).dump());

  std::atomic<int> rendered = 0;
  parallelFor(recipes.size(), [&](size_t i) {
    const auto exists = [&](const std::string& output) { return isFile(folders.output / output); };
    if (!std::ranges::all_of(recipes[i].outputs, exists) && cook(recipes[i], folders)) ++rendered;
  });
  return rendered;
}

}  // namespace lumora::assets
