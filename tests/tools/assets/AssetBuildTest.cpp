// Builds small art folders and looks at what comes out.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "assets/Build.h"
#include "assets/Disk.h"
#include "assets/Element.h"
#include "assets/Image.h"
#include "support/TempDirectory.h"

namespace lumora::assets {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

class AssetBuildTest : public testing::Test {
 protected:
  AssetBuildTest() { write("style.svg", R"(<svg><palette ink="#000" paint="#f00"/></svg>)"); }

  void write(const std::string& name, std::string_view text) { writeBytes(folders.art / name, text); }
  void writeFrame(const std::string& file, const std::string& name, const std::string& content) {
    write(file, fmt::format(R"(<svg><frame name="{}" size="40 40">{}</frame></svg>)", name, content));
  }
  json built(const std::string& name) { return json::parse(readBytes(folders.output / name)); }

  /// Of a frame of the sheet "a".
  uint32_t centrePixel(const std::string& frame) {
    const std::vector<int> rect = built("texture/a.plist")["frames"][frame]["rect"];
    return Image::loadPng(folders.output / "texture/a.png").pixel(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
  }

  TempDirectory root;
  BuildFolders folders{root / "art", root / "res", {}};
};

TEST_F(AssetBuildTest, PacksTrimmedFramesAndWholeNinePatches) {
  write("sheets/a/one.svg", R"(<svg>
    <part id="dot" tint="$paint"><rect x="10" y="20" width="10" height="10" fill="$tint"/></part>
    <frame name="red" size="40 40"><put part="dot"/></frame>
    <frame name="blue" size="30 50" insets="1 2 3 4"><put part="dot" tint="#00f"/></frame></svg>)");
  build(folders);

  const json frames = built("texture/a.plist")["frames"];
  EXPECT_EQ(frames["red.png"]["offset"], json({14, 29}));
  EXPECT_EQ(frames["red.png"]["rect"][2], 17);
  EXPECT_EQ(frames["red.png"]["size"], json({40, 40}));
  EXPECT_EQ(frames["blue.png"]["rect"][3], 75);
  EXPECT_EQ(frames["blue.png"]["insets"], json({1, 2, 3, 4}));
  EXPECT_EQ(centrePixel("red.png"), kRed);
  EXPECT_EQ(centrePixel("blue.png"), kBlue);
  EXPECT_EQ(built("texture/index.json")["red.png"], "texture/a.plist");
}

TEST_F(AssetBuildTest, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
  folders.cache = root / "cache";
  writeFrame("sheets/a/one.svg", "one", R"(<flat oval="20 20 9" fill="$paint"/>)");
  writeFrame("sheets/b/two.svg", "two", R"(<flat oval="20 20 9"/>)");
  build(folders);
  EXPECT_EQ(build(folders), 0);

  write("style.svg", R"(<svg><palette ink="#000" paint="#00f"/></svg>)");
  EXPECT_EQ(build(folders), 1);
  EXPECT_EQ(centrePixel("one.png"), kBlue);

  std::filesystem::remove(folders.art / "sheets/b/two.svg");
  build(folders);
  EXPECT_FALSE(exists(folders.output / "texture/b.png"));

  folders.output = root / "another checkout";
  EXPECT_EQ(build(folders), 0);
  EXPECT_EQ(centrePixel("one.png"), kBlue);
}

TEST_F(AssetBuildTest, CutsARigAtItsBonesAndBindsSharedClips) {
  write("rigs/doll.svg", R"(<rig size="100 100" origin="50 90"><g bone="body" pivot="50 60">
    <g at="20 40; 80 40 90"><g bone="arm" pivot="0 10"><rect x="-4" y="10" width="8" height="20"/></g></g></g></rig>)");
  write("clips/base.json", R"({"wave": {"duration": 1, "arm.rotate": "0 0 in, 1 30", "tail.x": "0 1"}})");
  write("clips/doll.json", R"({"extends": "base", "hit": {"like": "wave", "events": "0.5 hit"}})");
  build(folders);

  const json rig = built("spines/doll.json");
  EXPECT_EQ(rig["bones"][2], json::parse(R"({"name": "arm", "parent": 1, "x": -30, "y": 10, "opacity": 1})"));
  EXPECT_EQ(rig["bones"][3], json::parse(R"({"name": "arm", "parent": 1, "x": 20, "y": 20, "opacity": 1})"));
  // The first arm hangs down from its pivot; the second, turned, points left.
  EXPECT_NEAR(rig["slots"][0]["y"], -10, 0.4);
  EXPECT_NEAR(rig["slots"][1]["x"], -10, 0.4);
  EXPECT_EQ(rig["clips"]["hit"], json::parse(R"({"duration": 1, "events": [{"time": 0.5, "name": "hit"}], "tracks": [
    {"bone": 2, "property": "rotation", "keys": [[0, 0, "in"], [1, 30, "inOut"]]},
    {"bone": 3, "property": "rotation", "keys": [[0, 0, "in"], [1, 30, "inOut"]]}]})"));
}

TEST_F(AssetBuildTest, AFaultNamesItsFile) {
  writeFrame("sheets/a/good.svg", "taken", "");
  write("rigs/doll.svg", R"(<rig size="9 9" origin="0 0"/>)");
  const struct {
    const char* file;
    const char* text;
    const char* complaint;
  } kCases[] = {
      {"sheets/a/bad.svg", "<svg>\n<frame></svg>", "line 2"},
      {"sheets/b/bad.svg", R"(<frame name="taken" size="9 9"/>)", "good.svg"},
      {"sheets/a/bad.svg", R"(<frame name="x" size="9"/>)", "should be 2 numbers"},
      {"sheets/a/bad.svg", R"(<frame name="x" size="0 9"/>)", "size above 0"},
      {"sheets/a/bad.svg", R"(<frame name="x" size="9 9"><g fill="$nope"/></frame>)", "unknown variable $nope"},
      {"sheets/a/bad.svg", R"(<svg><part id="p"><put part="p"/></part><put part="p"/></svg>)", "contains itself"},
      {"parts/bad.svg", R"(<svg><palette paint="#fff"/></svg>)", "$paint is also in"},
      {"clips/doll.json", R"({"a": {"duration": 1, "root.x": "0 0, 2 1"}})", "key times"},
      {"clips/doll.json", R"({"a": {"duration": 1, "events": "2 hit"}})", "outside the clip"},
      {"clips/doll.json", R"({"extends": "doll"})", "extends itself"},
  };
  for (const auto& fault : kCases) {
    write("clips/doll.json", "{}");
    write(fault.file, fault.text);
    const std::filesystem::path file = folders.art / fault.file;
    EXPECT_THAT([&] { build(folders); }, testing::ThrowsMessage<ArtError>(testing::AllOf(
                                             HasSubstr(file.filename().string()), HasSubstr(fault.complaint))));
    std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace lumora::assets
