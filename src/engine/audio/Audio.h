// One piece of music and any number of effects, by resource name ("sound/click.mp3").
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "engine/audio/AudioDevice.h"

namespace lumora {

/// One playing of an effect. It means nothing once that has ended.
enum class SoundHandle : uint64_t { kNone };

/// A file that is not there is reported missing and stays silent.
class Audio : public Service<Audio> {
 public:
  /// Silent unless given a device.
  explicit Audio(std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>());

  /// See AudioDevice::startOpening().
  void startOpeningDevice() { device_->startOpening(); }

  /// Replaces the music that is playing.
  void playMusic(std::string_view file, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  bool isMusicPlaying() const;
  /// The file of the music, paused or not; empty when stopped.
  const std::string& music() const { return music_; }

  /// kNone when the file is missing or every channel is busy.
  SoundHandle playEffect(std::string_view file, bool loop = false);
  void stopEffect(SoundHandle handle);
  void pauseEffect(SoundHandle handle);
  void resumeEffect(SoundHandle handle);
  bool isEffectPlaying(SoundHandle handle) const;
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();

  void preloadEffect(std::string_view file);
  void unloadEffect(std::string_view file);
  /// Stops every effect and forgets the decoded files, so that newer ones are read.
  void unloadAllEffects();

  /// Volumes go from 0 to 1.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

  /// The latest files started, music and effects alike, oldest first.
  const std::deque<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  struct Channel {
    SoundHandle handle = SoundHandle::kNone;
    bool loops = false;
  };

  /// -1 for a handle that has no channel any more.
  int channelOf(SoundHandle handle) const;
  bool isBusy(int channel) const;
  void notePlayed(std::string_view file);

  std::unique_ptr<AudioDevice> device_;
  std::string music_;
  bool musicLoops_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  std::array<Channel, AudioDevice::kChannels> channels_;
  uint64_t lastHandle_ = 0;
  std::deque<std::string> played_;
};

}  // namespace lumora
