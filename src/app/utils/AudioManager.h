// All sound of the game, gated by the player's two switches and by advertisement videos.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Scheduler.h"
#include "base/Service.h"
#include "engine/audio/Audio.h"

namespace lumora {

/// Paths are resource names with their extension (see soundFile() and musicFile()). A missing file stays silent.
class AudioManager : public Service<AudioManager> {
 public:
  using Handle = std::optional<SoundHandle>;

  const std::string& getMusicName() const { return musicName_; }
  void setMusicName(std::string path) { musicName_ = std::move(path); }
  bool getIsPlayMusic() const { return isPlayMusic_; }
  void setIsPlayMusic(bool playing) { isPlayMusic_ = playing; }

  /// Makes this the current music, which is only remembered while the music switch is off. An empty path is silence.
  void playBackgroundMusic(const std::string& path);
  /// With a path, these two act only when it is the current music.
  void stopBackgroundMusic(const std::optional<std::string>& path = {});
  void pauseBackgroundMusic(const std::optional<std::string>& path = {});
  /// Lets a paused music go on, or starts the remembered one.
  void resumeBackgroundMusic();

  Handle playEffect(const std::string& path, bool loop = false);
  /// Plays "<base>_1", "<base>_2" ..., each part cut off by the next after its delay. A new chain stops the old one.
  void playEffects(const std::string& base, std::vector<double> delays, size_t index = 1);
  /// Cuts off the guide's previous voice.
  void playGuideEffect(const std::string& path);
  /// At full volume, whatever the switches say.
  Handle playSpeechEffect(const std::string& path);
  void stopEffect(Handle handle);
  void stopAllEffect();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);

 private:
  void replaceEffect(Handle& slot, const std::string& path);

  std::string musicName_;
  bool isPlayMusic_ = false;
  Handle longEffectHandle_;
  Timer longEffectScheduler_;
  Handle guideEffectHandle_;
  Owner owner_;
};

inline constexpr Global<AudioManager> gAudioMgr;

}  // namespace lumora
