#include "app/utils/UpdateContent.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "app/configs/TableReader.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/MessageRows.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/Rig.h"
#include "engine/audio/SoundFile.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Bitmap.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/ResourceReader.h"
#include "engine/render/Sheet.h"
#include "engine/text/BitmapLabel.h"
#include "launch/models/bundle/BundleManifest.h"

namespace lumora {
namespace {

constexpr std::string_view kLayoutFolder = "ccs/";
constexpr std::string_view kTableFolder = "tables/";
constexpr std::string_view kSharedStyles = "ccs/styles.json";
constexpr std::string_view kJson = ".json";
constexpr std::string_view kFrameIndex = "texture/index.json";

std::string withoutSuffix(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

std::string readWhole(const SearchPaths& files, const std::string& name) {
  auto bytes = files.read(name);
  if (!bytes) throw ResourceError(name, "cannot be read");
  return std::move(*bytes);
}

/// The search paths as they will be, and as they are while the game runs on.
struct Update {
  const SearchPaths& files;
  const SearchPaths& running;
};

void checkFile(const Update& update, const std::string& name);

void checkNothing(const Update&, const std::string&) {}
void checkJson(const Update& update, const std::string& name) { update.files.readJson(name); }
/// The frames of the sheet as the search paths have it, by name.
Json framesOf(const SearchPaths& files, const std::string& sheet) {
  return files.exists(sheet) ? files.readJson(sheet)["frames"] : Json{};
}

/// The game asks for frames by their names, and none of its code comes with an update: a sheet keeps every frame that
/// the running one holds or that the index finds in it, unless the index now finds that frame in another sheet.
void checkKeptFrames(const Update& update, const std::string& name) {
  std::set<std::string, std::less<>> wanted;
  const Json running = framesOf(update.running, name);
  for (const auto& [frame, place] : running.members()) wanted.insert(frame);
  const Json index = update.files.exists(kFrameIndex) ? update.files.readJson(kFrameIndex) : Json{};
  for (const auto& [frame, sheet] : index.members()) {
    if (sheet.stringView() == name) wanted.insert(frame);
  }
  const Json frames = framesOf(update.files, name);
  for (const std::string& frame : wanted) {
    if (frames.contains(frame)) continue;
    const auto movedTo = index[frame].string();
    if (movedTo && *movedTo != name && framesOf(update.files, *movedTo).contains(frame)) continue;
    throw ResourceError(name, fmt::format("lacks the frame {}", frame));
  }
}

void checkSheet(const Update& update, const std::string& name) {
  Sheet::check(ResourceReader(name));
  checkKeptFrames(update, name);
}
void checkParticles(const Update&, const std::string& name) { ParticleEffect{ResourceReader(name)}; }
void checkRig(const Update&, const std::string& name) {
  // A rig holds the sheet of its picture.
  const ResourceReader file(name);
  Sheet::check(file);
  Rig{file};
}
void checkFont(const Update&, const std::string& name) { BitmapLabel::checkFont(name); }
void checkSound(const Update& update, const std::string& name) { checkSoundFile(name, readWhole(update.files, name)); }

void checkShaders(const Update&, const std::string&) {
  // The card compiles them, so its context must be up, which the first frame brings.
  if (!Renderer::currentOrNull()) gEngine->draw();
  QuadBatch::checkShaders();
}

void checkFrameIndex(const Update& update, const std::string&) { ResourceCache::checkIndex(update.running); }

void checkText(const Update& update, const std::string& name) {
  const std::string text = readWhole(update.files, name);
  if (validUtf8(text) != text) throw ResourceError(name, "is not UTF-8 text");
}

void checkManifest(const Update& update, const std::string& name) {
  if (!launch::BundleManifest::parse(readWhole(update.files, name), name))
    throw ResourceError(name, "is no bundle manifest");
}

void checkPicture(const Update& update, const std::string& name) {
  Bitmap::loadWhole(update.files.find(name).value());
  // A picture that a sheet, a font or a rig cuts up must still hold their frames.
  for (const std::string_view cutter : {".plist", ".fnt", ".json"}) {
    const std::string companion = withoutSuffix(name) + std::string(cutter);
    if (update.files.exists(companion)) checkFile(update, companion);
  }
}

using Check = void (*)(const Update& update, const std::string& name);

/// Each kind is read by the reader that the game uses for it, known by the folder that the game reads it from.
struct Reader {
  std::string_view folder;
  /// Empty for any.
  std::string_view suffix;
  Check check;
};

/// The first that fits a file reads it. Layouts are built apart, with the layouts that take them in.
constexpr Reader kReaders[] = {
    {kLayoutFolder, kJson, checkNothing},
    {"particle/", ".plist", checkParticles},
    {"fonts/", ".fnt", checkFont},
    {"spines/", kJson, checkRig},
    {"sound/", "", checkSound},
    {"back_music/", "", checkSound},
    {"pet_sound/", "", checkSound},
    {"guide_sound/", "", checkSound},
    {kFrameIndex, "", checkFrameIndex},
    {"txt/", "", checkText},
    {"shader/", "", checkShaders},
    {"manifest/", ".manifest", checkManifest},
    {"", kJson, checkJson},
    {"", ".plist", checkSheet},
    {"", ".png", checkPicture},
    {"", ".jpg", checkPicture},
    // A sound is played from wherever it lies.
    {"", ".mp3", checkSound},
    {"", ".ogg", checkSound},
};

void checkFile(const Update& update, const std::string& name) {
  const auto fits = [&](const Reader& reader) {
    return name.starts_with(reader.folder) && name.ends_with(reader.suffix);
  };
  const auto* reader = std::ranges::find_if(kReaders, fits);
  if (reader == std::end(kReaders)) return;
  const ResourceScratch scratch;
  reader->check(update, name);
  if (const auto fault = scratch.fault()) throw ResourceError(name, *fault);
}

bool holds(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool isLayout(std::string_view name) { return name.starts_with(kLayoutFolder) && name.ends_with(kJson); }

/// The changed layouts, and every layout that takes one of them in or uses the shared styles when those changed.
std::vector<std::string> layoutsToBuild(const SearchPaths& files, const std::vector<std::string>& names) {
  std::vector<std::string> changed;
  std::ranges::copy_if(names, std::back_inserter(changed), isLayout);
  if (changed.empty()) return {};
  std::vector<std::string> all = layoutFilesBelow(files, kLayoutFolder);
  if (holds(changed, kSharedStyles)) return all;
  std::vector<std::string> build;
  std::ranges::copy_if(changed, std::back_inserter(build),
                       [](const std::string& name) { return name != kSharedStyles; });
  // Sub-layouts are named without their ending, in quotes; a layout that takes in a taker is a taker too.
  for (size_t next = 0; next < build.size(); ++next) {
    const std::string quoted = fmt::format("\"{}\"", withoutSuffix(build[next]));
    for (const std::string& name : all) {
      if (holds(build, name)) continue;
      if (files.read(name).value_or("").find(quoted) != std::string::npos) build.push_back(name);
    }
  }
  return build;
}

/// The game looks up the messages by their ids, and names no row that the running tables lack.
template <class Row>
void keepRows(const Table<Row>& table, const Table<Row>& running) {
  for (const Row& row : running) {
    if (!table.find(row.key())) TablePlace{table.name()}.refuse(fmt::format("has no row for {}", int64_t(row.key())));
  }
}

/// The dialogs' rows keep their ids, and each picture that one names is a frame that the game finds.
void checkMessageTables(const Tables& tables, const Tables& running) {
  keepRows(tables.alerts(), running.alerts());
  keepRows(tables.toasts(), running.toasts());
  const ResourceScratch scratch;
  for (size_t at = 0; at < tables.alerts().size(); ++at) {
    const AlertRow& row = tables.alerts().rows()[at];
    const std::pair<std::string_view, std::string> pictures[] = {
        {"leftBtnIcon", row.leftBtnIcon}, {"rightBtnIcon", row.rightBtnIcon}, {"titleImg", row.titleImg.value_or("")}};
    for (const auto& [field, picture] : pictures) {
      if (!picture.empty() && !ResourceCache::current().hasImage("#" + picture))
        TablePlace{tables.alerts().name(), at + 1, std::string(field)}.refuse(
            fmt::format("names no frame {}", picture));
    }
  }
}

/// A picture name of a table that asks for a frame is one that the game finds, in whichever table it stands.
void checkFramesNamed(const SearchPaths& files, const std::vector<std::string>& names) {
  const ResourceScratch scratch;
  for (const std::string& name : names) {
    if (!name.starts_with(kTableFolder) || !name.ends_with(kJson)) continue;
    const std::string table = withoutSuffix(name.substr(kTableFolder.size()));
    const Json::Array rows = table_reader::readRows(files, table);
    for (size_t at = 0; at < rows.size(); ++at) {
      for (const auto& [field, cell] : rows[at].members()) {
        const auto picture = cell.stringView();
        if (!picture || !picture->starts_with('#') || !(picture->ends_with(".png") || picture->ends_with(".jpg")))
          continue;
        if (!ResourceCache::current().hasImage(*picture))
          TablePlace{table, at + 1, std::string(field)}.refuse(fmt::format("names no frame {}", picture->substr(1)));
      }
    }
  }
}

std::string blamed(const std::string& name, const std::exception& error) {
  const std::string what = error.what();
  return what.find(name) == std::string::npos ? fmt::format("{}: {}", name, what) : what;
}

}  // namespace

std::optional<std::string> findUpdateFault(const SearchPaths& files, const std::vector<std::string>& names) {
  const SearchPaths running = runtime().files;
  const BorrowedPaths borrowed(files);
  bool hasTables = false;
  for (const std::string& name : names) {
    hasTables = hasTables || name.starts_with(kTableFolder);
    try {
      checkFile({files, running}, name);
    } catch (const std::exception& error) {
      return blamed(name, error);
    }
  }
  for (const std::string& name : layoutsToBuild(files, names)) {
    try {
      // The views look up the nodes of the layout that the game runs on now.
      Layouts::current().checkReplacing(withoutSuffix(name), running);
    } catch (const std::exception& error) {
      return blamed(name, error);
    }
  }
  if (!hasTables) return std::nullopt;
  try {
    // A table's rules look into other tables, so all of them are read together.
    const Tables tables(files);
    tables.loadAll();
    checkMessageTables(tables, Tables(running));
    checkFramesNamed(files, names);
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace lumora
