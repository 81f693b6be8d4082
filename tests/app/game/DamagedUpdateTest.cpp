// Updates that hold a file the game cannot read: none may end a start.
#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/ButtonRows.h"
#include "app/models/Managers.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Bitmap.h"
#include "launch/models/regeng/RegengFolders.h"
#include "support/GameTest.h"
#include "support/Heard.h"
#include "support/HotUpdateOffer.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kOffered = 126102;
/// What the fail alert says of an update that the game cannot read: no better network mends it.
constexpr const char* kContentRefused = "text=更新内容有误，暂时无法更新\n可先进入游戏";

std::string pictureBytes(PixelSize size) {
  const TempDirectory folder;
  Bitmap{size, std::vector<Color>(size.area())}.savePng(folder / "picture.png");
  return readFile(folder / "picture.png").value();
}

struct DamagedFile {
  const char* name;
  std::string bytes;
};

/// Each breaks a start when it is in use: the launcher's logo, the login's tables, the farm's frame or its pictures.
std::vector<DamagedFile> damagedFiles() {
  return {
      {"ccs/launch/logo/scene_logo.json", "garbage"},
      {"tables/EggsConfig.json", "{{{ not json"},
      {"tables/EggsConfig.json", ""},
      {"tables/EggsConfig.json", R"([["gprice"], [500]])"},
      {"ccs/app/pet/layer_home_frame.json", "garbage"},
      {"texture/unc_public.png", "garbage"},
      {"texture/unc_public.plist", "garbage"},
      {"texture/unc_public.png", pictureBytes({4, 4})},
  };
}

/// The game ran on the packaged resources, with no update left installed, and ends without a fault.
void expectThePackagedResourcesToTheEnd(drive::Driver& game) {
  EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
  EXPECT_FALSE(fs::exists(game.dataDirectory() / "regeng"));
  game.quit();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
  EXPECT_THAT(game.missing(), testing::IsEmpty());
}

/// Offers an update of the one file, which must not be installed on the way to the farm.
void expectNotInstalled(const DamagedFile& damaged) {
  const TempDirectory resources;
  writeFileAtomic(resources / damaged.name, damaged.bytes);
  drive::Driver game(
      {.prepareServer = [&](devserver::StandIn& server) { offerHotUpdate(server, resources.path(), kOffered); }});
  game.until("HomeScene", 60);
  EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
  EXPECT_FALSE(fs::exists(game.dataDirectory() / "regeng/RegengInfo.txt"));
  game.quit();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
  EXPECT_THAT(game.missing(), testing::IsEmpty());
}

TEST(DamagedUpdateTest, AHotUpdateWithAFileTheGameCannotReadIsNotInstalled) {
  for (const DamagedFile& damaged : damagedFiles()) {
    SCOPED_TRACE(damaged.name);
    expectNotInstalled(damaged);
  }
}

constexpr const char* kNotice = "text=更新内容无法使用，已恢复原版资源";

/// Plays until the farm shows, or for a minute; answers whether the player was told of an update set aside.
bool toldOnTheWayToTheFarm(drive::Driver& game) {
  constexpr double kStep = 0.2;
  bool told = false;
  for (double waited = 0; waited < 60 && !game.shows("HomeScene"); waited += kStep) {
    told = told || game.shows(kNotice);
    game.wait(kStep);
  }
  return told || game.shows(kNotice);
}

TEST(DamagedUpdateTest, AForcedUpdateWithAFileTheGameCannotReadEndsInTheFailAlert) {
  const TempDirectory resources;
  writeFileAtomic(resources / "tables/EggsConfig.json", "garbage");
  drive::Driver game({.prepareServer = [&](devserver::StandIn& server) {
    offerHotUpdate(server, resources.path(), kOffered, R"("lastForceVer": 126101,)");
  }});
  game.until(kContentRefused, 60);
  EXPECT_TRUE(game.shows("text=继续下载"));
  EXPECT_TRUE(game.shows("text=进入游戏"));
  EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
  EXPECT_FALSE(fs::exists(game.dataDirectory() / "regeng"));
  game.quit();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

/// The file as the game ships it.
std::string packaged(std::string_view name) {
  for (const fs::path& directory : packagedResourceDirectories()) {
    if (auto bytes = readFile(directory / name)) return std::move(*bytes);
  }
  throw std::runtime_error("no packaged " + std::string(name));
}

/// The packaged picture with its first pixel changed, in this encoder's bytes.
std::string retouchedPicture(std::string_view name) {
  const TempDirectory folder;
  writeFileAtomic(folder / "picture.png", packaged(name));
  Bitmap picture = Bitmap::load(folder / "picture.png");
  picture.pixels.front() = Color{1, 2, 3, 4};
  picture.savePng(folder / "picture.png");
  return readFile(folder / "picture.png").value();
}

std::string replaced(std::string_view name, std::string_view from, std::string_view to) {
  std::string bytes = packaged(name);
  const size_t at = bytes.find(from);
  if (at == std::string::npos) throw std::runtime_error(std::string(name) + " lacks " + std::string(from));
  return bytes.replace(at, from.size(), to);
}

/// The packaged layout with a node put first among the children of its root.
std::string withFirstChild(std::string_view name, Json child) {
  const Json layout = Json::parse(packaged(name), nullptr, /*allowComments=*/true).value();
  Json::Array children{std::move(child)};
  for (const Json& node : layout["children"].elements()) children.push_back(node);
  Json changed = layout;
  changed.set("children", std::move(children));
  return changed.dump();
}

constexpr const char* kLauncherAlert = "ccs/launch/public/node_alert.json";

/// A node that a view looks up in a launcher alert, and one in a dialog that opens on the farm.
constexpr std::pair<const char*, const char*> kLookedUp[] = {
    {kLauncherAlert, "Button_green"},
    {"ccs/app/alert/layer_sign_alert_new.json", "btnDraw"},
};

/// Each layout without the node that its view looks up, or with a label of its name that the look-up finds first.
std::vector<DamagedFile> layoutsThatLoseALookedUpNode() {
  std::vector<DamagedFile> files;
  for (const auto& [layout, node] : kLookedUp) {
    const std::string named = fmt::format(R"({{"name": "{}",)", node);
    files.push_back({layout, replaced(layout, named, fmt::format(R"({{"name": "{}_gone",)", node))});
    files.push_back({layout, withFirstChild(layout, Json::Object{{"name", node}, {"text", "1"}})});
  }
  return files;
}

/// A sound of each folder that the game plays sounds from. The tutorial's voices come only with updates.
std::vector<DamagedFile> aSoundOfEachFolder() {
  return {{"sound/merge_pet.mp3", packaged("sound/merge_pet.mp3")},
          {"back_music/orvek.mp3", packaged("back_music/orvek.mp3")},
          {"pet_sound/905_attack1.mp3", packaged("pet_sound/905_attack1.mp3")},
          {"guide_sound/guide_1.mp3", packaged("sound/got_item.mp3")}};
}

/// A tag before the sound of `size` bytes, all of them padding.
std::string id3Tag(size_t size) {
  std::string tag("ID3\x04\x00\x00", 6);
  for (const int shift : {21, 14, 7, 0}) tag += static_cast<char>((size >> shift) & 0x7F);
  return tag + std::string(size, '\0');
}

constexpr const char* kAlerts = "tables/AlertConfig.json";
constexpr const char* kGuideHand = "anims/anim_guide.plist";
constexpr const char* kWheel = "texture/wheel_10.plist";

/// The packaged sheet with one more frame, cut as the first one.
std::string withFrameCopied(std::string_view sheet, std::string_view frame, std::string_view copy) {
  Json json = Json::parse(packaged(sheet)).value();
  Json frames = json["frames"];
  frames.set(copy, frames[frame]);
  json.set("frames", frames);
  return json.dump();
}

std::string withoutFrame(std::string_view sheet, std::string_view frame) {
  Json json = Json::parse(packaged(sheet)).value();
  Json frames = json["frames"];
  frames.erase(frame);
  json.set("frames", frames);
  return json.dump();
}

/// The dialogs' table without the row of the farm's exit, which the back key asks for.
std::string alertsWithoutTheExit() {
  std::string table = packaged(kAlerts);
  const size_t from = table.find(R"({"id": 1,)");
  return table.erase(from, table.find(R"({"id": 6,)") - from);
}

std::string shaderWritingInstead(std::string_view colour) {
  return replaced("shader/sprite.fsh", "gl_FragColor = pixel;", fmt::format("gl_FragColor = {};", colour));
}

/// A changed file of each kind that the game reads, as a publisher would change it: each is sound.
std::vector<DamagedFile> soundFiles() {
  const auto withLine = [](const char* name) { return DamagedFile{name, packaged(name) + "\n"}; };
  std::vector<DamagedFile> files = {
      {"particle/particle_win_04.plist", "// One more line.\n" + packaged("particle/particle_win_04.plist")},
      {"particle/particle_win_04.plist",
       replaced("particle/particle_win_04.plist", R"("emitters": [)",
                R"("emitters": [{"image": "#vfx_confetti.png", "burst": 12, "life": [1, 2]},)")},
      withLine("texture/unc_public.plist"),
      {"texture/unc_public.png", retouchedPicture("texture/unc_public.png")},
      withLine("texture/index.json"),
      withLine("anims/anim_guide.plist"),
      withLine("vfxs/vfx_win.plist"),
      {"image/icon_default/icon_default_head_1.jpg", packaged("image/icon_default/icon_default_head_0.jpg")},
      withLine("fonts/font_num_fight_white.fnt"),
      {"fonts/font_num_fight_white.png", retouchedPicture("fonts/font_num_fight_white.png")},
      withLine("spines/spine_pet_2_47.json"),
      {"sound/merge_pet.mp3", packaged("sound/got_item.mp3")},
      {"back_music/hall.mp3", packaged("back_music/fight.mp3")},
      // Newly tagged after the sound, as taggers do.
      {"pet_sound/905_attack1.mp3", packaged("pet_sound/905_attack1.mp3") + "TAG" + std::string(125, ' ')},
      withLine("manifest/customized_project.manifest"),
      withLine("txt/rule_merge.txt"),
      withLine("ccs/app/alert/layer_sign_alert_new.json"),
      withLine("ccs/launch/public/layer_loading_backdrop.json"),
      withLine("ccs/styles.json"),
      withLine("tables/EggsConfig.json"),
      withLine("effect/pixels_ring.json"),
      withLine("shader/sprite.fsh"),
      // A label of the name that the look-up reaches only after the button.
      {kLauncherAlert, replaced(kLauncherAlert, R"({"name": "Button_green",)",
                                R"({"name": "Button_green", "children": [{"name": "Button_green", "text": "1"}],)")},
      {"shader/sprite.fsh", shaderWritingInstead("pixel * 0.5")},
      {kGuideHand, withFrameCopied(kGuideHand, "anim_guide_click_sz_1.png", "anim_guide_click_sz_3.png")},
      {kAlerts, replaced(kAlerts, R"("leftBtnIcon": "btn_word_qx.png")", R"("leftBtnIcon": "btn_word_lq.png")")},
      {"tables/ButtonConfig.json",
       replaced("tables/ButtonConfig.json", R"("#btn_a1_green.png")", R"("#btn_a1_orange.png")")},
  };
  // As the decoder plays them: past what stands before the first frame, and with a short last frame.
  for (const auto& [name, bytes] : aSoundOfEachFolder()) {
    files.push_back({name, id3Tag(1000) + std::string(300, '\0') + bytes});
    files.push_back({name, bytes.substr(0, bytes.size() - 20)});
  }
  return files;
}

TEST(DamagedUpdateTest, AChangedFileOfEachKindInstallsForcedAndUnforced) {
  for (const DamagedFile& file : soundFiles()) {
    for (const std::string_view rules : {"", R"("lastForceVer": 126101,)"}) {
      SCOPED_TRACE(fmt::format("{} {}", file.name, rules.empty() ? "unforced" : "forced"));
      const TempDirectory resources;
      writeFileAtomic(resources / file.name, file.bytes);
      drive::Driver game({.prepareServer = [&](devserver::StandIn& server) {
        offerHotUpdate(server, resources.path(), kOffered, rules);
      }});
      game.until("HomeScene", 60);
      EXPECT_EQ(gLaunch->kResVersion, kOffered);
      EXPECT_EQ(readFile(game.dataDirectory() / "regeng/res" / file.name), file.bytes);
      game.quit();
      EXPECT_THAT(game.errors(), testing::IsEmpty());
      EXPECT_THAT(game.missing(), testing::IsEmpty());
    }
  }
}

/// Each reads as data but not as what the game takes it for: the reader that the game uses for it refuses it.
std::vector<DamagedFile> refusedByTheirReaders() {
  const std::string sound = packaged("sound/merge_pet.mp3");
  const std::string jpeg = packaged("image/icon_default/icon_default_head_0.jpg");
  constexpr const char* kSignAlert = "ccs/app/alert/layer_sign_alert_new.json";
  constexpr const char* kBackdrop = "ccs/launch/public/layer_loading_backdrop.json";
  constexpr const char* kPointer = "ccs/app/alert/node_wheel_pointer.json";
  std::vector<DamagedFile> files = {
      {"particle/particle_win_04.plist", R"({"emitters": [{"image": "#no_such_frame.png", "burst": 5}]})"},
      {"particle/particle_win_04.plist", R"({"emitters": [{"burst": "many"}]})"},
      {"fonts/font_num_fight_white.fnt", "{}"},
      {"fonts/font_num_fight_white.png", pictureBytes({4, 4})},
      {"spines/spine_pet_2_47.json", "{}"},
      {"spines/spine_pet_2_47.png", pictureBytes({4, 4})},
      {"sound/merge_pet.mp3", sound.substr(0, sound.size() / 2)},
      {"manifest/customized_project.manifest", "garbage"},
      {"txt/rule_merge.txt", "\xff\xfe\x00 not text"},
      {"image/icon_default/icon_default_head_1.jpg", "garbage"},
      // The decoder would fill the missing rows with grey.
      {"image/icon_default/icon_default_head_1.jpg", jpeg.substr(0, jpeg.size() / 2)},
      // Unknown property, a value of the wrong kind.
      {kSignAlert, replaced(kSignAlert, R"({"name": "btnDraw",)", R"({"name": "btnDraw", "bogus": 1,)")},
      {kSignAlert, replaced(kSignAlert, R"({"name": "btnDraw",)", R"({"name": "btnDraw", "visible": "yes",)")},
      // Sound alone, but the dialog that takes it in looks up its button.
      {kPointer, replaced(kPointer, R"("type": "button")", R"("type": "node")")},
      {kBackdrop, replaced(kBackdrop, R"({"name": "Text_version",)", R"({"name": "Text_version", "bogus": 1,)")},
      {"ccs/styles.json", "{}"},
      {"shader/sprite.fsh", "garbage"},
      // Links, but paints nothing, or next to nothing: every frame would be black. Also only in some programs: with a
      // count of textures between the fewest and the most, from a slot past the first, or greyed.
      {"shader/sprite.fsh", shaderWritingInstead("vec4(0.0)")},
      {"shader/sprite.fsh", shaderWritingInstead("vec4(0.0, 0.0, 0.0, pixel.a)")},
      {"shader/sprite.fsh", shaderWritingInstead("pixel * 0.05")},
      {"shader/sprite.fsh", replaced("shader/sprite.fsh", "gl_FragColor = pixel;",
                                     "#if TEXTURES == 3\n  pixel = vec4(0.0);\n#endif\n  gl_FragColor = pixel;")},
      {"shader/sprite.fsh", shaderWritingInstead("mode.x > 0.5 ? vec4(0.0) : pixel")},
      {"shader/sprite.fsh", shaderWritingInstead("mode.y > 0.5 ? vec4(0.0) : pixel")},
      // A frame dropped, the index left as it was, which still sends the game to the sheet for it.
      {kWheel, replaced(kWheel, R"("wheel_10.png":)", R"("wheel_11.png":)")},
      {kGuideHand, withoutFrame(kGuideHand, "anim_guide_click_sz_2.png")},
      // A frame that no sheet holds, and a row that the game looks up.
      {kAlerts, replaced(kAlerts, R"("leftBtnIcon": "btn_word_qx.png")", R"("leftBtnIcon": "btn_word_none.png")")},
      {kAlerts, alertsWithoutTheExit()},
      {"tables/ButtonConfig.json",
       replaced("tables/ButtonConfig.json", R"("#btn_a1_green.png")", R"("#btn_a1_none.png")")},
      {"texture/index.json", "{}"},
      {"texture/index.json", replaced("texture/index.json", R"("alert_bg_block_05.png":"texture/unc_public.plist")",
                                      R"("alert_bg_block_05.png":"texture/unc_alert.plist")")},
  };
  std::ranges::copy(layoutsThatLoseALookedUpNode(), std::back_inserter(files));
  for (const auto& [name, bytes] : aSoundOfEachFolder()) files.push_back({name, "garbage"});
  return files;
}

TEST(DamagedUpdateTest, AFileThatItsReaderRefusesIsNotInstalledForcedOrUnforced) {
  for (const DamagedFile& damaged : refusedByTheirReaders()) {
    SCOPED_TRACE(damaged.name + (": " + damaged.bytes.substr(0, 40)));
    expectNotInstalled(damaged);
    const TempDirectory resources;
    writeFileAtomic(resources / damaged.name, damaged.bytes);
    // Forced, the player is told that the content is at fault, and may go on to the game as it is.
    drive::Driver game({.prepareServer = [&](devserver::StandIn& server) {
      offerHotUpdate(server, resources.path(), kOffered, R"("lastForceVer": 126101,)");
    }});
    game.until(kContentRefused, 60);
    EXPECT_FALSE(game.shows("text=下载失败，请保持网络畅通再试"));
    game.tap("text=进入游戏");
    game.until("HomeScene", 60);
    expectThePackagedResourcesToTheEnd(game);
  }
}

/// The manifest of a bundle of that version that holds the one file.
std::string bundleManifest(const DamagedFile& file, const char* version = "2") {
  const Json entry = Json::Object{{"md5", md5Hex(file.bytes)}, {"size", static_cast<double>(file.bytes.size())}};
  return Json(Json::Object{{"version", version},
                           {"remoteManifestUrl", "customized/project.manifest"},
                           {"packageUrl", "customized/files/"},
                           {"assets", Json::Object{{file.name, entry}}}})
      .dump();
}

/// Serves a bundle of version 2 that holds one file, and runs the edition's update to its end.
launch::BundleCode updateBundle(drive::Driver& game, const DamagedFile& file) {
  const fs::path served = game.server().servedDirectory() / "resfile/lumora/dev/customized";
  writeFileAtomic(served / "files" / file.name, file.bytes);
  writeFileAtomic(served / "project.manifest", bundleManifest(file));
  const Heard<CustomizedResourceUpdate> ends(EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE);
  gMgr->getManager<CustomizedManager>().updateResource();
  for (int frame = 0; frame < 300 && ends.empty(); ++frame) game.wait(0.1);
  return ends.empty() ? launch::BundleCode::kProgress : ends.back().code;
}

TEST(DamagedUpdateTest, ABundleWithAFileTheGameCannotReadIsNotInstalled) {
  std::vector<DamagedFile> cases = damagedFiles();
  cases.push_back({"shader/sprite.fsh", shaderWritingInstead("vec4(0.0)")});
  // What the game can read goes in, so that the others are refused for their content.
  cases.push_back({"tables/DPBoxConfig.json", R"([["rgLv", "limit"], [5, 77]])"});
  for (const DamagedFile& damaged : cases) {
    SCOPED_TRACE(damaged.name + (": " + damaged.bytes.substr(0, 12)));
    drive::Driver game({});
    game.until("HomeScene", 60);
    const bool isSound = damaged.name == cases.back().name;
    EXPECT_EQ(updateBundle(game, damaged),
              isSound ? launch::BundleCode::kUpdateFinished : launch::BundleCode::kAssetUpdateError);
    EXPECT_EQ(fs::exists(game.dataDirectory() / "customized_update" / damaged.name), isSound);
    game.restart();
    game.until("HomeScene", 60);
    game.quit();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
  }
}

/// As an older build left it: in place, and nothing noted against it.
void installAsBefore(const fs::path& data, const DamagedFile& damaged, int64_t code = kOffered) {
  writeFileAtomic(data / "regeng/res" / damaged.name, damaged.bytes);
  writeFileAtomic(data / "regeng/RegengInfo.txt", fmt::format("1.26,{}", code));
}

TEST(DamagedUpdateTest, AStartThatFailsOnAnInstalledUpdateSetsItAsideAndTheNextReachesTheFarm) {
  std::vector<DamagedFile> cases = damagedFiles();
  cases.push_back({"ccs/app/pet/layer_home_frame.json", "{}"});
  for (const DamagedFile& damaged : cases) {
    SCOPED_TRACE(damaged.name + (": " + damaged.bytes.substr(0, 12)));
    const TempDirectory data;
    const TempDirectory resources;
    installAsBefore(data.path(), damaged);
    // The channel goes on offering the very same update.
    writeFileAtomic(resources / damaged.name, damaged.bytes);
    drive::Driver game({.dataDirectory = data.path(), .prepareServer = [&](devserver::StandIn& server) {
                          offerHotUpdate(server, resources.path(), kOffered);
                        }});
    // Where it can, the start that meets the fault goes on without the update at once; else the next one does.
    if (!toldOnTheWayToTheFarm(game)) {
      game.clearErrors();
      game.restart();
      EXPECT_TRUE(toldOnTheWayToTheFarm(game));
    }
    EXPECT_TRUE(game.shows("HomeScene"));
    EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
    EXPECT_FALSE(fs::exists(data / "regeng"));
    game.restart();
    EXPECT_FALSE(toldOnTheWayToTheFarm(game));
    EXPECT_TRUE(game.shows("HomeScene"));
    EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
    game.quit();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
  }
}

TEST(DamagedUpdateTest, DamagedLauncherLayoutsOfAnInstalledUpdateAreSetAsideInTheStartThatMeetsThem) {
  constexpr const char* kBackdrop = "ccs/launch/public/layer_loading_backdrop.json";
  std::vector<DamagedFile> cases = {
      {kBackdrop, replaced(kBackdrop, R"({"name": "Text_version",)", R"({"name": "Text_version", "bogus": 1,)")},
      {"ccs/styles.json", "{}"},
  };
  // Without them, the alert of a later update would have no way on.
  std::ranges::copy_if(layoutsThatLoseALookedUpNode(), std::back_inserter(cases),
                       [](const DamagedFile& file) { return file.name == std::string_view(kLauncherAlert); });
  for (const DamagedFile& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    const TempDirectory data;
    installAsBefore(data.path(), damaged);
    drive::Driver game({.dataDirectory = data.path()});
    EXPECT_TRUE(toldOnTheWayToTheFarm(game));
    EXPECT_TRUE(game.shows("HomeScene"));
    expectThePackagedResourcesToTheEnd(game);
  }
}

/// A bundle of that version with the one file, as an older build installed it.
void installBundleAsBefore(const fs::path& data, const DamagedFile& damaged, const char* version = "2") {
  const fs::path bundle = data / "customized_update";
  writeFileAtomic(bundle / damaged.name, damaged.bytes);
  writeFileAtomic(bundle / kCustomizedManifestName, bundleManifest(damaged, version));
  writeFileAtomic(bundle / launch::kFlistName, "");
  writeFileAtomic(bundle / "RegengInfo.txt", "1.26,0");
}

/// Reaches the farm with the edition, which takes its bundle into use as the game runs.
void reachTheFarmWithTheEdition(drive::Driver& game) {
  game.until("HomeScene", 60);
  gMgr->getManager<CustomizedManager>();
}

/// Has the game read the bundle's file through its search paths, as a screen would, and fail on it.
void failOnTheBundlesFile(drive::Driver& game, const DamagedFile& damaged) {
  runtime().errors.guard([&] { runtime().files.readJson(damaged.name); });
  game.wait(0.1);
  game.clearErrors();
}

TEST(DamagedUpdateTest, ABundleThatTheGameFailsOnIsSetAsideAtTheNextStartAndNotTakenAgain) {
  for (const DamagedFile& damaged : {DamagedFile{"tables/EggsConfig.json", "{{{ not json"},
                                     DamagedFile{"ccs/app/pet/layer_home_frame.json", "garbage"}}) {
    SCOPED_TRACE(damaged.name);
    const TempDirectory data;
    installBundleAsBefore(data.path(), damaged);
    drive::Driver game({.dataDirectory = data.path()});
    reachTheFarmWithTheEdition(game);
    failOnTheBundlesFile(game, damaged);
    game.restart();
    reachTheFarmWithTheEdition(game);
    EXPECT_FALSE(fs::exists(data / "customized_update" / damaged.name));
    EXPECT_FALSE(runtime().files.read(damaged.name) == damaged.bytes);
    // The stand-in goes on offering a bundle of the same version, which is not taken again.
    EXPECT_EQ(updateBundle(game, damaged), launch::BundleCode::kAlreadyUpToDate);
    game.quit();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
  }
}

TEST(DamagedUpdateTest, AKillDuringTheFallbackLeavesAStartThatReachesTheFarm) {
  const DamagedFile table{"tables/EggsConfig.json", "garbage"};
  const DamagedFile frame{"ccs/app/pet/layer_home_frame.json", "garbage"};
  const struct {
    const char* when;
    std::vector<const char*> removed;
  } kills[] = {
      {"once the failure was noted", {}},
      {"once the version file had gone", {"regeng/RegengInfo.txt"}},
      {"halfway through the folder", {"regeng/RegengInfo.txt", "regeng/res/tables/EggsConfig.json"}},
  };
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.when);
    const TempDirectory data;
    installAsBefore(data.path(), table);
    installAsBefore(data.path(), frame);
    writeFileAtomic(data / "regeng_failed.txt", fmt::format("1.26,{}", kOffered));
    for (const char* name : kill.removed) fs::remove(data / name);
    drive::Driver game({.dataDirectory = data.path()});
    game.until("HomeScene", 60);
    expectThePackagedResourcesToTheEnd(game);
  }
}

/// Plays on until a start has set the update in use aside and told the player so.
void playUntilSetAside(drive::Driver& game) {
  if (toldOnTheWayToTheFarm(game)) return;
  game.clearErrors();
  game.restart();
  EXPECT_TRUE(toldOnTheWayToTheFarm(game));
}

TEST(DamagedUpdateTest, EveryUpdateSetAsideStaysAsideAndABuildThatKnewOfOneReadsTheLatest) {
  // A layout that reads but lacks its nodes, which the check before the swap lets through.
  const DamagedFile damaged{"ccs/app/pet/layer_home_frame.json", "{}"};
  const TempDirectory data;
  const fs::path note = data / "regeng_failed.txt";
  installAsBefore(data.path(), damaged, kOffered);
  drive::Driver game({.dataDirectory = data.path()});
  playUntilSetAside(game);
  game.quit();
  installAsBefore(data.path(), damaged, kOffered + 1);
  game.restart();
  playUntilSetAside(game);
  // What a build that kept one code reads: the latest, and that the player has heard of it.
  EXPECT_EQ(split(readFile(note).value_or(""), ",").at(1), std::to_string(kOffered + 1));
  EXPECT_TRUE(readFile(note).value_or("").starts_with(fmt::format("1.26,{},told", kOffered + 1)));

  // The channel offers the first again: it is not taken, and the player is not told again.
  const TempDirectory resources;
  writeFileAtomic(resources / damaged.name, damaged.bytes);
  offerHotUpdate(game.server(), resources.path(), kOffered);
  game.clearErrors();
  game.restart();
  EXPECT_FALSE(toldOnTheWayToTheFarm(game));
  EXPECT_TRUE(game.shows("HomeScene"));
  expectThePackagedResourcesToTheEnd(game);
}

TEST(DamagedUpdateTest, EveryBundleSetAsideStaysAside) {
  const DamagedFile damaged{"tables/EggsConfig.json", "{{{ not json"};
  const TempDirectory data;
  drive::Driver game({.dataDirectory = data.path()});
  for (const char* version : {"2", "3"}) {
    SCOPED_TRACE(version);
    game.quit();
    installBundleAsBefore(data.path(), damaged, version);
    game.restart();
    reachTheFarmWithTheEdition(game);
    EXPECT_EQ(runtime().files.read(damaged.name), damaged.bytes);
    failOnTheBundlesFile(game, damaged);
  }
  game.restart();
  reachTheFarmWithTheEdition(game);
  EXPECT_FALSE(fs::exists(data / "customized_update" / damaged.name));
  // The stand-in offers version 2 again, which is not taken.
  EXPECT_EQ(updateBundle(game, damaged), launch::BundleCode::kAlreadyUpToDate);
  game.quit();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
  EXPECT_THAT(game.missing(), testing::IsEmpty());
}

TEST(DamagedUpdateTest, AKillAfterTheSwapLeavesNoDownloadsAtTheNextStart) {
  const DamagedFile sound{"tables/DPBoxConfig.json", R"([["rgLv", "limit"], [5, 77]])"};
  const launch::FileRecord record{.file = fmt::format("res/{}", sound.name),
                                  .md5 = md5Hex(sound.bytes),
                                  .size = static_cast<double>(sound.bytes.size())};
  const struct {
    const char* what;
    int64_t downloaded;
    bool isSetAside = false;
  } cases[] = {
      {"the update installed, done with", kOffered},
      {"the update installed, which a start then failed on", kOffered, true},
      {"a newer one, which waits for the start that installs it", kOffered + 1},
  };
  for (const auto& [what, downloaded, isSetAside] : cases) {
    const bool isWaiting = downloaded > kOffered;
    // The kill comes before the downloads are deleted, or after any step of their deletion. A newer one's are kept.
    for (size_t deleted = 0;; ++deleted) {
      SCOPED_TRACE(fmt::format("{}, killed after {} steps of the deletion", what, deleted));
      const TempDirectory data;
      if (isSetAside) writeFileAtomic(data / "regeng_failed.txt", fmt::format("1.26,{}", kOffered));
      const launch::DownloadFolder downloads(data.path());
      std::error_code error;
      ASSERT_TRUE(downloads.storeFlist("", fmt::format("1.26,{},update/", downloaded), error));
      ASSERT_TRUE(downloads.store(record, sound.bytes));
      // The swap runs to its end.
      const launch::InstalledFolder::Update update{
          .resVersion = kOffered, .listed = {record}, .changed = {record}, .downloads = downloads.path()};
      ASSERT_TRUE(launch::InstalledFolder(data.path()).install(update, error));
      // The bundle's likewise, whose downloads hold the manifest that went in last.
      installBundleAsBefore(data.path(), sound);
      const launch::DownloadFolder bundleDownloads(data.path(), "customized_update_temp", kCustomizedManifestName);
      const DamagedFile downloadedBundle{sound.name, isWaiting ? sound.bytes + " " : sound.bytes};
      writeFileAtomic(bundleDownloads.path() / sound.name, downloadedBundle.bytes);
      writeFileAtomic(bundleDownloads.path() / kCustomizedManifestName, bundleManifest(downloadedBundle));
      const auto steps = downloads.removeSteps();
      const auto bundleSteps = bundleDownloads.removeSteps();
      for (size_t step = 0; step < deleted; ++step) {
        if (step < steps.size()) steps[step]();
        if (step < bundleSteps.size()) bundleSteps[step]();
      }

      drive::Driver game({.dataDirectory = data.path()});
      reachTheFarmWithTheEdition(game);
      EXPECT_EQ(gLaunch->kResVersion, isSetAside ? LaunchState::kPackagedResVersion : kOffered);
      EXPECT_EQ(fs::exists(downloads.path()), isWaiting);
      EXPECT_EQ(fs::exists(bundleDownloads.path()), isWaiting);
      game.quit();
      EXPECT_THAT(game.errors(), testing::IsEmpty());
      EXPECT_THAT(game.missing(), testing::IsEmpty());
      if (isWaiting || deleted + 1 >= std::max(steps.size(), bundleSteps.size())) break;
    }
  }
}

/// The daily sign-in's layout, which only a dialog that opens on the farm reads, with a property that it lacks.
std::string signInWithABogusProperty() {
  std::string layout = readFile(sourceDirectory() / "res/ccs/app/alert/layer_sign_alert_new.json").value();
  const std::string draw = R"("name": "btnDraw",)";
  return layout.replace(layout.find(draw), draw.size(), draw + R"( "bogus": 1,)");
}

/// Opens what reads the file once the farm has shown, as a tap there would.
void openSignIn() { runtime().errors.guard(showSignAlertLayer); }

/// Fills the error log with as many errors and missing resources, none of the update, as it keeps.
void fillTheLog() {
  for (int other = 0; other < 100; ++other) {
    runtime().errors.report(fmt::format("tables/NoSuchConfig.json: row {} is wrong", other));
    runtime().errors.reportMissing("picture", fmt::format("no_such_picture_{}.png", other));
  }
}

/// Plays the rig's opening clip, as the fight's guess does.
void playGuessToken() { gEngine->stage().runningScene()->add<Skeleton>("spines/spine_caiquan.json")->play("11_1_1"); }

/// Asks for the frames of the guide's hand, as its animation does.
void pointTheGuideHand() {
  for (const char* frame : {"#anim_guide_click_sz_1.png", "#anim_guide_click_sz_2.png"}) {
    gEngine->resources().image(frame);
  }
}

/// Asks for the frame of the green buttons, as one that the buttons' table styles does.
void drawTheGreenButton() { gEngine->resources().image(gTables->BottonConfig().front().normalImage); }

/// Asks whether to leave the game, as the back key on the farm does.
void askToExit() {
  runtime().errors.guard([] { alertRoot().showExit(); });
}

TEST(DamagedUpdateTest, AFileOfTheUpdateThatFailsOnceTheFarmHasShownSetsItAsideAtTheNextStart) {
  const struct {
    DamagedFile damaged;
    void (*use)();
    bool isLateInALongRun = false;
  } cases[] = {
      {{"ccs/app/alert/layer_sign_alert_new.json", "garbage"}, openSignIn},
      {{"ccs/app/alert/layer_sign_alert_new.json", signInWithABogusProperty()}, openSignIn},
      {{"ccs/app/alert/layer_sign_alert_new.json", "garbage"}, openSignIn, /*isLateInALongRun=*/true},
      // Its picture stands where it was packaged, but it lacks the clip: a missing resource that names it.
      {{"spines/spine_caiquan.json",
        R"({"bones": [{"name": "root", "parent": -1}], "slots": [], "frames": {}, "clips": {},)"
        R"( "texture": "spines/spine_caiquan.png"})"},
       playGuessToken},
      // Each names no file, but a frame, a node or a row that the packaged file holds and the update's lacks.
      {{kWheel, replaced(kWheel, R"("wheel_10.png":)", R"("wheel_11.png":)")}, openSignIn},
      {{kGuideHand, withoutFrame(kGuideHand, "anim_guide_click_sz_2.png")}, pointTheGuideHand},
      {{"ccs/app/alert/layer_sign_alert_new.json",
        replaced("ccs/app/alert/layer_sign_alert_new.json", R"({"name": "btnDraw",)", R"({"name": "btnDraw2",)")},
       openSignIn},
      {{kAlerts, alertsWithoutTheExit()}, askToExit},
      // A frame that no sheet holds, which only the update's table names.
      {{kAlerts, replaced(kAlerts, R"("leftBtnIcon": "btn_word_qx.png")", R"("leftBtnIcon": "btn_word_none.png")")},
       askToExit},
      // Likewise, named as the buttons' table names its frames.
      {{"tables/ButtonConfig.json",
        replaced("tables/ButtonConfig.json", R"("#btn_a1_green.png")", R"("#btn_a1_none.png")")},
       drawTheGreenButton},
  };
  for (const auto& [damaged, use, isLateInALongRun] : cases) {
    SCOPED_TRACE(damaged.name + (": " + damaged.bytes.substr(0, 12)));
    const TempDirectory data;
    installAsBefore(data.path(), damaged);
    drive::Driver game({.dataDirectory = data.path()});
    game.until("HomeScene", 60);
    EXPECT_EQ(gLaunch->kResVersion, kOffered);
    if (isLateInALongRun) fillTheLog();
    use();
    game.wait(1);
    EXPECT_FALSE(game.errors().empty() && game.missing().empty());
    game.clearErrors();
    game.restart();
    EXPECT_TRUE(toldOnTheWayToTheFarm(game));
    EXPECT_EQ(gLaunch->kResVersion, LaunchState::kPackagedResVersion);
    EXPECT_FALSE(fs::exists(data / "regeng"));
    use();
    game.wait(1);
    game.quit();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
  }
}

TEST(DamagedUpdateTest, AStartThatDrawsNothingButBlackOnAnUpdateSetsItAsideAtTheNextStart) {
  const struct {
    DamagedFile shader;
    bool isBlack;
  } cases[] = {
      {{"shader/sprite.fsh", shaderWritingInstead("vec4(0.0)")}, true},
      {{"shader/sprite.fsh", shaderWritingInstead("pixel * 0.5")}, false},
      {{"shader/sprite.fsh", shaderWritingInstead("pixel * 0.01")}, true},
  };
  for (const auto& [shader, isBlack] : cases) {
    SCOPED_TRACE(shader.bytes.substr(shader.bytes.find("gl_FragColor =")));
    const TempDirectory data;
    installAsBefore(data.path(), shader);
    drive::Driver game({.dataDirectory = data.path()});
    // The frames of the way to the farm, as a window draws them.
    for (int frame = 0; frame < 3; ++frame) {
      gEngine->draw();
      game.wait(0.5);
    }
    game.until("HomeScene", 60);
    EXPECT_EQ(gLaunch->kResVersion, kOffered);
    EXPECT_EQ(gEngine->blankFrames() > 0, isBlack);
    game.restart();
    EXPECT_EQ(toldOnTheWayToTheFarm(game), isBlack);
    EXPECT_EQ(gLaunch->kResVersion, isBlack ? LaunchState::kPackagedResVersion : kOffered);
    gEngine->draw();
    EXPECT_EQ(gEngine->blankFrames(), 0);
    game.quit();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_THAT(game.missing(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace lumora
