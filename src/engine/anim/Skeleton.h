// A node that shows a rig and plays its clips.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/scene/Node.h"

namespace lumora {

/// The rig's origin is the node's origin, and the content size is 0. Clips advance and call back whether or not frames
/// are drawn. A callback may do anything to this or another skeleton; a clip that it starts here takes over the rest
/// of the frame's time.
class Skeleton : public Node {
 public:
  /// Clips on higher tracks override what lower ones do to the same bones.
  static constexpr size_t kTracks = 4;

  using Callback = std::function<void(std::string_view name)>;

  /// "spines/spine_pet_2_01.json". A missing or malformed rig is reported and leaves the node empty.
  explicit Skeleton(std::string file);

  /// Replaces the track's clip and its queue. A clip that does not loop stays on its last pose.
  void play(std::string_view clip, bool loop = false, size_t track = 0);
  /// Follows the clips before it; a looping one gives way at the end of its round.
  void queue(std::string_view clip, bool loop = false, size_t track = 0);
  /// These stop without completing, and leave the pose as it is.
  void clearTrack(size_t track);
  void clearTracks();
  /// Bones that a playing clip moves follow that clip still.
  void setToSetupPose();

  void setTimeScale(double scale) { timeScale_ = scale; }
  double timeScale() const { return timeScale_; }

  /// Hears the name of each event that a clip passes.
  void setEventCallback(Callback callback) { onEvent_ = std::move(callback); }
  /// Hears the name of each clip that reaches its end, a looping one after every round; never a replaced one.
  void setCompleteCallback(Callback callback) { onComplete_ = std::move(callback); }

  const std::string& file() const { return file_; }
  /// The clip that is playing or holding its last pose; empty on a cleared track.
  std::string_view currentClip(size_t track = 0) const;
  bool hasClip(std::string_view clip) const { return rig_ && rig_->clip(clip); }
  /// In seconds at time scale 1; 0 for an unknown clip.
  double clipDuration(std::string_view clip) const { return hasClip(clip) ? rig_->clip(clip)->duration : 0; }

  /// In the present pose and the node's own space: the first bone of that name, and the box around what shows.
  std::optional<Vec2> bonePosition(std::string_view bone);
  Rect bounds();

 protected:
  void update(double dt) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Entry {
    const Clip* clip = nullptr;
    bool loops = false;
  };
  struct Track {
    Entry current;
    std::vector<Entry> queued;
    double time = 0;
    size_t nextEvent = 0;
    bool finished = false;

    bool isPlaying() const { return current.clip && !finished; }
    void start(Entry entry);
  };
  struct PlacedBone {
    Transform transform;
    float opacity = 1;
  };

  const Clip* findClip(std::string_view name) const;
  void advance(Track& track, double dt);
  void complete(Track& track);
  void placeBones();

  std::string file_;
  std::shared_ptr<const Rig> rig_;
  std::array<Track, kTracks> tracks_;
  double timeScale_ = 1;
  Callback onEvent_;
  Callback onComplete_;

  /// What the tracks are laid over: the set-up pose, or the one in which a clip was stopped.
  std::vector<BonePose> restingPose_;
  /// Lets setToSetupPose() and clearTracks() have the same effect in either order.
  bool resetSinceAdvance_ = false;
  std::vector<BonePose> pose_;
  std::vector<PlacedBone> placed_;
};

}  // namespace lumora
