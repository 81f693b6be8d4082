#include "base/Files.h"
#include "support/ServicesTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public ServicesTest {
 protected:
  AudioManagerTest() {
    // Empty files will do, since these tests look at names and never at sound. "missing" is left
    // out on purpose.
    for (const char* name : {"hall", "fight", "click", "voice_1.mp3", "voice_2.mp3", "voice_3.mp3"}) {
      writeFileAtomic(dataDirectory / name, "");
    }
    run.files.addFront(dataDirectory.path());
  }
};

// "hall" is asked for while music is off and starts with the resume. "fight" is listed once
// because asking again after a pause continues it, and stopping "hall" leaves it alone as the
// names differ.
TEST_F(AudioManagerTest, MusicIsRememberedWhileOffAndNotRestartedWhilePlaying) {
  setValue(kBgMusicState, false);
  gAudioMgr->playBackgroundMusic("hall");
  EXPECT_FALSE(audio.isMusicPlaying());
  setValue(kBgMusicState, true);
  gAudioMgr->resumeBackgroundMusic();

  gAudioMgr->playBackgroundMusic("fight");
  gAudioMgr->pauseBackgroundMusic();
  gAudioMgr->playBackgroundMusic("fight");
  gAudioMgr->stopBackgroundMusic("hall");
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_THAT(audio.played(), ElementsAre("hall", "fight"));

  // A track that cannot be found still ends the one that was playing.
  gAudioMgr->playBackgroundMusic("missing");
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioManagerTest, TheSwitchAndAVideoHoldEffectsBackButNotSpeech) {
  EXPECT_TRUE(gAudioMgr->playEffect("click"));
  EXPECT_FALSE(gAudioMgr->playEffect("missing"));
  {
    // The host lives in its own block, so the video is over before the sound switch is tried and
    // each cause is tested by itself.
    struct Video : ModelHost, Owner {
      bool isVideoShowing() override { return true; }
    } video;
    gHooks->models.plug(&video, video);
    EXPECT_FALSE(gAudioMgr->playEffect("click"));
  }
  setValue(kSoundState, false);
  EXPECT_FALSE(gAudioMgr->playEffect("click"));
  EXPECT_TRUE(gAudioMgr->playSpeechEffect("click"));
}

// A chain plays its first part at once, so the second call at 0.3 seconds gives a second voice_1,
// and the first chain's voice_2 is dropped. Two delays mean two parts: voice_3 stays silent
// although its file exists.
TEST_F(AudioManagerTest, AChainPlaysOnePartForEachDelayAndANewOneReplacesIt) {
  gAudioMgr->playEffects("voice", {0.5, 1.2});
  advance(0.3);
  gAudioMgr->playEffects("voice", {0.5, 1.2});
  advance(0.4);
  EXPECT_THAT(audio.played(), ElementsAre("voice_1.mp3", "voice_1.mp3"));
  advance(5);
  EXPECT_THAT(audio.played(), ElementsAre("voice_1.mp3", "voice_1.mp3", "voice_2.mp3"));
}

}  // namespace
}  // namespace lumora
