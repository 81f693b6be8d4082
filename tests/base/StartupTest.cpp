#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Startup.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string refusal(const std::filesystem::path& folder) {
  try {
    const FolderLock lock(folder);
  } catch (const StartupError& error) {
    return error.what();
  }
  return "";
}

TEST(StartupTest, OneFolderServesOneGameAtATime) {
  const TempDirectory directory;
  const auto folder = directory / "farm";
  {
    const FolderLock first(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made when missing";
    EXPECT_THAT(refusal(folder), AllOf(HasSubstr("another copy"), HasSubstr(folder.string())));
    // Another way of writing the same folder is still that folder.
    EXPECT_THAT(refusal(folder / "."), HasSubstr("another copy"));
  }
  EXPECT_EQ(refusal(folder), "") << "free again once the first has gone";
}

TEST(StartupTest, AFolderThatCannotBeMadeIsNamed) {
  const TempDirectory directory;
  writeFileAtomic(directory / "file", "x");
  EXPECT_THAT(refusal(directory / "file" / "farm"),
              AllOf(HasSubstr("cannot make the data folder"), HasSubstr((directory / "file" / "farm").string())));
}

TEST(StartupTest, OptionsThatCannotServeSayWhatIsWanted) {
  const TempDirectory directory;
  writeFileAtomic(directory / "file", "{}");
  EXPECT_EQ(dataFolderProblem((directory / "new").string()), "");
  EXPECT_EQ(dataFolderProblem(directory.path().string()), "");
  EXPECT_THAT(dataFolderProblem(""), HasSubstr("give the folder"));
  EXPECT_THAT(dataFolderProblem((directory / "file").string()), HasSubstr("is a file, not a folder"));
  EXPECT_EQ(settingsFileProblem((directory / "file").string()), "");
  EXPECT_THAT(settingsFileProblem(directory.path().string()), HasSubstr("is a folder"));
  EXPECT_THAT(settingsFileProblem((directory / "none").string()), HasSubstr("no such file"));
  EXPECT_THAT(settingsFileProblem(""), HasSubstr("names no file"));
}

TEST(StartupTest, ASettingsFileMustKeepTheKindOfEachKey) {
  const TempDirectory directory;
  const auto file = directory / "settings.json";
  const struct {
    const char* text;
    const char* refusal;  // Empty where the file is taken.
  } cases[] = {
      {R"({"resourceHost": 5})", R"("resourceHost" is 5, but takes a text)"},
      {R"({"replyTimeout": "20"})", R"("replyTimeout" is "20", but takes a number)"},
      {R"({"kIsDebug": 1})", "takes true or false"},
      {R"({"socketHostNames": []})", "takes an object"},
      {R"({"resourceHost": null})", "takes a text"},
      {R"({"resourceHost": "http://127.0.0.1:8080", "replyTimeout": 2.5, "kIsDebug": true})", ""},
      // A key that the shipped file does not have is the reader's to judge.
      {R"({"somethingNew": 5})", ""},
  };
  for (const auto& [text, refused] : cases) {
    SCOPED_TRACE(text);
    writeFileAtomic(file, text);
    std::string error;
    try {
      Settings::load(file);
    } catch (const ResourceError& failure) {
      error = failure.what();
    }
    if (*refused) {
      EXPECT_THAT(error, AllOf(HasSubstr(file.string()), HasSubstr(refused)));
    } else {
      EXPECT_EQ(error, "");
    }
  }
  writeFileAtomic(file, R"({"replyTimeout": 3})");
  EXPECT_EQ(Settings::load(file)["replyTimeout"].integer(), 3);
}

}  // namespace
}  // namespace lumora
