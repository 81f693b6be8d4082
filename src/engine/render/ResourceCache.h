// Pictures, sheets, rigs and the like, each read once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/Errors.h"
#include "base/Owner.h"
#include "base/Service.h"
#include "engine/render/Image.h"
#include "engine/render/PictureLoader.h"

namespace lumora {

class ResourceReader;
class SearchPaths;

/// What is in use stays alive in the nodes that use it, whatever the cache forgets.
class ResourceCache : public Service<ResourceCache> {
 public:
  static constexpr double kSceneFirstSeconds = 2;

  ResourceCache();

  /// "#name.png" is a frame of whichever sheet the index names; anything else is a PNG or JPEG file.
  /// Null, and reported, when it is missing or malformed.
  ImagePtr image(std::string_view source);
  /// Whether image() would find it; a missing one is not reported.
  bool hasImage(std::string_view source);
  /// For a file from outside, which may hold anything: decodes it to make sure, and reports nothing.
  static bool isReadablePicture(std::string_view file);

  /// Frames are found without this; it reads the sheet ahead of time, has its texture decoded in the background, and
  /// makes known a sheet that the index lacks.
  void loadSheet(std::string_view file);
  /// As loadSheet(), then calls `done` back on the frame loop once the texture is decoded, unless the owner has gone.
  void loadSheet(std::string_view file, const Owner& owner, std::function<void()> done);
  /// Reads ahead a file of pictures that a scene is about to show, as loadSheet() does a sprite sheet (`.plist`, whose
  /// frames become known by name): a bitmap font or a rig, whose own sheet is read and its texture decoded, or a PNG or
  /// JPEG file, which is decoded. Nothing, and no report, when there is no such file.
  void readAhead(std::string_view file, const Owner& owner, std::function<void()> done);
  /// Calls back the loads that have finished; with `wait`, waits for all that are on their way.
  void deliverLoads(bool wait);
  /// Hands the card the textures that were decoded ahead of time, as far as the frame's share goes, so that the frame
  /// which first draws one need not.
  void uploadDecoded();
  /// Waits until the background has decoded every picture that was asked for.
  void waitForPictures();
  PictureLoader& pictures() { return loader_; }
  /// Frees a sheet's texture or a picture file until it is needed again. A file that has changed is read anew.
  void unload(std::string_view file);
  /// Forgets everything, for when a hot update has put new files on the search path.
  void clear();
  /// Reads the index of frames as image() does: each frame must lie in the sheet that it names, and every frame of the
  /// index along `inUse` must still be there, since pictures everywhere are found through it. Throws a ResourceError.
  static void checkIndex(const SearchPaths& inUse);

  /// The file as a T, which is made from a ResourceReader. Null, and reported once, when it is missing or malformed.
  template <class T>
  std::shared_ptr<const T> load(std::string_view kind, std::string_view file) {
    return std::static_pointer_cast<const T>(
        load(typeid(T), kind, file, [](const ResourceReader& reader) { return std::make_shared<const T>(reader); }));
  }
  /// Null when there is no such file; throws a ResourceError when it is no picture.
  std::shared_ptr<Texture> texture(std::string_view file);

  /// A scene has ended, and the next one reads these files ahead (see readAhead()). Once the next has shown for
  /// kSceneFirstSeconds and drawn a frame that lacks no picture, every other texture that it has not drawn since it
  /// began is freed, whatever the budget, until it is needed again: what the scenes before used alone need not wait to
  /// be the oldest, and what the next shows in its first seconds, a rig that walks in or a picture that the scene
  /// before had, stays.
  void endScene(std::vector<std::string> nextSheets);
  /// Frees the textures drawn longest ago while the card holds more than its budget, but not what the scene reads
  /// ahead, and those of a scene that ended.
  void trim(const Renderer& renderer);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  using Loaded = std::shared_ptr<const void>;

  struct PendingLoad {
    std::shared_ptr<Texture> texture;
    Lifetime owner;
    std::function<void()> done;
  };

  Loaded load(std::type_index type, std::string_view kind, std::string_view file,
              const std::function<Loaded(const ResourceReader&)>& make);
  ImagePtr find(std::string_view source);
  /// The texture of a file that was read ahead, if it was.
  const Texture* readAheadTexture(std::string_view file) const;
  void freeEndedScene(uint64_t sinceFrame);
  ByName<std::string>& index();

  friend class ResourceScratch;

  PictureLoader loader_;
  std::vector<PendingLoad> pendingLoads_;
  std::map<std::type_index, ByName<Loaded>> loaded_;
  ByName<std::shared_ptr<Texture>> textures_;
  /// What the scene that follows one that has ended read ahead, until its first seconds are over.
  std::optional<std::vector<std::string>> nextSheets_;
  /// What the scene that shows read ahead, for as long as it shows.
  std::vector<std::string> sceneFiles_;
  /// When that scene was first drawn: a frame number, and the time.
  std::optional<std::pair<uint64_t, double>> sceneBegan_;
  /// The sheet of each frame.
  std::optional<ByName<std::string>> index_;
};

/// While it lives, the cache and the run's error log begin empty, and what they gather meanwhile goes with it: for
/// reading files that are not in use yet, such as those of an update, without their pictures or their faults staying
/// behind in the running game.
class ResourceScratch {
 public:
  ResourceScratch();
  ~ResourceScratch();
  ResourceScratch(const ResourceScratch&) = delete;
  ResourceScratch& operator=(const ResourceScratch&) = delete;

  /// The first error or missing resource met so far.
  std::optional<std::string> fault() const;

 private:
  ResourceCache& cache_;
  decltype(ResourceCache::loaded_) loaded_;
  decltype(ResourceCache::textures_) textures_;
  decltype(ResourceCache::index_) index_;
  ErrorLog errors_;
};

}  // namespace lumora
