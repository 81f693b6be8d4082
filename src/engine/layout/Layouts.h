// Builds node trees, and their timelines, from the layout files that docs/layouts.md describes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/Service.h"
#include "engine/scene/Node.h"

namespace lumora {

class SearchPaths;
struct TimelineData;

/// The named nodes of a layout, each with its class: what the views may look up.
using LayoutNames = std::set<std::pair<std::string, std::string>>;

/// A layout's name is its path without ".json". A missing or malformed file throws a ResourceError that names it.
class Layouts : public Service<Layouts> {
 public:
  std::unique_ptr<Node> load(std::string_view name);
  /// The name may end in ".csb".
  std::shared_ptr<const TimelineData> timeline(std::string_view name);

  /// Reads the file with its styles, sub-layouts and timeline and builds its nodes as load() does, but draws nothing
  /// and keeps nothing: for a file that is not in use yet. A missing picture or font counts as a fault. Throws a
  /// ResourceError.
  LayoutNames check(std::string_view name);
  /// check(), and every name that the views may look up in the layout of that name along `inUse` must find a node of
  /// the same class, found as the views find it: breadth first, below the root or below what an earlier name found.
  /// One that is not there, or does not build, asks for nothing.
  void checkReplacing(std::string_view name, const SearchPaths& inUse);

  /// Forgets what has been read, after a hot update.
  void dropCache();

 private:
  /// Builds the file as check() does and shows its nodes to `inspect`, which may throw.
  void checkBuilt(std::string_view name, const std::function<void(const Node& root)>& inspect);
  /// The file with its styles and sub-layouts written out.
  const Json& expanded(std::string_view name, int depth = 0);
  Json expand(const Json& node, const Json& localStyles, int depth);
  Json applyOverrides(const Json& node, const Json& overrides, const Json& localStyles, int depth, size_t& applied);
  const Json& style(const std::string& name, const Json& localStyles);

  Json sharedStyles_;
  std::map<std::string, Json, std::less<>> layouts_;
  std::map<std::string, std::shared_ptr<const TimelineData>, std::less<>> timelines_;
};

/// Every layout file below the folder along the search paths, by resource name, shared styles aside.
std::vector<std::string> layoutFilesBelow(const SearchPaths& files, std::string_view folder);

inline std::unique_ptr<Node> loadLayout(std::string_view name) { return Layouts::current().load(name); }

}  // namespace lumora
