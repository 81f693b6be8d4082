// Pictures, sheets, rigs and the like, each read once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/Service.h"
#include "engine/render/Image.h"

namespace lumora {

class ResourceReader;

/// What is in use stays alive in the nodes that use it, whatever the cache forgets.
class ResourceCache : public Service<ResourceCache> {
 public:
  /// "#name.png" is a frame of whichever sheet the index names; anything else is a PNG or JPEG file.
  /// Null, and reported, when it is missing or malformed.
  ImagePtr image(std::string_view source);
  /// Whether image() would find it; a missing one is not reported.
  bool hasImage(std::string_view source);
  /// For a file from outside, which may hold anything: decodes it to make sure, and reports nothing.
  static bool isReadablePicture(std::string_view file);

  /// Frames are found without this; it reads the sheet ahead of time, and makes known one that the index lacks.
  void loadSheet(std::string_view file);
  /// Frees a sheet's texture or a picture file until it is needed again. A file that has changed is read anew.
  void unload(std::string_view file);
  /// Forgets everything, for when a hot update has put new files on the search path.
  void clear();

  /// The file as a T, which is made from a ResourceReader. Null, and reported once, when it is missing or malformed.
  template <class T>
  std::shared_ptr<const T> load(std::string_view kind, std::string_view file) {
    return std::static_pointer_cast<const T>(
        load(typeid(T), kind, file, [](const ResourceReader& reader) { return std::make_shared<const T>(reader); }));
  }
  /// Null when there is no such file; throws a ResourceError when it is no picture.
  std::shared_ptr<Texture> texture(std::string_view file);

  /// Frees the textures drawn longest ago while the card holds more than its budget.
  void trim(const Renderer& renderer);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  using Loaded = std::shared_ptr<const void>;

  Loaded load(std::type_index type, std::string_view kind, std::string_view file,
              const std::function<Loaded(const ResourceReader&)>& make);
  ImagePtr find(std::string_view source);
  ByName<std::string>& index();

  std::map<std::type_index, ByName<Loaded>> loaded_;
  ByName<std::shared_ptr<Texture>> textures_;
  /// The sheet of each frame.
  std::optional<ByName<std::string>> index_;
};

}  // namespace lumora
