/*
 * Plays the clips of a shared rig on several tracks and draws the result. update() only moves the
 * tracks' times and fires callbacks. The pose is worked out afresh by placeBones() when draw(),
 * bounds() or bonePosition() needs it, by laying the clips in track order over the resting pose.
 * The tracks point to clips inside rig_, which must stay loaded as long as they do. Without a rig
 * no clip gets onto a track, and nothing is drawn.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/render/ResourceCache.h"

namespace lumora {
namespace {

// A callback that restarts its clip at an event at time 0 would otherwise never let the frame end.
constexpr int kMaxStopsPerFrame = 256;

/// By value, as the callback may replace itself.
void notify(Skeleton::Callback callback, std::string_view name) {
  if (callback) runtime().errors.guard([&] { callback(name); });
}

}  // namespace

// Leaves the queue alone. The entry comes by value because callers pass one that is about to be
// erased.
void Skeleton::Track::start(Entry entry) {
  current = entry;
  time = 0;
  nextEvent = 0;
  finished = false;
}

Skeleton::Skeleton(std::string file) : file_(std::move(file)), rig_(ResourceCache::current().load<Rig>("rig", file_)) {
  setToSetupPose();
  setUpdating(true);
}

const Clip* Skeleton::findClip(std::string_view name) const {
  const Clip* clip = rig_ ? rig_->clip(name) : nullptr;
  // Silent without a rig, so that one bad file does not bring a report for every clip asked of it.
  if (rig_ && !clip) runtime().errors.reportMissing("clip", file_ + ": " + std::string(name));
  return clip;
}

// at() checks the track number for the lines that follow. An unknown clip still ends the old one
// and its queue, and leaves the track empty.
void Skeleton::play(std::string_view clip, bool loop, size_t track) {
  tracks_.at(track).queued.clear();
  tracks_[track].start({findClip(clip), loop});
  setToSetupPose();
}

void Skeleton::queue(std::string_view clip, bool loop, size_t track) {
  // On an empty or finished track this is play(), with its reset of the pose. Otherwise an unknown
  // clip is dropped and the queue stands.
  if (!tracks_.at(track).isPlaying()) return play(clip, loop, track);
  if (const Clip* found = findClip(clip)) tracks_[track].queued.push_back({found, loop});
}

void Skeleton::clearTrack(size_t track) {
  Track& cleared = tracks_.at(track);
  // Writes the clip's present values into the resting pose, so that the bones stay put once the
  // clip is gone. After a reset in the same frame this is skipped, or it would undo the reset.
  if (cleared.current.clip && !resetSinceAdvance_) cleared.current.clip->apply(cleared.time, restingPose_);
  cleared = {};
}

void Skeleton::clearTracks() {
  // In the order of placeBones(), so that higher tracks win in the resting pose too.
  for (size_t track = 0; track < kTracks; ++track) clearTrack(track);
}

void Skeleton::setToSetupPose() {
  if (!rig_) return;
  restingPose_.clear();
  for (const Rig::Bone& bone : rig_->bones) restingPose_.push_back({.opacity = bone.opacity});
  resetSinceAdvance_ = true;
}

std::string_view Skeleton::currentClip(size_t track) const {
  const Clip* clip = tracks_.at(track).current.clip;
  return clip ? clip->name : std::string_view();
}

void Skeleton::update(double dt) {
  // Cleared before any callback runs, so a reset made inside one still counts until the next
  // update.
  resetSinceAdvance_ = false;
  for (Track& track : tracks_) advance(track, dt);
}

void Skeleton::advance(Track& track, double dt) {
  // From stop to stop, an event or the end, looking at the track afresh after each callback.
  for (int stops = 0; stops < kMaxStopsPerFrame && track.isPlaying() && timeScale_ > 0 && isRunning(); ++stops) {
    // At time scale 2, a looping clip of 1 second without events at time 0.9 needs 0.05 of a dt of
    // 0.1 to reach its end. The other 0.05 takes the next round to time 0.1.
    const Clip& clip = *track.current.clip;
    const bool atEvent = track.nextEvent < clip.events.size();
    // Events come first even when they lie at the very end, so a clip completes only after its
    // last event.
    const double stop = atEvent ? clip.events[track.nextEvent].time : clip.duration;
    const double needed = (stop - track.time) / timeScale_;
    // The slack counts a stop as reached when rounding leaves the time a hair short; the max()
    // below then keeps the remainder from going negative.
    if (needed > dt + kTimeSlack) {
      track.time += dt * timeScale_;
      return;
    }
    dt = std::max(dt - needed, 0.0);
    track.time = stop;
    // nextEvent moves on before the callback runs. Afterwards it would spoil the 0 that a callback
    // sets by restarting the clip.
    atEvent ? notify(onEvent_, clip.events[track.nextEvent++].name) : complete(track);
  }
}

void Skeleton::complete(Track& track) {
  // A copy, since start() overwrites the current entry.
  const Entry ended = track.current;
  if (!track.queued.empty()) {
    track.start(track.queued.front());
    track.queued.erase(track.queued.begin());
  } else if (ended.loops) {
    track.start(ended);
  } else {
    track.finished = true;
  }
  // Called last, when the track is already in its new state, so a play() or queue() in the
  // callback is not overwritten.
  notify(onComplete_, ended.clip->name);
}

void Skeleton::placeBones() {
  pose_ = restingPose_;
  for (const Track& track : tracks_) {
    // Finished tracks are applied as well, which is how a clip holds its last pose.
    if (track.current.clip) track.current.clip->apply(track.time, pose_);
  }
  placed_.resize(pose_.size());
  for (size_t i = 0; i < pose_.size(); ++i) {
    const Rig::Bone& bone = rig_->bones[i];
    const BonePose& pose = pose_[i];
    // Parents come earlier in the list, so theirs is already placed. Opacity multiplies down the
    // chain: 0.5 under 0.5 shows at 0.25.
    const PlacedBone parent = bone.parent ? placed_[*bone.parent] : PlacedBone{};
    placed_[i] = {parent.transform *
                      Transform::of(bone.position + Vec2{pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY}),
                  parent.opacity * std::clamp(pose.opacity, 0.f, 1.f)};
  }
}

std::optional<Vec2> Skeleton::bonePosition(std::string_view bone) {
  // Tracks may have moved since the last draw. Without a rig this leaves no placed bones, so the
  // loop never touches rig_.
  placeBones();
  for (size_t i = 0; i < placed_.size(); ++i) {
    if (rig_->bones[i].name == bone) return placed_[i].transform.apply(Vec2{});
  }
  return std::nullopt;
}

Rect Skeleton::bounds() {
  if (!rig_) return {};
  placeBones();
  std::optional<Rect> all;
  for (const Rig::Slot& slot : rig_->slots) {
    if (placed_[slot.bone].opacity == 0) continue;
    // Counts the full picture, including margins outside the painted part that draw() shows.
    const Rect box = placed_[slot.bone].transform.apply(Rect{slot.origin, slot.image->size});
    const Rect known = all.value_or(box);
    // Boxes spanning x from 0 to 10 and from 5 to 20 join to a low of 0 and a width of 20.
    const Vec2 low{std::min(known.x, box.x), std::min(known.y, box.y)};
    all = {low, {std::max(known.right(), box.right()) - low.x, std::max(known.top(), box.top()) - low.y}};
  }
  return all.value_or(Rect{});
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
  if (!rig_) return;
  placeBones();
  for (const Rig::Slot& slot : rig_->slots) {
    const PlacedBone& bone = placed_[slot.bone];
    const Color color = state.color.withAlpha(static_cast<uint8_t>(state.color.a * bone.opacity));
    const Image& image = *slot.image;
    renderer.drawRect(*image.texture, state.transform * bone.transform,
                      {slot.origin + image.painted.origin(), image.painted.size()}, image.uv,
                      {color, state.gray, slot.blend});
  }
}

}  // namespace lumora
