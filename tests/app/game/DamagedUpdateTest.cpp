// Updates that hold a file the game cannot read: none may end a start.
#include "base/Files.h"
#include "common/LaunchState.h"
#include "engine/render/Bitmap.h"
#include "support/GameTest.h"
#include "support/HotUpdateOffer.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kOffered = 126102;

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

TEST(DamagedUpdateTest, AHotUpdateWithAFileTheGameCannotReadIsNotInstalled) {
  for (const DamagedFile& damaged : damagedFiles()) {
    SCOPED_TRACE(damaged.name);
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
}

}  // namespace
}  // namespace lumora
