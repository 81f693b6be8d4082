/*
 * Builds actions from a few small classes: composites that pass a step on to their parts, instant
 * effects, and Timed, which spends frame time and applies an eased progress. Parts share one
 * ActionStep and take from its time, so what one leaves over is there for the next. An action that
 * reports being done has reset itself, which is what lets Repeat run the same object again.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace lumora::act {
namespace {

// Remembers the current part between frames. If a delay has 0.01 s to go in a frame of 0.03 s, the
// next part gets 0.02 s in that same frame. The root is checked before each part, since a callback
// in the one before may have stopped the whole action.
class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

  bool advance(ActionStep& step) override {
    for (; next_ < actions_.size(); ++next_) {
      if (step.root.isStopped() || !actions_[next_]->advance(step)) return false;
    }
    next_ = 0;
    return true;
  }

 private:
  std::vector<ActionPtr> actions_;
  size_t next_ = 0;
};

// Offers the full time to each unfinished part and passes on the least that any of them left. If
// two parts end in a frame of 0.03 s after 0.01 and 0.02 s, 0.01 s is left. Parts that ended in
// earlier frames are skipped and don't count.
class Parallel final : public Action {
 public:
  explicit Parallel(std::vector<ActionPtr> actions) : actions_(std::move(actions)), done_(actions_.size()) {}

  bool advance(ActionStep& step) override {
    const double given = step.time;
    double leftOver = given;
    for (size_t i = 0; i < actions_.size(); ++i) {
      if (done_[i] || step.root.isStopped()) continue;
      step.time = given;
      done_[i] = actions_[i]->advance(step);
      leftOver = std::min(leftOver, step.time);
    }
    step.time = leftOver;
    if (std::find(done_.begin(), done_.end(), false) != done_.end()) return false;
    // Clears the marks so that a repeat runs all the parts again.
    done_.assign(done_.size(), false);
    return true;
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> done_;
};

class Repeat final : public Action {
 public:
  Repeat(ActionPtr action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

  bool advance(ActionStep& step) override {
    // Without a count this goes on forever; a count of 0 or less is done without running the
    // action.
    while (!times_ || finished_ < *times_) {
      const double before = step.time;
      if (step.root.isStopped() || !action_->advance(step)) return false;
      if (times_) {
        // An endless round that took no time has to end the step here, or this loop would never
        // return. Counted rounds need no such stop and may all run in one frame.
        ++finished_;
      } else if (step.time == before) {
        return false;
      }
    }
    finished_ = 0;
    return true;
  }

 private:
  ActionPtr action_;
  std::optional<int> times_;
  int finished_ = 0;
};

template <class Effect>
class Instant final : public Action {
 public:
  explicit Instant(Effect effect) : effect_(std::move(effect)) {}

  bool advance(ActionStep& step) override {
    effect_(step.node);
    return true;
  }

 private:
  Effect effect_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
  return std::make_unique<Instant<Effect>>(std::move(effect));
}

// Done at once, taking no time, unless the outermost action was started by another one during this
// frame. Then it holds until the next frame, so a callback that starts its own sequence anew can't
// go round and round within one frame.
class NextFrame final : public Action {
 public:
  bool advance(ActionStep& step) override { return !step.inherited; }
};

/// `begin` looks at the node when the action's turn comes, and gives the function that applies a progress to it.
template <class Begin>
class Timed final : public Action {
 public:
  Timed(double duration, Ease ease, Begin begin) : duration_(duration), ease_(ease), begin_(std::move(begin)) {}

  bool advance(ActionStep& step) override {
    // Asked for only now, so that starting values are read when the action's turn comes, not when
    // it was made.
    if (!apply_) apply_.emplace(begin_(step.node));
    const double spent = std::clamp(duration_ - elapsed_, 0.0, step.time);
    elapsed_ += spent;
    step.time -= spent;

    // Summed frame times can fall just short of the duration; without the slack that would cost
    // one more frame. A duration of 0 is done at once, so the division below is not reached.
    const bool done = elapsed_ >= duration_ - kTimeSlack;
    (*apply_)(done ? 1 : applyEase(ease_, static_cast<float>(elapsed_ / duration_)));
    if (done) {
      // Dropped so that the next round reads its starting values from the node again.
      apply_.reset();
      elapsed_ = 0;
    }
    return done;
  }

 private:
  double duration_;
  double elapsed_ = 0;
  Ease ease_;
  Begin begin_;
  std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
ActionPtr timed(double duration, Ease ease, Begin begin) {
  return std::make_unique<Timed<Begin>>(duration, ease, std::move(begin));
}

/// Moves along `path(start, t)`, keeping what others move the node by meanwhile.
template <class Path>
ActionPtr travel(double duration, Ease ease, Path path) {
  // Whatever moved the node since the last call is added to drift and kept. If this path put x at
  // 50 and another action added 10, drift is 10, and a path value of 60 next sets x to 70. A
  // moveTo() that shares its node can therefore end beside its target.
  return timed(duration, ease, [path](Node& node) {
    return [&node, path, start = node.position(), last = node.position(), drift = Vec2()](float t) mutable {
      drift += node.position() - last;
      last = path(start, t) + drift;
      node.setPosition(last);
    };
  });
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr parallel(std::vector<ActionPtr> actions) { return std::make_unique<Parallel>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }
ActionPtr forever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), std::nullopt); }

ActionPtr call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

ActionPtr place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
  return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr delay(double duration) {
  if (duration <= 0) return std::make_unique<NextFrame>();
  return timed(duration, Ease::kLinear, [](Node&) { return [](float) {}; });
}

ActionPtr tween(double duration, std::function<void(float)> apply, Ease ease) {
  // The reference points into the begin function that Timed holds, which lives as long as the
  // action, so the callback isn't copied each round.
  return timed(duration, ease, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

ActionPtr moveTo(double duration, Vec2 position, Ease ease) {
  return travel(duration, ease, [position](Vec2 start, float t) { return lerp(start, position, t); });
}

ActionPtr moveBy(double duration, Vec2 offset, Ease ease) {
  return travel(duration, ease, [offset](Vec2 start, float t) { return start + offset * t; });
}

ActionPtr bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
  return travel(duration, ease, [=](Vec2 start, float t) {
    // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
    const float s = 1 - t;
    return start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + end * (t * t * t);
  });
}

ActionPtr jumpBy(double duration, Vec2 offset, float height, int jumps) {
  return travel(duration, Ease::kLinear, [=](Vec2 start, float t) {
    // Each jump has a phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 in its middle.
    // With 2 jumps of height 50, t = 0.25 gives phase 0.5 and the full 50. At t = 1 the phase
    // wraps to 0, so the node lands.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return start + offset * t + Vec2(0, 4 * height * phase * (1 - phase));
  });
}

ActionPtr scaleTo(double duration, Vec2 scale, Ease ease) {
  return timed(duration, ease, [scale](Node& node) {
    return [&node, from = node.scale(), scale](float t) { node.setScale(lerp(from, scale, t)); };
  });
}

ActionPtr scaleTo(double duration, float scale, Ease ease) { return scaleTo(duration, {scale, scale}, ease); }

ActionPtr rotateTo(double duration, float degrees, Ease ease) {
  return timed(duration, ease, [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(std::lerp(from, degrees, t)); };
  });
}

ActionPtr rotateBy(double duration, float degrees, Ease ease) {
  return timed(duration, ease, [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
  });
}

ActionPtr fadeTo(double duration, int opacity, Ease ease) {
  return timed(duration, ease, [to = static_cast<float>(opacity)](Node& node) {
    return [&node, from = static_cast<float>(node.opacity()), to](float t) {
      // Interpolated as floats and rounded at the end: halfway from 255 to 0 is 127.5, set as 128.
      node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, t))));
    };
  });
}

ActionPtr fadeIn(double duration) { return fadeTo(duration, 255); }
ActionPtr fadeOut(double duration) { return fadeTo(duration, 0); }

ActionPtr tintTo(double duration, Color color) {
  return timed(duration, Ease::kLinear, [color](Node& node) {
    return [&node, from = node.color(), color](float t) { node.setColor(lerp(from, color, t)); };
  });
}

}  // namespace lumora::act
