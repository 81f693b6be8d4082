// What makes the sound. This base class is the silent back end.
#pragma once

#include <filesystem>
#include <memory>

namespace lumora {

class AudioDevice {
 public:
  /// How many effects can sound at once.
  static constexpr int kChannels = 32;

  /// The sound card, or the silent device when there is none. The card is opened on a thread of its own from
  /// startOpening() on, or else by the first call that needs it.
  static std::unique_ptr<AudioDevice> open();

  virtual ~AudioDevice() = default;

  /// Opening the card takes long: the frame loop lets it start once the first frame is shown. The thread loads
  /// libraries, and the loader makes every other thread that starts a thread or loads a library meanwhile wait; it
  /// must not race SDL's own start either.
  virtual void startOpening() {}

  /// Whatever takes a file throws a ResourceError when it cannot be decoded.
  virtual void playMusic(const std::filesystem::path& /*file*/, bool /*loop*/) {}
  virtual void stopMusic() {}
  virtual void setMusicPaused(bool /*paused*/) {}
  virtual void setMusicVolume(float /*volume*/) {}
  virtual bool isMusicSounding() const { return false; }

  virtual void loadEffect(const std::filesystem::path& /*file*/) {}
  virtual void unloadEffect(const std::filesystem::path& /*file*/) {}
  virtual void unloadEffects() {}
  virtual void playEffect(int /*channel*/, const std::filesystem::path& /*file*/, bool /*loop*/) {}
  virtual void stopEffect(int /*channel*/) {}
  virtual void setEffectPaused(int /*channel*/, bool /*paused*/) {}
  virtual void setEffectsVolume(float /*volume*/) {}
  virtual bool isEffectSounding(int /*channel*/) const { return false; }
};

}  // namespace lumora
