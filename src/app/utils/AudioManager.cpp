/*
 * Decides from the stored switches, the current track and the files present what the audio player
 * is told to do. `musicName_` and `isPlayMusic_` describe the music together:
 * stopBackgroundMusic() clears the flag but keeps the name, from which resumeBackgroundMusic() can
 * start the track again. The guide's voice and the effect chain share replaceEffect() and so the
 * checks of playEffect(), but each keeps its own handle, so neither cuts off the other. Speech
 * goes to the player directly.
 */
#include "app/utils/AudioManager.h"

#include <fmt/format.h>

#include "app/utils/Hooks.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"
#include "common/Log.h"

namespace lumora {
namespace {

constexpr Global<Audio> player;

bool exists(const std::string& path) { return runtime().files.exists(path); }

}  // namespace

void AudioManager::playBackgroundMusic(const std::string& path) {
  if (path.empty()) {
    stopBackgroundMusic();
  } else if (!getValue(kBgMusicState)) {
    // With the flag cleared, a later resume starts the track by its name instead of continuing a
    // paused one.
    isPlayMusic_ = false;
  } else if (isPlayMusic_ && path == musicName_) {
    player->resumeMusic();
  } else {
    player->stopMusic();
    isPlayMusic_ = true;
    if (exists(path)) player->playMusic(path);
  }
  // Set last, because the branches above compare with the previous name. An empty path is stored
  // too, after which resuming does nothing.
  musicName_ = path;
}

void AudioManager::stopBackgroundMusic(const std::optional<std::string>& path) {
  // A caller that names its own track can't stop another that has since taken its place.
  if (path && *path != musicName_) return;
  player->stopMusic();
  isPlayMusic_ = false;
}

void AudioManager::pauseBackgroundMusic(const std::optional<std::string>& path) {
  if (!path || *path == musicName_) player->pauseMusic();
}

void AudioManager::resumeBackgroundMusic() {
  if (musicName_.empty() || !getValue(kBgMusicState)) return;
  if (isPlayMusic_) {
    player->resumeMusic();
  } else {
    player->playMusic(musicName_);
  }
}

AudioManager::Handle AudioManager::playEffect(const std::string& path, bool loop) {
  if (!getValue(kSoundState) || gHooks->models->isVideoShowing() || !exists(path)) return std::nullopt;
  return player->playEffect(path, loop);
}

void AudioManager::playEffects(const std::string& base, std::vector<double> delays, size_t index) {
  // Parts count from 1. With two delays, the call for part 3 ends the chain here and lets part 2
  // play out. An empty list returns before the cancel, so a chain already running goes on.
  if (index < 1 || index > delays.size()) return;
  longEffectScheduler_.cancel();
  replaceEffect(longEffectHandle_, fmt::format("{}_{}.{}", base, index, kAudioFileSuffix()));
  // `base` is captured as a copy, since the caller's string may be gone when the timer fires.
  longEffectScheduler_ =
      runtime().scheduler.after(owner_, delays[index - 1], [=, this] { playEffects(base, delays, index + 1); });
}

void AudioManager::playGuideEffect(const std::string& path) { replaceEffect(guideEffectHandle_, path); }

AudioManager::Handle AudioManager::playSpeechEffect(const std::string& path) {
  if (!exists(path)) return std::nullopt;
  player->setEffectsVolume(1);
  return player->playEffect(path);
}

void AudioManager::stopEffect(Handle handle) {
  if (!handle) return printError("AudioManager:stopEffect() - invalid handle");
  player->stopEffect(*handle);
}

void AudioManager::stopAllEffect() { player->stopAllEffects(); }

void AudioManager::preloadEffect(const std::string& path) {
  if (exists(path)) player->preloadEffect(path);
}

void AudioManager::unloadEffect(const std::string& path) { player->unloadEffect(path); }

void AudioManager::replaceEffect(Handle& slot, const std::string& path) {
  // The old sound stops even if playEffect() then refuses the new one, which leaves the slot
  // empty.
  if (slot) player->stopEffect(*slot);
  slot = playEffect(path);
}

}  // namespace lumora
