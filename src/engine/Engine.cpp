/*
 * Drives the game: run() repeats window events, one step() of logic, drawing and a sleep until
 * quitting_ is set. Events turn into input, lifecycle changes or a new stage size, with places
 * converted from window fractions to stage points. step() and draw() share the resource cache and
 * the stage, and either can be called without the loop. Steps that may throw are mostly run
 * through the runtime's error log, so that a failure in one doesn't keep the rest of the frame
 * from running.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/platform/Framing.h"

namespace lumora {
namespace {

using Kind = WindowEvent::Kind;

// A longer gap between frames is a stopped process, not time that was played.
constexpr double kLongestStep = 1;
// How long quitting waits for the requests that are still on their way.
constexpr double kLastRequestsSeconds = 1;

Display openDisplay(const Engine::Options& options) {
  constexpr Size kDesign = Stage::kDesignSize;
  if (options.windowed) return Display(Window::open(options.title, options.size, kDesign));
  return Display(options.size.value_or(PixelSize{static_cast<int>(kDesign.width), static_cast<int>(kDesign.height)}));
}

// Never below 1 each way, as fitStage() divides by sides that come from here.
Size pixelsOf(const Display& display) {
  const PixelSize pixels = display.pixelSize();
  return {std::max(pixels.width, 1), std::max(pixels.height, 1)};
}

/// From fractions of the window to the stage's points.
Transform windowToStage(const Display& display, const Stage& stage) {
  const Rect all = displayAround(stage.size(), pixelsOf(display));
  return Transform::of(all.origin(), 0, {all.width, all.height});
}

}  // namespace

Engine::Engine(const Options& options)
    : display_(openDisplay(options)),
      audio_(options.windowed ? AudioDevice::open() : std::make_unique<AudioDevice>()),
      windowed_(options.windowed) {
  setDrawsWait(!windowed_);
  setDesignResolution(design_, [this](Size frame) {
    // Compares the two shapes by cross-multiplying. A 1000 x 1000 frame gives 1,280,000 against
    // 720,000 for the 720 x 1280 design, so it is wider and the height is kept; the stage becomes
    // 1280 x 1280.
    const bool wider = frame.width * design_.height > frame.height * design_.width;
    return wider ? ResolutionPolicy::kFixedHeight : ResolutionPolicy::kFixedWidth;
  });
}

Engine::~Engine() { shutDown(); }

void Engine::run(const std::function<void()>& afterFirstFrame) {
  using RealClock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  constexpr auto kFrame = std::chrono::duration_cast<RealClock::duration>(Seconds(kFrameSeconds));

  Window* window = display_.window();
  if (!window) throw std::logic_error("the frame loop needs a window");
  ErrorLog& errors = runtime().errors;
  auto previous = RealClock::now();
  auto due = previous;
  bool isFirstFrame = true;
  while (!quitting_) {
    while (const auto event = window->nextEvent()) errors.guard([&] { handle(*event); });
    const auto now = RealClock::now();
    // The exchange yields the time of the last frame and stores this one. After a gap of 20
    // seconds the game advances by just 1.
    step(std::min(Seconds(now - std::exchange(previous, now)).count(), kLongestStep));
    // In the background the logic goes on, but nothing is drawn or presented.
    if (!inBackground_) {
      errors.guard([&] { followTextFocus(*window); });
      errors.guard([&] { draw(); });
      window->present();
    }
    if (std::exchange(isFirstFrame, false)) {
      audio_.startOpeningDevice();
      if (afterFirstFrame) afterFirstFrame();
    }
    // A frame that overran starts a new schedule from now, instead of being followed by a rush of
    // short ones. After 20 ms of work the loop sleeps about 13 ms; after 50 ms it goes on at once.
    due = std::max(due + kFrame, RealClock::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::step(double dt) {
  ErrorLog& errors = runtime().errors;
  // Replies and loads come before the updates, so nodes and timers can use them in the same frame.
  // They also come through while paused.
  errors.guard([&] { http_.poll(); });
  resources_.deliverLoads(/*wait=*/!windowed_);
  if (!paused_) {
    errors.guard([&] { stage_.update(dt); });
    errors.guard([&] { runtime().scheduler.update(dt); });
  }
  stage_.endFrame();
}

const Renderer& Engine::draw() {
  const Renderer& renderer = display_.draw(stage_);
  // The count comes from the draw just made, so the stage learns of missing pictures before its
  // next update.
  stage_.drawn(renderer.picturesOnTheirWay());
  // Reading pixels back stops for good at the first lit frame: hasLitFrame_ is not cleared when
  // counting is switched on again. Three dark frames and a lit one give 1, 2, 3, 0.
  if (isCountingBlankFrames_ && !hasLitFrame_) {
    hasLitFrame_ = !renderer.readPixels().isDark();
    blankFrames_ = hasLitFrame_ ? 0 : blankFrames_ + 1;
  }
  resources_.uploadDecoded();
  resources_.trim(renderer);
  return renderer;
}

Bitmap Engine::screenshot() {
  struct Waiting {
    PictureLoader& pictures;
    const bool before = pictures.drawsWait();
    // Puts the old setting back even if drawing throws. The pictures are switched directly, not
    // through setDrawsWait(), so the stage's curtain setting stays as it is.
    ~Waiting() { pictures.setDrawsWait(before); }
  } waiting{resources_.pictures()};
  waiting.pictures.setDrawsWait(true);
  return draw().readPixels();
}

void Engine::shutDown() {
  quitting_ = true;
  // Set before the listeners are told, so a call from one of them, or the later one from the
  // destructor, does nothing more.
  if (std::exchange(shutDown_, true)) return;
  // The order matters: listeners hear of the end while the scenes still stand, and requests that
  // they or the scenes send on the way out still get their share of the wait.
  announce(Lifecycle::kQuit);
  stage_.clear();
  http_.waitForReplies(kLastRequestsSeconds);
}

void Engine::handle(const WindowEvent& event) {
  const Vec2 point = windowToStage(display_, stage_).apply(event.place);
  switch (event.kind) {
    case Kind::kPressed:
      return input().touchBegan(point);
    case Kind::kDragged:
      return input().touchMoved(point);
    case Kind::kReleased:
      return input().touchEnded(point);
    case Kind::kWheeled:
      // The shift is the difference of two converted points, so the stage's offset cancels out and
      // only the scale remains. If the window spans 720 points, a shift of 0.1 becomes 72.
      return input().wheel(point, windowToStage(display_, stage_).apply(event.place + event.shift) - point);
    case Kind::kBackKey:
      return input().pressBackKey();
    case Kind::kResized:
      return fitStage();
    case Kind::kMinimized:
    case Kind::kRestored:
      return setInBackground(event.kind == Kind::kMinimized);
    case Kind::kFocusLost:
    case Kind::kFocusGained:
      return setActive(event.kind == Kind::kFocusGained);
    case Kind::kClosed:
      return quit();
    default:
      return handleTyping(event);
  }
}

// Typing without a focused receiver is dropped. An event has one kind, so at most one of these
// calls is made and the pointer isn't used after it.
void Engine::handleTyping(const WindowEvent& event) {
  TextReceiver* receiver = input().focus();
  if (!receiver) return;
  if (event.kind == Kind::kText) receiver->insertText(event.text);
  if (event.kind == Kind::kComposition) receiver->setComposition(event.text);
  if (event.kind == Kind::kBackspace) receiver->deleteBackward();
  if (event.kind == Kind::kReturn) receiver->submit();
}

// Runs before each drawn frame, so the window's text area follows a field that moves. Fields are
// placed in stage points and the window wants fractions, hence the inverse.
void Engine::followTextFocus(Window& window) {
  const TextReceiver* receiver = input().focus();
  const Transform toFractions = windowToStage(display_, stage_).inverse();
  window.setTextArea(receiver ? std::optional(toFractions.apply(receiver->textArea())) : std::nullopt);
}

void Engine::onLifecycle(const Owner& owner, std::function<void(Lifecycle)> listener) {
  // Listeners whose owners are gone are dropped here, so the list doesn't grow with every scene
  // that registers.
  std::erase_if(lifecycleListeners_, [](const LifecycleListener& known) { return !known.owner.active(); });
  lifecycleListeners_.push_back({owner.lifetime(), std::move(listener)});
}

void Engine::setActive(bool active) {
  // Becoming active leaves the background first, and entering the background resigns first. The
  // opposite changes don't call each other, which ends the recursion: a restored window is in the
  // foreground, but not active until setActive(true).
  if (active) setInBackground(false);
  if (std::exchange(active_, active) == active) return;
  if (!active) input().cancelTouch();
  announce(active ? Lifecycle::kBecomeActive : Lifecycle::kResignActive);
}

void Engine::setInBackground(bool inBackground) {
  if (inBackground) setActive(false);
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  announce(inBackground ? Lifecycle::kEnterBackground : Lifecycle::kEnterForeground);
}

void Engine::announce(Lifecycle event) {
  // Over a copy, as a listener may add another.
  for (const LifecycleListener& listener : std::vector(lifecycleListeners_)) {
    // The owner is checked right before its call, because an earlier listener may have ended it.
    if (listener.owner.active()) runtime().errors.guard([&] { listener.callback(event); });
  }
}

// The rule must be callable, as it is asked right away.
void Engine::setDesignResolution(Size design, ResolutionRule rule) {
  design_ = design;
  resolutionRule_ = std::move(rule);
  fitStage();
}

// Off screen the frame stands for a device's screen, whatever its shape.
Size Engine::frameSize() const { return display_.window() ? phoneFrame(pixelsOf(display_)) : pixelsOf(display_); }

void Engine::resize(PixelSize size) {
  if (!display_.window()) display_.resize(size);
  fitStage();
}

// One side keeps the design's length and the other takes the frame's proportions. With the width
// fixed, a 720 x 1280 design on a 1080 x 2400 frame gives 720 x 1600.
void Engine::fitStage() {
  const Size frame = frameSize();
  stage_.setSize(resolutionRule_(frame) == ResolutionPolicy::kFixedWidth
                     ? Size{design_.width, design_.width * frame.height / frame.width}
                     : Size{design_.height * frame.width / frame.height, design_.height});
}

void Engine::dropCaches() {
  resources_.clear();
  layouts_.dropCache();
  audio_.unloadAllEffects();
}

std::string Engine::clipboardText() const {
  return display_.window() ? display_.window()->clipboardText() : clipboard_;
}

void Engine::setClipboardText(const std::string& text) {
  clipboard_ = text;
  if (Window* window = display_.window()) window->setClipboardText(text);
}

bool Engine::openAddress(const std::string& url) {
  if (!isWebAddress(url)) return false;
  // Noted before the window tries, so it stays noted even if opening fails. A refused address
  // leaves the earlier one in place.
  lastOpenedAddress_ = url;
  return !display_.window() || display_.window()->openAddress(url);
}

}  // namespace lumora
