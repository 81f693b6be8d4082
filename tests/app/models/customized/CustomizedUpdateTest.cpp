#include "app/models/customized/CustomizedTest.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using launch::BundleCode;

constexpr const char* kFile = "customized/a.txt";

Json entry(std::string_view content) {
  return Json::Object{{"md5", md5Hex(content)}, {"size", static_cast<double>(content.size())}};
}

class CustomizedUpdateTest : public CustomizedTest {
 protected:
  fs::path served() const { return server.servedDirectory() / "resfile/lumora/dev/customized"; }

  /// Puts a bundle on offer in place of the stand-in's own. `files` are served, `assets` are what the manifest says.
  void offer(std::string_view version, const Json& assets, const std::map<std::string, std::string>& files) {
    // Clears the earlier offer completely, so a file that is listed in `assets` but not given in
    // `files` is really missing on the server.
    fs::remove_all(served());
    for (const auto& [name, content] : files) writeFileAtomic(served() / "files" / name, content);
    const Json manifest = Json::Object{{"version", version},
                                       {"remoteVersionUrl", "customized/version.manifest"},
                                       {"remoteManifestUrl", "customized/project.manifest"},
                                       {"packageUrl", "customized/files/"},
                                       {"assets", assets}};
    writeFileAtomic(served() / "project.manifest", manifest.dump());
    // The short manifest carries the version alone, while the full one also lists the assets.
    writeFileAtomic(served() / "version.manifest", Json(Json::Object{{"version", version}}).dump());
  }

  /// Runs one update to its end.
  BundleCode update() {
    // Listens for this run only, so the check for exactly one end holds however often a test calls
    // update().
    const Heard<CustomizedResourceUpdate> ends(EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE);
    edition().updateResource();
    settle();
    advance(kFrame);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(edition().isUpdating());
    // Without an end event the result is kProgress, a code no test expects, so the caller's
    // comparison fails as well.
    return ends.empty() ? BundleCode::kProgress : ends.back().code;
  }

  // Reads through the game's own file lookup and so sees the bundle only while it is in use. "-"
  // stands for a file not found. installedVersion() looks at the folder on disk instead, and the
  // two can differ.
  static std::string inUse(std::string_view name) { return runtime().files.read(name).value_or("-"); }

  std::optional<std::string> installedVersion() const {
    // A missing manifest is read as empty text.
    return launch::readBundleVersion(readFile(bundle() / kCustomizedManifestName).value_or(""));
  }
};

TEST_F(CustomizedUpdateTest, TheServersBundleIsFetchedOnceAndUsedFromThenOn) {
  connect();
  const Heard<CustomizedResourceUpdate> ends(EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE);
  EXPECT_EQ(edition().getResVer(), "1");
  server.takeFetches();
  // No update is started by hand: the reply names version 2 while version 1 is in use, and that
  // alone sets off the update.
  edition().requestCustomizedSignInfo(uid());
  settle();

  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].code, BundleCode::kUpdateFinished);
  EXPECT_EQ(edition().getResVer(), "2");
  EXPECT_EQ(edition().getConfig().color, Color::parse("#E8562A"));
  EXPECT_EQ(installedVersion(), "2");
  EXPECT_FALSE(fs::exists(run.writablePath / "customized_update_temp"));
  const auto fetches = server.takeFetches();
  EXPECT_EQ(std::ranges::count_if(fetches, [](const std::string& path) { return path.ends_with("project.manifest"); }),
            1);

  // A new start finds the bundle installed, and the same state asks for no update.
  runtime().files.remove(bundle());
  // The file lookup outlives restart(), so the folder was taken out of it just before, as it would
  // be in a new process. This leaves the files on disk, and the model puts the folder back into
  // the lookup when it starts.
  restart();
  EXPECT_EQ(edition().getResVer(), "2");
  edition().setCustomizedSignData(CustomizedSignData::create(Json::Object{{"resVer", "2"}}));
  EXPECT_FALSE(edition().checkUpdate());
  const Heard<CustomizedResourceUpdate> later(EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE);
  // A state without resVer differs from the "2" in use, so checkUpdate starts an update although
  // the server has nothing newer.
  edition().setCustomizedSignData(CustomizedSignData::create(Json::Object{}));
  EXPECT_TRUE(edition().checkUpdate()) << "no version on the server is another version";
  // Comes while the update from checkUpdate is still running and must join it, hence the single
  // end event below.
  edition().updateResource();
  settle();
  ASSERT_EQ(later.size(), 1u) << "an update that runs is not started twice";
  // The update compares the server's manifest, which still says 2, with the installed one.
  EXPECT_EQ(later[0].code, BundleCode::kAlreadyUpToDate);
}

TEST_F(CustomizedUpdateTest, AnyBadPartRefusesTheWholeBundleAndTheOldFilesStay) {
  offer("2", Json::Object{{kFile, entry("old")}}, {{kFile, "old"}});
  ASSERT_EQ(update(), BundleCode::kUpdateFinished);
  ASSERT_EQ(inUse(kFile), "old");

  const std::string fresh = "new";
  Json wrongSize = entry(fresh);
  // The content "new" has 3 bytes, so a size of 4 cannot match, although the digest does.
  wrongSize.set("size", 4);
  Json wrongDigest = entry(fresh);
  wrongDigest.set("md5", md5Hex("other"));
  Json noSize = entry(fresh);
  noSize.erase("size");
  // The expected code tells how far an update gets. A bad name or a missing size is refused on
  // reading the manifest, before a file is fetched; a wrong or missing file is noticed only during
  // the download.
  const struct {
    const char* what;
    Json assets;
    BundleCode code;
  } cases[] = {
      {"a name that climbs out", Json::Object{{"../escape.txt", entry(fresh)}}, BundleCode::kManifestParseFailed},
      {"a name deep that climbs out", Json::Object{{"customized/../../escape.txt", entry(fresh)}},
       BundleCode::kManifestParseFailed},
      {"an absolute name", Json::Object{{"/tmp/escape.txt", entry(fresh)}}, BundleCode::kManifestParseFailed},
      {"a backslash", Json::Object{{"customized\\..\\..\\escape.txt", entry(fresh)}}, BundleCode::kManifestParseFailed},
      {"the updater's own list", Json::Object{{"flist.txt", entry(fresh)}}, BundleCode::kManifestParseFailed},
      {"the manifest's own place", Json::Object{{std::string(kCustomizedManifestName), entry(fresh)}},
       BundleCode::kManifestParseFailed},
      {"no size", Json::Object{{kFile, noSize}}, BundleCode::kManifestParseFailed},
      {"a wrong size", Json::Object{{kFile, wrongSize}}, BundleCode::kAssetUpdateError},
      {"a wrong digest", Json::Object{{kFile, wrongDigest}}, BundleCode::kAssetUpdateError},
      {"a missing file", Json::Object{{kFile, entry(fresh)}, {"customized/b.txt", entry(fresh)}},
       BundleCode::kAssetUpdateError},
  };
  for (const auto& c : cases) {
    // The version must be above the installed 2, or the update would end as already up to date
    // without looking at the assets. The one file served is good in itself, so each refusal comes
    // from the manifest entries.
    offer("3", c.assets, {{kFile, fresh}});
    EXPECT_EQ(update(), c.code) << c.what;
    EXPECT_EQ(inUse(kFile), "old") << c.what;
    EXPECT_EQ(installedVersion(), "2") << c.what;
    // Looks in both places where a stray file could land: "../escape.txt" taken from the bundle's
    // folder leads to the writable folder, and a name cut down to its last part would lead into
    // the bundle.
    EXPECT_FALSE(fs::exists(run.writablePath / "escape.txt") || fs::exists(bundle() / "escape.txt")) << c.what;
  }

  // This text is not JSON, and the short manifest is empty.
  writeFileAtomic(served() / "project.manifest", "{version = 3}");
  writeFileAtomic(served() / "version.manifest", "");
  EXPECT_EQ(update(), BundleCode::kManifestParseFailed);
  // Each failure answers one fetch, so it takes as many as the updater has attempts; with one
  // fewer, the last attempt would succeed.
  for (int attempt = 0; attempt < launch::BundleUpdater::kAttempts; ++attempt) server.fail("project.manifest", "500");
  EXPECT_EQ(update(), BundleCode::kManifestDownloadFailed);
  EXPECT_EQ(inUse(kFile), "old");

  // Once whole, the same offer goes in, and keeps what an earlier try fetched.
  offer("3", Json::Object{{kFile, entry(fresh)}}, {{kFile, fresh}});
  // The refusals before leave nothing behind that blocks a good bundle.
  EXPECT_EQ(update(), BundleCode::kUpdateFinished);
  EXPECT_EQ(inUse(kFile), fresh);
}

TEST_F(CustomizedUpdateTest, AnInstallCutShortLeavesTheOldBundleToTheNextStart) {
  offer("2", Json::Object{{kFile, entry("old")}}, {{kFile, "old"}});
  ASSERT_EQ(update(), BundleCode::kUpdateFinished);

  const fs::path downloads = run.writablePath / "customized_update_temp";
  writeFileAtomic(downloads / kFile, "new");
  const launch::FileRecord record{.file = kFile, .md5 = md5Hex("new"), .size = 3};
  // `listed` is the content of the whole new bundle and `changed` the part that had to be fetched.
  // Here they are the same single file, already placed in the download folder.
  const launch::InstalledFolder::Update next{.listed = {record}, .changed = {record}, .downloads = downloads};
  const launch::InstalledFolder folder(run.writablePath, "customized_update");
  std::error_code error;
  // The install comes as separate steps so that it can be stopped between two of them. The loop
  // below leaves out the last one; its condition `step + 1 < size` also holds up for an empty
  // list, where `size - 1` would wrap around.
  const auto steps = folder.installSteps(next, error);
  // Killed after the old folder has been moved aside, before the new one takes its place.
  for (size_t step = 0; step + 1 < steps.size(); ++step) ASSERT_TRUE(steps[step]()) << step;
  // Confirms that the stop fell in the gap where no bundle folder exists.
  ASSERT_FALSE(fs::exists(bundle()));

  runtime().files.remove(bundle());
  restart();
  EXPECT_EQ(inUse(kFile), "-") << "nothing is in use before the model starts";
  // This call starts the model, which moves the old folder back. The value is "1" although the
  // manifest says 2, because this offer holds a text file only and leaves the edition's own resVer
  // as it was.
  EXPECT_EQ(edition().getResVer(), "1");
  EXPECT_EQ(inUse(kFile), "old");
  EXPECT_EQ(installedVersion(), "2");
}

}  // namespace
}  // namespace lumora
