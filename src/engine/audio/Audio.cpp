/*
 * Plays music and effects through a device and keeps the state that callers ask about. Each effect
 * gets the first free channel and a new handle, and later calls find the channel by that handle.
 * Once a channel has been reused, the old handle matches nothing and those calls do nothing. Calls
 * that start or decode a sound run inside the runtime's error guard, and what they play is noted
 * only after the device has accepted it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr size_t kPlayedKept = 256;

std::optional<std::filesystem::path> findSound(std::string_view file) {
  auto path = runtime().files.find(file);
  if (!path) runtime().errors.reportMissing("sound", file);
  return path;
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

void Audio::playMusic(std::string_view file, bool loop) {
  const auto path = findSound(file);
  std::string name(file);  // `file` may view music_.
  stopMusic();
  // Comes after stopMusic(), so a missing file still ends the old music.
  if (!path) return;
  runtime().errors.guard([&] {
    // If this throws, the lines after it are skipped and music_ stays empty, as stopMusic() left
    // it.
    device_->playMusic(*path, loop);
    notePlayed(name);
    music_ = std::move(name);
    musicLoops_ = loop;
  });
}

void Audio::stopMusic() {
  device_->stopMusic();
  // Lifts a pause, which would otherwise carry over to the next music.
  resumeMusic();
  music_.clear();
}

void Audio::pauseMusic() { device_->setMusicPaused(musicPaused_ = true); }

void Audio::resumeMusic() { device_->setMusicPaused(musicPaused_ = false); }

bool Audio::isMusicPlaying() const {
  // Looping music has no end of its own, so the device is asked only about music that plays once.
  return !music_.empty() && !musicPaused_ && (musicLoops_ || device_->isMusicSounding());
}

SoundHandle Audio::playEffect(std::string_view file, bool loop) {
  const auto path = findSound(file);
  int channel = 0;
  while (channel < AudioDevice::kChannels && isBusy(channel)) ++channel;
  if (!path || channel == AudioDevice::kChannels) return SoundHandle::kNone;

  // Drops the handle of the effect that ended here. If the device then throws, the return below
  // yields kNone and not that old handle.
  channels_[channel] = {};
  runtime().errors.guard([&] {
    device_->playEffect(channel, *path, loop);
    // Counting up before use makes the first handle 1, as 0 is kNone.
    channels_[channel] = {SoundHandle{++lastHandle_}, loop};
    notePlayed(file);
  });
  return channels_[channel].handle;
}

void Audio::stopEffect(SoundHandle handle) {
  const int channel = channelOf(handle);
  if (channel < 0) return;
  device_->stopEffect(channel);
  channels_[channel] = {};
}

void Audio::pauseEffect(SoundHandle handle) {
  if (const int channel = channelOf(handle); channel >= 0) device_->setEffectPaused(channel, true);
}

void Audio::resumeEffect(SoundHandle handle) {
  if (const int channel = channelOf(handle); channel >= 0) device_->setEffectPaused(channel, false);
}

bool Audio::isEffectPlaying(SoundHandle handle) const {
  const int channel = channelOf(handle);
  return channel >= 0 && isBusy(channel);
}

void Audio::stopAllEffects() {
  // Unused channels hold kNone, which stopEffect() ignores.
  for (const Channel& channel : channels_) stopEffect(channel.handle);
}

void Audio::pauseAllEffects() {
  for (const Channel& channel : channels_) pauseEffect(channel.handle);
}

void Audio::resumeAllEffects() {
  for (const Channel& channel : channels_) resumeEffect(channel.handle);
}

void Audio::preloadEffect(std::string_view file) {
  if (const auto path = findSound(file)) runtime().errors.guard([&] { device_->loadEffect(*path); });
}

void Audio::unloadEffect(std::string_view file) {
  // Unlike preloading, this reports no missing file: there is simply nothing to unload.
  if (const auto path = runtime().files.find(file)) device_->unloadEffect(*path);
}

void Audio::unloadAllEffects() {
  // Comes first, so that no channel still plays a sound whose data is being dropped.
  stopAllEffects();
  device_->unloadEffects();
}

// The clamped value is both stored and sent, so 1.5 reads back as 1.
void Audio::setMusicVolume(float volume) { device_->setMusicVolume(musicVolume_ = std::clamp(volume, 0.f, 1.f)); }

void Audio::setEffectsVolume(float volume) { device_->setEffectsVolume(effectsVolume_ = std::clamp(volume, 0.f, 1.f)); }

int Audio::channelOf(SoundHandle handle) const {
  const auto found = std::ranges::find(channels_, handle, &Channel::handle);
  // kNone needs its own test, since the search would match it to the first unused channel.
  return handle == SoundHandle::kNone || found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

// A looping effect keeps its channel until it is stopped. One that plays once frees it when the
// device falls silent, though its handle stays there until the channel is reused.
bool Audio::isBusy(int channel) const { return channels_[channel].loops || device_->isEffectSounding(channel); }

void Audio::notePlayed(std::string_view file) {
  // Drops the oldest name once 256 are kept, so the list stays bounded.
  if (played_.size() == kPlayedKept) played_.pop_front();
  played_.emplace_back(file);
}

}  // namespace lumora
