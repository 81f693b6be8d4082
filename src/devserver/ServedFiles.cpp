/*
 * Answers a fetch with a file's bytes from the given folder or, failing that, from the packaged
 * one. A path is checked as text first and again with its links resolved; a candidate that fails
 * is passed over.
 */
#include "devserver/ServedFiles.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Install.h"

namespace lumora::devserver {
namespace {

namespace fs = std::filesystem;

/// Follows links before it judges.
bool liesBelow(const fs::path& file, const fs::path& directory) {
  std::error_code error;
  const fs::path root = fs::canonical(directory, error);
  if (error) return false;
  const fs::path target = fs::canonical(file, error);
  // Compares whole path components: below /a/www, the file /a/www2/x fails at "www2", where a
  // comparison of characters would accept it.
  return !error && std::ranges::mismatch(root, target).in1 == root.end();
}

std::string contentType(const fs::path& file) {
  if (file.extension() == ".html") return "text/html; charset=utf-8";
  if (file.extension() == ".css") return "text/css";
  if (file.extension() == ".png") return "image/png";
  return "application/octet-stream";
}

}  // namespace

HttpExchange::Response serveFile(const fs::path& directory, std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (isSafeRelativePath(path)) {
    for (const fs::path& root : {directory, packagedResourceDirectories().front() / "standin"}) {
      const fs::path file = root / path;
      if (!isFile(file) || !liesBelow(file, root)) continue;
      if (auto bytes = readFile(file)) return {std::move(*bytes), contentType(file)};
    }
  }
  return {.status = HttpExchange::kNotFound};
}

}  // namespace lumora::devserver
