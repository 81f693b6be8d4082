#include "engine/audio/AudioDevice.h"

#include <future>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Errors.h"

namespace lumora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() { Mix_AllocateChannels(kChannels); }
  ~MixerDevice() override {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::filesystem::path& file, bool loop) override {
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) throw ResourceError(file.string(), Mix_GetError());
    Mix_PlayMusic(music_.get(), loop ? kForever : 0);
  }
  void stopMusic() override { music_.reset(); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
  bool isMusicSounding() const override { return Mix_PlayingMusic() != 0; }

  void loadEffect(const std::filesystem::path& file) override {
    if (effects_.contains(file)) return;
    Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) throw ResourceError(file.string(), Mix_GetError());
    effects_.emplace(file, std::move(chunk));
  }
  void unloadEffect(const std::filesystem::path& file) override { effects_.erase(file); }
  void unloadEffects() override { effects_.clear(); }
  void playEffect(int channel, const std::filesystem::path& file, bool loop) override {
    loadEffect(file);
    Mix_PlayChannel(channel, effects_.at(file).get(), loop ? kForever : 0);
  }
  void stopEffect(int channel) override { Mix_HaltChannel(channel); }
  void setEffectPaused(int channel, bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
  void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, mixerVolume(volume)); }
  bool isEffectSounding(int channel) const override { return Mix_Playing(channel) != 0; }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::filesystem::path, Chunk> effects_;
};

std::unique_ptr<AudioDevice> openNow() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<AudioDevice>();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
  }
  return std::make_unique<MixerDevice>();
}

/// Opening the sound card takes tens of milliseconds, and over a tenth of a second where there is none (SDL then
/// waits for its device watcher to stop). That is done on a thread of its own while the first frames are drawn; the
/// first call that needs the card waits for it, and it is closed on the thread that made this.
class OpeningDevice final : public AudioDevice {
 public:
  OpeningDevice() : opening_(std::async(std::launch::async, openNow)) {}
  ~OpeningDevice() override { opened(); }

  void playMusic(const std::filesystem::path& file, bool loop) override { opened().playMusic(file, loop); }
  void stopMusic() override { opened().stopMusic(); }
  void setMusicPaused(bool paused) override { opened().setMusicPaused(paused); }
  void setMusicVolume(float volume) override { opened().setMusicVolume(volume); }
  bool isMusicSounding() const override { return opened().isMusicSounding(); }

  void loadEffect(const std::filesystem::path& file) override { opened().loadEffect(file); }
  void unloadEffect(const std::filesystem::path& file) override { opened().unloadEffect(file); }
  void unloadEffects() override { opened().unloadEffects(); }
  void playEffect(int channel, const std::filesystem::path& file, bool loop) override {
    opened().playEffect(channel, file, loop);
  }
  void stopEffect(int channel) override { opened().stopEffect(channel); }
  void setEffectPaused(int channel, bool paused) override { opened().setEffectPaused(channel, paused); }
  void setEffectsVolume(float volume) override { opened().setEffectsVolume(volume); }
  bool isEffectSounding(int channel) const override { return opened().isEffectSounding(channel); }

 private:
  AudioDevice& opened() const {
    if (opening_.valid()) device_ = opening_.get();
    return *device_;
  }

  mutable std::future<std::unique_ptr<AudioDevice>> opening_;
  mutable std::unique_ptr<AudioDevice> device_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() { return std::make_unique<OpeningDevice>(); }

}  // namespace lumora
