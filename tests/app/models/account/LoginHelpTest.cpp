/*
 * Checks which help entries a channel gets, first with hand-made rows passed straight to the
 * selection, then with the shipped table as the manager hands it out.
 */
#include "app/models/loginhelp/LoginHelpManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::Field;

LoginHelpData entry(int seq, std::optional<std::vector<int>> channel = {},
                    std::optional<std::vector<int>> unchannel = {}) {
  return {.id = 99, .seq = seq, .question = "q" + std::to_string(seq), .channel = channel, .unchannel = unchannel};
}

// Gives the seqs and not the ids, since the selection renumbers the ids and each row starts with
// the same id 99.
std::vector<int> shownOn(std::span<const LoginHelpData> rows, int channel) {
  std::vector<int> seqs;
  for (const LoginHelpData& shown : selectLoginHelp(rows, channel)) seqs.push_back(shown.seq);
  return seqs;
}

// Row 2 names 33 in both lists, and hiding wins: 32 shows it, 33 does not. Row 3 has no channel
// list, so it is open to 997 but not to 40.
TEST(LoginHelpTest, AChannelListOpensAndAnUnchannelListHides) {
  const std::vector<LoginHelpData> rows = {entry(1), entry(2, {{32, 33}}, {{33}}), entry(3, {}, {{40}})};
  EXPECT_THAT(shownOn(rows, 32), ElementsAre(1, 2, 3));
  EXPECT_THAT(shownOn(rows, 33), ElementsAre(1, 3));
  EXPECT_THAT(shownOn(rows, 40), ElementsAre(1));
  EXPECT_THAT(shownOn(rows, 997), ElementsAre(1, 3));
}

TEST(LoginHelpTest, EntriesAreNumberedInTableOrderWithoutGaps) {
  const std::vector<LoginHelpData> rows = {entry(5), entry(2, {{7}}), entry(9), entry(1)};
  EXPECT_THAT(selectLoginHelp(rows, 1),
              ElementsAre(Field(&LoginHelpData::id, 1), Field(&LoginHelpData::id, 2), Field(&LoginHelpData::id, 3)));
  EXPECT_THAT(shownOn(rows, 1), ElementsAre(5, 9, 1));
  EXPECT_TRUE(selectLoginHelp({}, 1).empty());
}

class LoginHelpManagerTest : public ModelTest {};

TEST_F(LoginHelpManagerTest, TheDesktopSeesTheShippedEntriesMeantForEveryChannel) {
  const auto& entries = gMgr->getLoginHelpManager().getLoginHelpDict();
  ASSERT_FALSE(entries.empty());
  for (size_t index = 0; index < entries.size(); ++index) {
    EXPECT_EQ(entries[index].id, static_cast<int>(index) + 1);
    EXPECT_FALSE(entries[index].channel) << entries[index].question;
  }
  // The same address twice: the second call hands out the list already held, not a new one.
  EXPECT_EQ(&entries, &gMgr->getLoginHelpManager().getLoginHelpDict());
}

}  // namespace
}  // namespace lumora
