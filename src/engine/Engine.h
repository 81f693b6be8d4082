// Everything that runs, shows and sounds a game, and the frame loop that drives it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layouts.h"
#include "engine/net/HttpService.h"
#include "engine/platform/Display.h"
#include "engine/render/ResourceCache.h"
#include "engine/scene/Stage.h"
#include "engine/text/Typeface.h"

namespace lumora {

/// Which side of the design size is kept; the other follows the window's shape.
enum class ResolutionPolicy { kFixedWidth, kFixedHeight };

enum class Lifecycle {
  kResignActive,
  kEnterBackground,
  kEnterForeground,
  kBecomeActive,
  /// The last word before the scenes are taken off: time to save.
  kQuit,
};

/// Needs a Runtime, which must outlive it.
class Engine : public Service<Engine> {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;

  struct Options {
    /// Off: no window and no sound, and no GL unless a frame is asked for.
    bool windowed = false;
    /// Without one, a window fits the screen and an off-screen frame has the design size.
    std::optional<PixelSize> size;
    std::string title;
  };
  using ResolutionRule = std::function<ResolutionPolicy(Size frame)>;

  /// Throws a DisplayError when the window cannot be opened.
  explicit Engine(const Options& options);
  ~Engine();

  Stage& stage() { return stage_; }
  Input& input() { return stage_.input(); }
  ResourceCache& resources() { return resources_; }
  Audio& audio() { return audio_; }
  HttpService& http() { return http_; }

  /// Runs frames on the real clock, sleeping in between, until quit() is called or the window is closed.
  /// Once the first frame has been shown (or passed over, in the background), the sound card starts opening and
  /// `afterFirstFrame` is called, for work that must not hold that frame back; what it throws ends the run.
  void run(const std::function<void()>& afterFirstFrame = {});
  /// One frame's logic: replies, finished loads, nodes, timers. Drawing changes none of it. Without a window every
  /// load that was asked for in the frame before has finished, so that the same script gives the same run.
  void step(double dt);
  /// Draws a frame, and gives the renderer for its figures or its pixels. With a window, a picture that is still being
  /// decoded is left out of it, and shows in a later frame; without one, the frame waits for it.
  const Renderer& draw();
  /// While on, each frame drawn is read back until one shows more than dark pixels, and the dark ones are counted: for
  /// resources that may paint nothing, or next to nothing. A start pays for it once.
  void countBlankFrames(bool on) { isCountingBlankFrames_ = on; }
  /// The frames counted so far, while all were dark: 0 once one was not.
  uint64_t blankFrames() const { return blankFrames_; }
  /// The whole screen, with every picture: the frame waits for those still on their way.
  Bitmap screenshot();
  /// For measuring a frame as a window draws it.
  void setDrawsWait(bool wait) {
    resources_.pictures().setDrawsWait(wait);
    stage_.holdCurtainForPictures(!wait);
  }

  /// Ends run() after the present frame.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }
  /// Announces Lifecycle::kQuit and takes the scenes off. Call it before tearing down what they use.
  void shutDown();

  /// Stops timers, actions and updates. Replies still arrive.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  void onLifecycle(const Owner& owner, std::function<void(Lifecycle)> listener);
  /// The window calls these, and so does the driver. Each change is announced once, in the order of a phone: the game
  /// resigns before it enters the background, and is in the foreground before it becomes active.
  void setActive(bool active);
  void setInBackground(bool inBackground);

  /// The rule is asked again after every resize. Until one is set, all of the 720 x 1280 design area stays in view.
  void setDesignResolution(Size design, ResolutionRule rule);
  /// The window's size in pixels.
  Size frameSize() const;
  /// For a run without a window.
  void resize(PixelSize size);

  /// Forgets pictures, layouts, rigs and sounds, for when a hot update has put new files on the search path.
  void dropCaches();

  /// Without a window the clipboard is the engine's own, and addresses are only noted.
  std::string clipboardText() const;
  void setClipboardText(const std::string& text);
  /// Refuses anything but an http or https address.
  bool openAddress(const std::string& url);
  const std::string& lastOpenedAddress() const { return lastOpenedAddress_; }

 private:
  struct LifecycleListener {
    Lifetime owner;
    std::function<void(Lifecycle)> callback;
  };

  void handle(const WindowEvent& event);
  void handleTyping(const WindowEvent& event);
  void followTextFocus(Window& window);
  void announce(Lifecycle event);
  void fitStage();

  Display display_;
  ResourceCache resources_;
  Typeface typeface_;
  Layouts layouts_;
  Audio audio_;
  HttpService http_;

  Size design_ = Stage::kDesignSize;
  ResolutionRule resolutionRule_;
  std::vector<LifecycleListener> lifecycleListeners_;
  std::string clipboard_;
  std::string lastOpenedAddress_;
  bool windowed_ = false;
  bool paused_ = false;
  bool active_ = true;
  bool inBackground_ = false;
  bool quitting_ = false;
  bool shutDown_ = false;
  bool isCountingBlankFrames_ = false;
  uint64_t blankFrames_ = 0;
  bool hasLitFrame_ = false;

  // Last, so that nodes go before anything that they use.
  Stage stage_;
};

inline constexpr Global<Engine> gEngine;

}  // namespace lumora
