#include "app/utils/UpdateContent.h"

#include <utility>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ResourceReader.h"
#include "engine/render/Sheet.h"

namespace lumora {
namespace {

constexpr std::string_view kLayoutFolder = "ccs/";
constexpr std::string_view kTableFolder = "tables/";
constexpr std::string_view kJson = ".json";
constexpr std::string_view kSheet = ".plist";

/// The readers find their files along the run's search paths, so these stand there while the check runs.
class BorrowedPaths {
 public:
  explicit BorrowedPaths(const SearchPaths& files) : kept_(std::exchange(runtime().files, files)) {}
  ~BorrowedPaths() { runtime().files = std::move(kept_); }
  BorrowedPaths(const BorrowedPaths&) = delete;
  BorrowedPaths& operator=(const BorrowedPaths&) = delete;

 private:
  SearchPaths kept_;
};

bool isPicture(std::string_view name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

std::string withoutSuffix(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

void checkSheet(std::string_view name) { Sheet::check(ResourceReader(name)); }

void checkFile(const SearchPaths& files, const std::string& name) {
  if (name.starts_with(kLayoutFolder) && name.ends_with(kJson)) return Layouts::current().check(withoutSuffix(name));
  if (name.ends_with(kJson)) return static_cast<void>(files.readJson(name));
  if (name.ends_with(kSheet)) return checkSheet(name);
  if (!isPicture(name)) return;
  Bitmap::load(files.find(name).value());
  // A picture that a sheet cuts up must still hold its frames.
  if (const std::string sheet = withoutSuffix(name) + std::string(kSheet); files.exists(sheet)) checkSheet(sheet);
}

}  // namespace

std::optional<std::string> findUpdateFault(const SearchPaths& files, const std::vector<std::string>& names) {
  const BorrowedPaths borrowed(files);
  bool hasTables = false;
  for (const std::string& name : names) {
    hasTables = hasTables || name.starts_with(kTableFolder);
    try {
      checkFile(files, name);
    } catch (const std::exception& error) {
      const std::string what = error.what();
      return what.find(name) == std::string::npos ? fmt::format("{}: {}", name, what) : what;
    }
  }
  if (!hasTables) return std::nullopt;
  try {
    // A table's rules look into other tables, so all of them are read together.
    Tables(files).loadAll();
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace lumora
