/*
 * Merges a layout file with its styles, sub-layouts and overrides into one plain JSON tree, from
 * which the nodes or the timeline are then built. expanded() reads and caches whole files, and
 * expand() merges single nodes; they call each other, with `depth` counting the references
 * followed. Loading and checking share this path, but a check sets the layout and style caches
 * aside first and puts them back afterwards. A LayoutError raised on the way leaves as a
 * ResourceError that names the file.
 */
#include "engine/layout/Layouts.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/NodeBuilder.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ResourceCache.h"

namespace lumora {
namespace {

constexpr std::string_view kSharedStylesFile = "ccs/styles.json";
constexpr std::string_view kTimelineSuffix = ".csb";
/// Of sub-layouts and styles within one another; more means that one contains itself.
constexpr int kMaxNesting = 12;

std::string fileOf(std::string_view name) { return std::string(name) + ".json"; }

// expanded() wraps each file it merges, so a fault inside a sub-layout is already a ResourceError
// naming that file when it reaches the outer call, which lets it pass.
template <class Step>
auto blamingFile(std::string_view name, Step step) {
  try {
    return step();
  } catch (const LayoutError& error) {
    throw ResourceError(fileOf(name), error.what());
  }
}

/// Properties replace those below them; children are added to them.
void overlay(Json& node, const Json& top) {
  // A null in `top` replaces a value too, and since the builder reads null as absent, it brings
  // back the default.
  for (const auto& [key, value] : top.members()) {
    if (key != "children") {
      node.set(key, value);
      continue;
    }
    for (const Json& child : value.elements()) node.member(key).push(child);
  }
}

void collectNames(const Node& node, LayoutNames& names) {
  if (!node.name().empty()) names.emplace(node.name(), node.className());
  for (const auto& child : node.children()) collectNames(*child, names);
}

/// A name that the views may look up: below the root, or below the node that an earlier look-up found.
struct LookUp {
  static constexpr size_t kRoot = SIZE_MAX;
  /// The earlier look-up, or kRoot.
  size_t scope;
  std::string name;
  std::string className;
};

/// The names below the node, each once, nearest first.
std::vector<std::string> namesBelow(const Node& scope) {
  std::vector<std::string> names;
  std::set<std::string_view> seen;
  std::vector<const Node*> queue{&scope};
  // The queue grows while it is walked, which makes the walk breadth first. It goes by index
  // because push_back may move the elements.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children()) {
      if (!child->name().empty() && seen.insert(child->name()).second) names.push_back(child->name());
      queue.push_back(child.get());
    }
  }
  return names;
}

/// Every name below the scope with the class of what it finds, and so on below each node found. A node found again
/// is not looked into again.
void collectLookUps(const Node& scope, size_t scopeIndex, std::vector<LookUp>& lookUps,
                    std::set<const Node*>& lookedInto) {
  // Without this a node would be searched again for every chain of named ancestors that leads to
  // it, and the list would multiply with the depth.
  if (!lookedInto.insert(&scope).second) return;
  std::vector<std::pair<const Node*, size_t>> found;
  for (const std::string& name : namesBelow(scope)) {
    const Node* node = scope.findDescendant(name);
    lookUps.push_back({scopeIndex, name, node->className()});
    found.emplace_back(node, lookUps.size() - 1);
  }
  // Descends only when all names of this scope are listed. For a root holding `a`, which holds
  // `b`, the list becomes a and b below the root, then b below entry 0; entry 1 adds nothing, as b
  // has been looked into by then.
  for (const auto& [node, index] : found) collectLookUps(*node, index, lookUps, lookedInto);
}

std::vector<LookUp> lookUpsOf(const Node& root) {
  std::vector<LookUp> lookUps;
  std::set<const Node*> lookedInto;
  collectLookUps(root, LookUp::kRoot, lookUps, lookedInto);
  return lookUps;
}

/// Finds each name as the views will: a second node of that name that comes first takes its place.
void resolveLookUps(const Node& root, const std::vector<LookUp>& lookUps, std::string_view file) {
  // A look-up is listed before those that start from it, so found[lookUp.scope] is already filled
  // when it is read. The list must keep its order.
  std::vector<const Node*> found(lookUps.size());
  for (size_t index = 0; index < lookUps.size(); ++index) {
    const LookUp& lookUp = lookUps[index];
    const Node& scope = lookUp.scope == LookUp::kRoot ? root : *found[lookUp.scope];
    const Node* node = scope.findDescendant(lookUp.name);
    if (!node) throw ResourceError(file, fmt::format("the {} {} is missing", lookUp.className, lookUp.name));
    if (node->className() != lookUp.className) {
      throw ResourceError(
          file, fmt::format("the {} {} is found as a {} first", lookUp.className, lookUp.name, node->className()));
    }
    found[index] = node;
  }
}

}  // namespace

std::unique_ptr<Node> Layouts::load(std::string_view name) {
  return blamingFile(name, [&] {
    std::unique_ptr<Node> root = buildLayout(expanded(name));
    // The root is named after the last part of the path: "shop/Item" gives "Item". Without a
    // slash, npos + 1 wraps to 0 and the whole name is taken.
    if (root->name().empty()) root->setName(std::string(name.substr(name.rfind('/') + 1)));
    return root;
  });
}

std::shared_ptr<const TimelineData> Layouts::timeline(std::string_view name) {
  if (name.ends_with(kTimelineSuffix)) name.remove_suffix(kTimelineSuffix.size());
  // The suffix is gone by now, so both spellings share an entry. If reading throws, the entry
  // stays null and the next call tries again. Callers share ownership, so dropCache() does not
  // take a timeline from them.
  auto& cached = timelines_[std::string(name)];
  if (!cached) cached = blamingFile(name, [&] { return readTimeline(expanded(name)["timeline"]); });
  return cached;
}

LayoutNames Layouts::check(std::string_view name) {
  LayoutNames names;
  checkBuilt(name, [&](const Node& root) { collectNames(root, names); });
  return names;
}

void Layouts::checkBuilt(std::string_view name, const std::function<void(const Node& root)>& inspect) {
  // With both caches empty, the file and all it refers to are read afresh. timelines_ can stay, as
  // readTimeline is called here directly.
  Json styles = std::exchange(sharedStyles_, {});
  auto layouts = std::exchange(layouts_, {});
  const auto restore = [&] {
    sharedStyles_ = std::move(styles);
    layouts_ = std::move(layouts);
  };
  try {
    {
      // The nodes are declared after the scratch and so are destroyed before it, and both are gone
      // before the caches return, even when something throws.
      const ResourceScratch scratch;
      std::unique_ptr<Node> root;
      blamingFile(name, [&] {
        // Reads the root's timeline even where no "play" would make the builder do so.
        if (const Json& timeline = expanded(name)["timeline"]; !timeline.isNull()) readTimeline(timeline);
        root = buildLayout(expanded(name));
      });
      if (const auto fault = scratch.fault()) throw ResourceError(fileOf(name), *fault);
      inspect(*root);
    }
    restore();
  } catch (...) {
    restore();
    throw;
  }
}

void Layouts::checkReplacing(std::string_view name, const SearchPaths& inUse) {
  std::vector<LookUp> looked;
  try {
    // Borrowed for this block only, so that the second checkBuilt reads the new file and not the
    // one in use.
    const BorrowedPaths borrowed(inUse);
    if (inUse.exists(fileOf(name))) checkBuilt(name, [&](const Node& root) { looked = lookUpsOf(root); });
  } catch (const ResourceError&) {
    looked.clear();
  }
  checkBuilt(name, [&](const Node& root) { resolveLookUps(root, looked, fileOf(name)); });
}

std::vector<std::string> layoutFilesBelow(const SearchPaths& files, std::string_view folder) {
  std::vector<std::string> names;
  for (const std::filesystem::path& directory : files.directories()) {
    std::error_code error;
    // A directory without the folder sets `error`, which skips it without throwing.
    for (std::filesystem::recursive_directory_iterator it(directory / folder, error), end; !error && it != end;
         it.increment(error)) {
      const std::string name = it->path().lexically_relative(directory).generic_string();
      if (it->is_regular_file() && name.ends_with(".json") && name != kSharedStylesFile) names.push_back(name);
    }
  }
  // A file may lie below several search paths, and unique drops only equal neighbours, so the sort
  // must come first. The names keep their ".json", unlike those that load() takes.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void Layouts::dropCache() {
  sharedStyles_ = {};
  layouts_.clear();
  timelines_.clear();
}

const Json& Layouts::expanded(std::string_view name, int depth) {
  // The cache is filled only after a file is fully merged, so a layout that contains itself never
  // finds itself here and runs into the depth limit. The references returned survive later
  // insertions, as a map does not move its elements.
  if (const auto found = layouts_.find(name); found != layouts_.end()) return found->second;
  Json file = runtime().files.readJson(fileOf(name));
  const Json localStyles = file["styles"];
  // Styles hold for this file alone: a sub-layout is expanded with its own. Left in place, the key
  // would reach the builder as an unknown property.
  file.erase("styles");
  Json root = blamingFile(name, [&] { return expand(file, localStyles, depth); });
  return layouts_.emplace(name, std::move(root)).first->second;
}

Json Layouts::expand(const Json& node, const Json& localStyles, int depth) {
  if (depth > kMaxNesting) throw LayoutError("a layout or style contains itself");
  if (!node.isObject()) throw LayoutError("a node must be an object, not " + node.dump());

  // Later layers win: the sub-layout, the styles from left to right, "with", and last the node's
  // own properties. `result` is a copy, so the cached sub-layout stays as it was.
  Json result = node.contains("layout") ? expanded(readValue<std::string>(node["layout"]), depth + 1) : Json::Object{};
  if (node.contains("style")) {
    for (const std::string& name : split(readValue<std::string>(node["style"]), " ")) {
      // The using file's local styles are passed on, so a shared style that names another style
      // finds a local one of that name first.
      overlay(result, expand(style(name, localStyles), localStyles, depth + 1));
    }
  }
  if (const Json& overrides = node["with"]; !overrides.isNull()) {
    size_t applied = 0;
    result = applyOverrides(result, overrides, localStyles, depth, applied);
    if (applied < overrides.members().size()) throw LayoutError("\"with\" names a node that is not there");
  }

  Json own = node;
  // These keys are used up here. The children are added back expanded, at the same depth, since
  // plain nesting within a file is not limited.
  for (const char* key : {"layout", "style", "with", "children"}) own.erase(key);
  for (const Json& child : readValue<Json::Array>(node["children"])) {
    own.member("children").push(expand(child, localStyles, depth));
  }
  overlay(result, own);
  return result;
}

Json Layouts::applyOverrides(const Json& node, const Json& overrides, const Json& localStyles, int depth,
                             size_t& applied) {
  Json result = node;
  result.erase("children");
  for (const Json& child : node["children"].elements()) {
    // Goes down before the change is laid over, so children that the change itself adds are not
    // matched against the overrides. The node first passed in is not matched either, only what
    // lies below it.
    Json changed = applyOverrides(child, overrides, localStyles, depth, applied);
    if (const Json& change = overrides[child["name"].string().value_or("")]; !change.isNull()) {
      overlay(changed, expand(change, localStyles, depth));
      ++applied;
    }
    result.member("children").push(std::move(changed));
  }
  return result;
}

const Json& Layouts::style(const std::string& name, const Json& localStyles) {
  // A local style hides a shared one of the same name, and the shared file is not read until a
  // name is missing locally.
  if (localStyles.contains(name)) return localStyles[name];
  if (sharedStyles_.isNull()) sharedStyles_ = runtime().files.readJson(kSharedStylesFile);
  if (!sharedStyles_.contains(name)) throw LayoutError("no style is called " + name);
  return sharedStyles_[name];
}

}  // namespace lumora
