/*
 * Offers two wipes and a link field. Both wipes go through wipeFolder, which asks isWipeable first
 * and then removes the folder's contents entry by entry. Wiping the saves also abandons pending
 * saves and ends the game, while wiping the hot update leaves it running.
 */
#include "app/views/test/layers/TestDeleteFileLayer.h"

#include <cstdlib>
#include <system_error>

#include "app/utils/AppMiddleManager.h"
#include "app/utils/Logging.h"
#include "base/Runtime.h"
#include "base/Startup.h"
#include "common/GameState.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr Color kBackdrop{0, 0, 0, 200};
constexpr Color kPathColor{0, 255, 0};
constexpr float kBigButtonSize = 60;
constexpr float kPathSize = 20;
constexpr float kOpenSize = 32;
/// The servers that stand in for the remote ones keep their books in the same folder; they are not the game's.
constexpr std::string_view kServerFolder = "stand-in";

// Gives an absolute path with links and dots resolved, so that two spellings of one folder compare
// equal. The folder need not exist. A failure gives an empty path, which isWipeable refuses.
fs::path normal(const fs::path& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::path() : full.lexically_normal();
}

/// Whether `path` is `folder` or lies inside it.
bool isWithin(const fs::path& path, const fs::path& folder) {
  // Seen from /a/b, /a/b/c is "c" and /a/b itself is ".", which both count as within, while /a is
  // ".." and does not. Paths with no relation give an empty result. Both arguments have to be
  // normalised first, as the comparison is on the text alone.
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

std::string storeLink() { return "market://details?package=" + runtime().settings.text("testStorePackage"); }

}  // namespace

std::unique_ptr<Label> TestDeleteFileLayer::newLabel(const std::string& text, float size, Color color) const {
  return testui::newZyLabel(text, size, color);
}

bool TestDeleteFileLayer::isWipeable(const fs::path& folder) {
  const fs::path target = normal(folder);
  const fs::path data = normal(runtime().writablePath);
  if (target.empty() || data.empty() || target == target.root_path() || !isWithin(target, data)) return false;
  std::error_code error;
  // The arguments are the other way round than above: this asks whether the target holds the
  // working folder. With the game running in /data/bin, /data is refused but /data/save is not.
  // The home folder is tested likewise.
  if (const fs::path working = normal(fs::current_path(error)); !error && isWithin(working, target)) return false;
  if (const char* home = std::getenv("HOME"); home && *home && isWithin(normal(home), target)) return false;
  return true;
}

bool TestDeleteFileLayer::wipeFolder(const fs::path& folder) {
  if (!isWipeable(folder)) {
    printInfo("refused to wipe {}", folder.string());
    return false;
  }
  std::error_code error;
  // A folder that does not exist has nothing to remove and counts as a success.
  if (!fs::is_directory(folder, error)) return true;
  // The exceptions below hold only at the top of the data folder; an entry of the same name in any
  // other folder is removed.
  const bool isDataFolder = normal(folder) == normal(runtime().writablePath);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // The lock keeps a second game off the folder until this one has gone.
    if (isDataFolder && (entry.path().filename() == kServerFolder || entry.path().filename() == FolderLock::kFileName))
      continue;
    // A failure is logged and the loop goes on, so a true result means that the wipe was allowed,
    // not that everything is gone.
    fs::remove_all(entry.path(), error);
    if (error) printInfo("could not remove {}: {}", entry.path().string(), error.message());
  }
  return true;
}

void TestDeleteFileLayer::init() {
  TestLayerBase::init();
  add<ColorLayer>(kBackdrop);
  const Size screen = contentSize();
  const Vec2 centre = screen.center();

  const auto addButton = [this](const std::string& title, float size, const char* name, auto action) {
    ZyButton* button = addChild(newButton(title, size), 1);
    button->setName(name);
    button->onButtonClicked(action);
    return button;
  };
  addButton("清理隐藏文件夹并退出", kBigButtonSize, "btnClearSave", [this] { clearSaveFolder(); })->setPosition(centre);
  addChild(newLabel(gAppMiddleMgr->device_getUserDataSavePath(), kPathSize, kPathColor), 1)
      ->setPosition(centre + Vec2{0, 50});
  addButton("清理热更新文件夹", kBigButtonSize, "btnClearUpdate", [this] {
    clearHotUpdateFolder();
  })->setPosition(centre + Vec2{0, -150});
  addChild(newLabel(gLaunch->kRegengPath(), kPathSize, kPathColor), 1)->setPosition(centre + Vec2{0, -100});

  link_ = addChild(newInput("网址", screen.width - 220, {.text = storeLink()}), 1);
  testui::placeAt(link_.get(), {0, 0.5}, {40, screen.height - 120});
  link_->setName("inputLink");
  ZyButton* open = addButton("打开", kOpenSize, "btnOpen", [this] { openLink(); });
  testui::placeAt(open, {1, 0.5}, {screen.width - 20, screen.height - 120});
}

void TestDeleteFileLayer::clearSaveFolder() {
  const fs::path folder = gAppMiddleMgr->device_getUserDataSavePath();
  // Asked here as well as in wipeFolder, because a refusal must come before the saves are
  // abandoned and the game is ended.
  if (!isWipeable(folder)) {
    printInfo("refused to wipe {}", folder.string());
    return;
  }
  // A save still on its way, or one asked for on the way out, would bring back what is wiped.
  GameState::abandonAll();
  wipeFolder(folder);
  // The game ends even if some entries could not be removed.
  gAppMiddleMgr->app_exit();
}

void TestDeleteFileLayer::clearHotUpdateFolder() { wipeFolder(gLaunch->kRegengPath()); }

void TestDeleteFileLayer::openLink() { gEngine->openAddress(link_->text()); }

}  // namespace lumora
