/*
 * Turns resource folders into a sorted map from list name to source file, from which both public
 * functions start. fileList() reads each file for its MD5 and size and deflates the resulting Lua
 * table, while pack() copies the files and then writes that list next to "res/". A failure ends
 * the work with an exception, so a partly filled output folder can remain.
 */
#include "hotupdate/Packer.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"

namespace lumora::hotupdate {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "flist.zip";

/// The files by their names in the list.
std::map<std::string, fs::path> collect(const ResourceFolders& resources) {
  std::map<std::string, fs::path> files;
  for (const fs::path& folder : resources) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().lexically_relative(folder).generic_string();
      if (!entry.is_regular_file() || name == kListName || entry.path().filename().string().starts_with('.')) continue;
      // The name goes unescaped between quotes in the Lua text, where a quote would end the string
      // early.
      if (!isSafeRelativePath(name) || name.find('"') != std::string::npos) {
        throw std::runtime_error(fmt::format("{}: a list cannot hold this name", entry.path().string()));
      }
      // emplace keeps an entry that exists, which lets the earlier folder win; assigning would
      // reverse the search order.
      files.emplace("res/" + name, entry.path());
    }
  }
  return files;
}

std::string read(const fs::path& file) {
  auto bytes = readFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

void write(const fs::path& file, std::string_view bytes) {
  if (!writeBuiltFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string fileList(const ResourceFolders& resources) {
  std::string text = "local flist = {\nfiles = {\n";
  for (const auto& [name, file] : collect(resources)) {
    const std::string bytes = read(file);
    text += fmt::format("\t{{file = \"{}\", md5 = \"{}\", size = {}}},\n", name, md5Hex(bytes), bytes.size());
  }
  return deflateBytes(text + "},\n}\nreturn flist");
}

// fileList() reads the sources a second time, so they must stay unchanged during the call for the
// sums to match the copies.
size_t pack(const ResourceFolders& resources, const fs::path& output) {
  const auto files = collect(resources);
  for (const auto& [name, file] : files) write(output / name, read(file));
  // Last, so that no game is sent for a file that is not there yet.
  write(output / kListName, fileList(resources));
  return files.size();
}

}  // namespace lumora::hotupdate
