#include "engine/render/ResourceCache.h"

#include <set>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/Runtime.h"
#include "engine/render/ResourceReader.h"
#include "engine/render/Sheet.h"

namespace lumora {
namespace {

constexpr std::string_view kIndexFile = "texture/index.json";
constexpr std::string_view kSheetSuffix = ".plist";

/// Whether the file is a picture in itself, not a sheet, a font or a rig that names one.
bool isPictureFile(std::string_view file) { return file.ends_with(".png") || file.ends_with(".jpg"); }

// Room for the full farm and a dialog or two.
constexpr size_t kTextureBudget = size_t{64} << 20;
// What was drawn this lately stays even over the budget, or a picture that blinks would be decoded over and over.
constexpr uint64_t kSparedFrames = 90;

/// With software GL the textures lie in the heap, which would keep their pages.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// A freed block of a megabyte or more goes back to the system at once. Otherwise the allocator would take the size of
/// the last large block freed as the bar, and keep sheets' pixels among small objects, where their pages stay.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

ResourceCache::ResourceCache() { keepLargeBlocksApart(); }

ImagePtr ResourceCache::image(std::string_view source) {
  ImagePtr image;
  runtime().errors.guard([&] {
    image = find(source);
    if (!image) runtime().errors.reportMissing("picture", source);
  });
  return image;
}

bool ResourceCache::hasImage(std::string_view source) {
  bool found = false;
  runtime().errors.guard([&] { found = find(source) != nullptr; });
  return found;
}

bool ResourceCache::isReadablePicture(std::string_view file) {
  try {
    const auto path = runtime().files.find(file);
    return path && !Bitmap::load(*path).pixels.empty();
  } catch (const ResourceError&) {
    return false;
  }
}

ImagePtr ResourceCache::find(std::string_view source) {
  if (!source.starts_with('#')) {
    auto file = texture(source);
    return file ? std::make_shared<Image>(Image::of(std::move(file))) : nullptr;
  }
  const auto entry = index().find(source.substr(1));
  if (entry == index().end()) return nullptr;
  const auto sheet = load<Sheet>("sheet", entry->second);
  return sheet ? sheet->frame(entry->first) : nullptr;
}

void ResourceCache::loadSheet(std::string_view file) { loadSheet(file, Owner(), nullptr); }

void ResourceCache::loadSheet(std::string_view file, const Owner& owner, std::function<void()> done) {
  const auto sheet = load<Sheet>("sheet", file);
  if (!sheet) return;
  runtime().errors.guard([&] {
    for (const auto& [name, frame] : sheet->frames) index().insert_or_assign(name, std::string(file));
  });
  if (sheet->frames.empty()) return;
  const auto& texture = sheet->frames.begin()->second->texture;
  texture->prefetch(loader_);
  if (done) pendingLoads_.push_back({texture, owner.lifetime(), std::move(done)});
}

void ResourceCache::readAhead(std::string_view file, const Owner& owner, std::function<void()> done) {
  if (!runtime().files.exists(file)) return;
  if (file.ends_with(kSheetSuffix)) return loadSheet(file, owner, std::move(done));
  std::shared_ptr<Texture> picture;
  if (isPictureFile(file)) {
    runtime().errors.guard([&] { picture = texture(file); });
  } else if (const auto sheet = load<Sheet>("sheet", file); sheet && !sheet->frames.empty()) {
    picture = sheet->frames.begin()->second->texture;
  }
  if (!picture) return;
  picture->prefetch(loader_);
  if (done) pendingLoads_.push_back({std::move(picture), owner.lifetime(), std::move(done)});
}

const Texture* ResourceCache::readAheadTexture(std::string_view file) const {
  if (isPictureFile(file)) {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
  }
  const auto sheets = loaded_.find(typeid(Sheet));
  if (sheets == loaded_.end()) return nullptr;
  const auto found = sheets->second.find(file);
  if (found == sheets->second.end() || !found->second) return nullptr;
  const auto& frames = std::static_pointer_cast<const Sheet>(found->second)->frames;
  return frames.empty() ? nullptr : frames.begin()->second->texture.get();
}

void ResourceCache::deliverLoads(bool wait) {
  // A callback may start another load.
  for (auto& load : std::exchange(pendingLoads_, {})) {
    if (!load.owner.active()) continue;
    if (!wait && load.texture->isDecoding() && !load.texture->isDecoded()) {
      pendingLoads_.push_back(std::move(load));
      continue;
    }
    load.texture->waitForDecoding();
    runtime().errors.guard(load.done);
  }
}

void ResourceCache::waitForPictures() {
  for (const auto& [file, texture] : textures_) texture->waitForDecoding();
}

void ResourceCache::uploadDecoded() {
  Renderer& renderer = Renderer::current();
  for (const auto& [file, texture] : textures_) {
    if (!renderer.mayUpload()) return;
    if (!texture->isDecoded()) continue;
    texture->uploadSome();
    // Not the first to go when the card is full: it was read for a draw to come.
    texture->lastDrawn = renderer.frameNumber();
  }
}

void ResourceCache::unload(std::string_view file) {
  if (const auto found = textures_.find(file); found != textures_.end()) textures_.erase(found);

  auto& sheets = loaded_[typeid(Sheet)];
  const auto found = sheets.find(file);
  if (found == sheets.end() || !found->second) return;
  // The frames stay: they are small, and a second copy of the texture beside one still in use would not be.
  const auto& frames = std::static_pointer_cast<const Sheet>(found->second)->frames;
  if (!frames.empty()) frames.begin()->second->texture->unload();
}

void ResourceCache::clear() {
  loaded_.clear();
  textures_.clear();
  index_.reset();
}

void ResourceCache::checkIndex(const SearchPaths& inUse) {
  const ResourceReader file(kIndexFile);
  std::map<std::string, Json, std::less<>> sheets;
  for (const auto& [frame, sheet] : file.root().members()) {
    const std::string name = file.text(sheet, frame);
    auto found = sheets.find(name);
    if (found == sheets.end()) found = sheets.emplace(name, ResourceReader(name)["frames"]).first;
    file.require(found->second.contains(frame), frame);
  }
  if (!inUse.exists(kIndexFile)) return;
  const Json running = inUse.readJson(kIndexFile);
  for (const auto& [frame, sheet] : running.members()) file.require(file[frame].isString(), frame);
}

std::shared_ptr<Texture> ResourceCache::texture(std::string_view file) {
  if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
  const auto path = runtime().files.find(file);
  return path ? textures_.emplace(file, std::make_shared<Texture>(*path)).first->second : nullptr;
}

void ResourceCache::endScene(std::vector<std::string> nextSheets) {
  sceneFiles_ = nextSheets;
  nextSheets_ = std::move(nextSheets);
  sceneBegan_.reset();
}

void ResourceCache::freeEndedScene(uint64_t sinceFrame) {
  std::set<const Texture*> kept;
  const std::vector<std::string> next = std::move(*std::exchange(nextSheets_, std::nullopt));
  for (const std::string& file : next) kept.insert(readAheadTexture(file));
  for (const auto& [file, texture] : textures_) {
    if (texture->isLoaded() && texture->lastDrawn < sinceFrame && !kept.contains(texture.get())) texture->unload();
  }
}

void ResourceCache::trim(const Renderer& renderer) {
  const size_t before = renderer.textureBytes();
  if (nextSheets_) {
    const double now = runtime().clock.now();
    if (!sceneBegan_) sceneBegan_.emplace(renderer.frameNumber(), now);
    if (renderer.picturesOnTheirWay() == 0 && now >= sceneBegan_->second + kSceneFirstSeconds) {
      freeEndedScene(std::exchange(sceneBegan_, std::nullopt)->first);
    }
  }
  // What the scene reads ahead is for it or the next, however long ago it was drawn: a login that takes its time
  // keeps the farm that comes after it.
  std::set<const Texture*> readAhead;
  for (const std::string& file : sceneFiles_) readAhead.insert(readAheadTexture(file));
  while (renderer.textureBytes() > kTextureBudget) {
    Texture* oldest = nullptr;
    for (const auto& [file, texture] : textures_) {
      if (!texture->isLoaded() || texture->lastDrawn + kSparedFrames > renderer.frameNumber()) continue;
      if (readAhead.contains(texture.get())) continue;
      if (!oldest || texture->lastDrawn < oldest->lastDrawn) oldest = texture.get();
    }
    if (!oldest) break;
    oldest->unload();
  }
  if (renderer.textureBytes() < before) returnFreedMemory();
}

ResourceCache::Loaded ResourceCache::load(std::type_index type, std::string_view kind, std::string_view file,
                                          const std::function<Loaded(const ResourceReader&)>& make) {
  auto& files = loaded_[type];
  if (const auto found = files.find(file); found != files.end()) return found->second;
  if (!runtime().files.exists(file)) {
    runtime().errors.reportMissing(kind, file);
    return nullptr;
  }
  Loaded value;
  runtime().errors.guard([&] { value = make(ResourceReader(file)); });
  files.emplace(file, value);
  return value;
}

ResourceCache::ByName<std::string>& ResourceCache::index() {
  if (index_) return *index_;
  index_.emplace();
  if (runtime().files.exists(kIndexFile)) {
    const ResourceReader file(kIndexFile);
    for (const auto& [frame, sheet] : file.root().members()) index_->emplace(frame, file.text(sheet, frame));
  }
  return *index_;
}

ResourceScratch::ResourceScratch()
    : cache_(ResourceCache::current()),
      loaded_(std::exchange(cache_.loaded_, {})),
      textures_(std::exchange(cache_.textures_, {})),
      index_(std::exchange(cache_.index_, {})),
      errors_(std::exchange(runtime().errors, {})) {
  // Faults are the answer here, not something to stop the run for.
  runtime().errors.setHook([](const std::string&) {});
}

ResourceScratch::~ResourceScratch() {
  cache_.loaded_ = std::move(loaded_);
  cache_.textures_ = std::move(textures_);
  cache_.index_ = std::move(index_);
  runtime().errors = std::move(errors_);
}

std::optional<std::string> ResourceScratch::fault() const {
  const ErrorLog& gathered = runtime().errors;
  if (!gathered.errors().empty()) return gathered.errors().front();
  if (!gathered.missing().empty()) return "missing " + gathered.missing().front();
  return std::nullopt;
}

}  // namespace lumora
