#include "engine/platform/Window.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "base/Text.h"

namespace lumora {
namespace {

using Kind = WindowEvent::Kind;

constexpr PixelSize kSmallest{180, 320};
constexpr int kLargestSide = 8192;
// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
/// How far one step of the mouse wheel drags, as a share of the window's height.
constexpr float kWheelStep = 0.08f;

bool hasVariable(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

[[noreturn]] void fail(const std::string& what) { throw DisplayError(what + " (" + SDL_GetError() + ")"); }

/// Left to itself, SDL would fall back to a driver that shows nothing. Null where the player has chosen one.
const char* desktopDriver() {
  if (hasVariable("SDL_VIDEODRIVER")) return nullptr;
  if (hasVariable("WAYLAND_DISPLAY")) return "x11,wayland";
  if (hasVariable("DISPLAY")) return "x11";
  throw DisplayError("there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

PixelSize fitScreen(Size shape) {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    shape = shape * (kShareOfScreen * std::min(screen.w / shape.width, screen.h / shape.height));
  }
  // Rounding the width down keeps the window from being wider than the shape.
  const int height = static_cast<int>(shape.height);
  return {static_cast<int>(height * shape.width / shape.height), height};
}

/// A window beyond the screen would be drawn in full all the same, at great cost, and could not be seen whole.
PixelSize checkFits(PixelSize size) {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (size.width <= screen.w && size.height <= screen.h)) return size;
  const double scale =
      std::min(static_cast<double>(screen.w) / size.width, static_cast<double>(screen.h) / size.height);
  const PixelSize largest{static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
  throw WindowSizeError(fmt::format("{}x{} does not fit the screen of {}x{}; of that shape at most {}x{} fits",
                                    size.width, size.height, screen.w, screen.h, largest.width, largest.height));
}

std::optional<Kind> kindOf(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Kind::kResized;
    case SDL_WINDOWEVENT_MINIMIZED:
      return Kind::kMinimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Kind::kRestored;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Kind::kFocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Kind::kFocusGained;
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> keyEvent(const SDL_KeyboardEvent& event, const Window& window) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) return WindowEvent{Kind::kBackspace};
  if (event.repeat) return std::nullopt;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return WindowEvent{Kind::kBackKey};
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return WindowEvent{Kind::kReturn};
  const bool pastes =
      (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) || (key == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT));
  if (pastes) return WindowEvent{Kind::kText, {}, window.clipboardText()};
  return std::nullopt;
}

std::optional<WindowEvent> mouseEvent(const SDL_Event& event, Size window) {
  const auto place = [&](int x, int y) { return Vec2{x / window.width, 1 - y / window.height}; };
  if (event.type == SDL_MOUSEWHEEL) {
    const float sense = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    // Turned away from the player, the wheel shows what lies above, as a finger drawn downwards does; to the right,
    // what lies to the right.
    const Vec2 steps{event.wheel.preciseX * sense, event.wheel.preciseY * sense};
    if (steps == Vec2()) return std::nullopt;
    const float step = kWheelStep * window.height;
    return WindowEvent{.kind = Kind::kWheeled,
                       .place = place(event.wheel.mouseX, event.wheel.mouseY),
                       .shift = {-steps.x * step / window.width, -steps.y * step / window.height}};
  }
  if (event.type == SDL_MOUSEMOTION) {
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
    return WindowEvent{Kind::kDragged, place(event.motion.x, event.motion.y)};
  }
  if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
  return WindowEvent{event.button.state == SDL_PRESSED ? Kind::kPressed : Kind::kReleased,
                     place(event.button.x, event.button.y)};
}

}  // namespace

std::optional<PixelSize> parseWindowSize(std::string_view text) {
  const auto sides = split(text, "x");
  if (sides.size() != 2) return std::nullopt;
  const int64_t width = parseInteger(sides[0]).value_or(0);
  const int64_t height = parseInteger(sides[1]).value_or(0);
  if (width < kSmallest.width || height < kSmallest.height || std::max(width, height) > kLargestSide)
    return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::string windowSizeProblem(std::string_view text) {
  if (parseWindowSize(text)) return {};
  return fmt::format("{} is not a size; give WIDTHxHEIGHT, at least {}x{} and at most {} a side",
                     text.empty() ? "an empty text" : text, kSmallest.width, kSmallest.height, kLargestSide);
}

void showErrorBox(const std::string& title, const std::string& text) {
  // Without a display SDL would only fail, after trying every driver it knows.
  if (!hasVariable("DISPLAY") && !hasVariable("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<PixelSize> size, Size shape) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // GLES comes through EGL in the end. Asked first, X11 would load and start the GLX driver only to learn that, which
  // holds the first frame back by some 30 ms with software GL.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  std::unique_ptr<Window> window(new Window(desktopDriver()));
  window->create(title, size ? checkFits(*size) : fitScreen(shape), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->window_, kSmallest.width, kSmallest.height);
  // The loop paces itself; waiting for the display too would block it while the window is covered.
  SDL_GL_SetSwapInterval(0);
  SDL_StopTextInput();
  return window;
}

void Window::checkScreen(std::optional<PixelSize> size) {
  const Window display(desktopDriver());
  if (size) checkFits(*size);
}

std::unique_ptr<Window> Window::openOffscreen() {
  // Nobody would read the event that SDL makes of Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Window> window(new Window("offscreen"));
  window->create("", kSmallest, SDL_WINDOW_HIDDEN);
  return window;
}

Window::Window(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::create(const std::string& title, PixelSize size, unsigned flags) {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("OpenGL ES 2 is not available");
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

PixelSize Window::pixelSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

std::optional<WindowEvent> Window::nextEvent() {
  std::optional<WindowEvent> result;
  for (SDL_Event event; !result && SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return WindowEvent{Kind::kClosed};
      case SDL_WINDOWEVENT:
        if (const auto kind = kindOf(event.window)) result = {*kind};
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
        result = mouseEvent(event, size());
        break;
      case SDL_KEYDOWN:
        // While the input method composes, the editing keys are its own.
        if (!composing_) result = keyEvent(event.key, *this);
        break;
      case SDL_TEXTINPUT:
        composing_ = false;
        return WindowEvent{Kind::kText, {}, event.text.text};
      case SDL_TEXTEDITING:
        composing_ = event.edit.text[0] != '\0';
        return WindowEvent{Kind::kComposition, {}, event.edit.text};
      default:
        break;
    }
  }
  return result;
}

void Window::setTextArea(const std::optional<Rect>& area) {
  if (std::exchange(textArea_, area) == area) return;
  composing_ = composing_ && area;
  if (!area) return SDL_StopTextInput();
  const Vec2 corner = size().at({area->x, 1 - area->top()});
  const Vec2 extent = size().at({area->width, area->height});
  const SDL_Rect rect{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(extent.x),
                      static_cast<int>(extent.y)};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&rect);
}

std::string Window::clipboardText() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? validUtf8(text.get()) : "";
}

void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::openAddress(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace lumora
