#include "engine/audio/AudioDevice.h"

#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/Errors.h"

namespace lumora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// A pipe planted where a downloaded sound belongs would hold the frame until something is written into it.
void refuseUnlessPlain(const std::filesystem::path& file) {
  std::error_code missing;
  const std::filesystem::file_status status = std::filesystem::status(file, missing);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw ResourceError(file.string(), "not a plain file");
  }
}

/// SDL_mixer and the decoders that it links come to sixteen libraries, and none of them is needed for the first
/// frame, so the library is loaded with the sound card, in the background. It stays loaded to the end.
struct Mixer {
  /// Null when the library or one of its calls is missing.
  static const Mixer* load();

  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_PauseMusic) pauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
  decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) playingMusic = nullptr;
  decltype(&Mix_LoadWAV_RW) loadChunk = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
};

template <typename Function>
bool bind(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
  return function != nullptr;
}

const Mixer* Mixer::load() {
  static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Mixer mixer;
    const bool complete =
        bind(library, "Mix_OpenAudio", mixer.openAudio) &&
        bind(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
        bind(library, "Mix_CloseAudio", mixer.closeAudio) && bind(library, "Mix_Quit", mixer.quit) &&
        bind(library, "Mix_LoadMUS", mixer.loadMusic) && bind(library, "Mix_FreeMusic", mixer.freeMusic) &&
        bind(library, "Mix_PlayMusic", mixer.playMusic) && bind(library, "Mix_PauseMusic", mixer.pauseMusic) &&
        bind(library, "Mix_ResumeMusic", mixer.resumeMusic) && bind(library, "Mix_VolumeMusic", mixer.volumeMusic) &&
        bind(library, "Mix_PlayingMusic", mixer.playingMusic) && bind(library, "Mix_LoadWAV_RW", mixer.loadChunk) &&
        bind(library, "Mix_FreeChunk", mixer.freeChunk) && bind(library, "Mix_PlayChannelTimed", mixer.playChannel) &&
        bind(library, "Mix_HaltChannel", mixer.haltChannel) && bind(library, "Mix_Pause", mixer.pause) &&
        bind(library, "Mix_Resume", mixer.resume) && bind(library, "Mix_Volume", mixer.volume) &&
        bind(library, "Mix_Playing", mixer.playing);
    if (!complete) return std::nullopt;
    return mixer;
  }();
  return loaded ? &*loaded : nullptr;
}

class MixerDevice final : public AudioDevice {
 public:
  explicit MixerDevice(const Mixer& mix) : mix_(mix) { mix_.allocateChannels(kChannels); }
  ~MixerDevice() override {
    music_.reset();
    effects_.clear();
    mix_.closeAudio();
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::filesystem::path& file, bool loop) override {
    refuseUnlessPlain(file);
    music_ = Music(mix_.loadMusic(file.c_str()), mix_.freeMusic);
    if (!music_) throw ResourceError(file.string(), SDL_GetError());
    mix_.playMusic(music_.get(), loop ? kForever : 0);
  }
  void stopMusic() override { music_.reset(); }
  void setMusicPaused(bool paused) override { paused ? mix_.pauseMusic() : mix_.resumeMusic(); }
  void setMusicVolume(float volume) override { mix_.volumeMusic(mixerVolume(volume)); }
  bool isMusicSounding() const override { return mix_.playingMusic() != 0; }

  void loadEffect(const std::filesystem::path& file) override {
    if (effects_.contains(file)) return;
    refuseUnlessPlain(file);
    Chunk chunk(mix_.loadChunk(SDL_RWFromFile(file.c_str(), "rb"), 1), mix_.freeChunk);
    if (!chunk) throw ResourceError(file.string(), SDL_GetError());
    effects_.emplace(file, std::move(chunk));
  }
  void unloadEffect(const std::filesystem::path& file) override { effects_.erase(file); }
  void unloadEffects() override { effects_.clear(); }
  void playEffect(int channel, const std::filesystem::path& file, bool loop) override {
    loadEffect(file);
    mix_.playChannel(channel, effects_.at(file).get(), loop ? kForever : 0, kNoTimeLimit);
  }
  void stopEffect(int channel) override { mix_.haltChannel(channel); }
  void setEffectPaused(int channel, bool paused) override { paused ? mix_.pause(channel) : mix_.resume(channel); }
  void setEffectsVolume(float volume) override { mix_.volume(kAllChannels, mixerVolume(volume)); }
  bool isEffectSounding(int channel) const override { return mix_.playing(channel) != 0; }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
  using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

  const Mixer& mix_;
  Music music_{nullptr, mix_.freeMusic};
  std::map<std::filesystem::path, Chunk> effects_;
};

std::unique_ptr<AudioDevice> openNow() {
  const Mixer* mix = Mixer::load();
  if (!mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<AudioDevice>();
  if (mix->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
  }
  return std::make_unique<MixerDevice>(*mix);
}

/// Opening the sound card takes tens of milliseconds, and over a tenth of a second where there is none (SDL then
/// waits for its device watcher to stop). Once started, that is done on a thread of its own; the first call that
/// needs the card waits for it, and it is closed on the thread that made this. The thread is SDL's, which frees what
/// SDL keeps for each thread when it ends.
class OpeningDevice final : public AudioDevice {
 public:
  ~OpeningDevice() override {
    if (thread_) opened();
  }

  void startOpening() override {
    if (device_ || thread_) return;
    thread_ = SDL_CreateThread(
        [](void* self) {
          static_cast<OpeningDevice*>(self)->made_ = openNow();
          return 0;
        },
        "SDLAudioOpen", this);
  }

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
  /// Opens the card here unless the thread has done it.
  AudioDevice& opened() const {
    if (thread_) {
      SDL_WaitThread(std::exchange(thread_, nullptr), nullptr);
      device_ = std::move(made_);
    }
    if (!device_) device_ = openNow();
    return *device_;
  }

  mutable SDL_Thread* thread_ = nullptr;
  /// The thread's, until it has been waited for.
  mutable std::unique_ptr<AudioDevice> made_;
  mutable std::unique_ptr<AudioDevice> device_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() { return std::make_unique<OpeningDevice>(); }

}  // namespace lumora
