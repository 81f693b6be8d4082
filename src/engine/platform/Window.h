// The desktop window with its GL context, or a context without any window.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace lumora {

/// There is no display, or no OpenGL ES on it. The text is one line for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowEvent {
  enum class Kind {
    kPressed,
    kDragged,
    kReleased,
    /// The mouse wheel, over `place`.
    kWheeled,
    kBackKey,
    kText,
    kComposition,
    kBackspace,
    kReturn,
    kResized,
    kMinimized,
    kRestored,
    kFocusLost,
    kFocusGained,
    kClosed,
  };

  Kind kind;
  /// Of the pointer, in fractions of the window from its bottom left corner.
  Vec2 place;
  std::string text;
  /// Of the wheel: the drag that it stands for, in fractions of the window.
  Vec2 shift;
};

/// A window size that parses but does not fit the screen.
class WindowSizeError : public DisplayError {
 public:
  using DisplayError::DisplayError;
};

/// "720x1280": at least 180 by 320, and at most 8192 a side.
std::optional<PixelSize> parseWindowSize(std::string_view text);
/// Empty when parseWindowSize() takes the text, else why not and what it takes, for the option that refuses it.
std::string windowSizeProblem(std::string_view text);

/// Shows a failure in the system's message box and waits until the player closes it; does nothing where there is no
/// display to show it on. For a start that cannot go on: a game that is running has its own dialogs.
void showErrorBox(const std::string& title, const std::string& text);

class Window {
 public:
  /// Without a size, the largest one of that shape that fits the screen comfortably; a size larger than the screen
  /// throws a WindowSizeError. Both throw a DisplayError.
  static std::unique_ptr<Window> open(const std::string& title, std::optional<PixelSize> size, Size shape);
  static std::unique_ptr<Window> openOffscreen();
  /// Throws as open() would where there is no display or the size does not fit the screen, so that a start can be
  /// refused before it has made anything.
  static void checkScreen(std::optional<PixelSize> size);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// In real pixels, which a dense display has more of than the window's size says.
  PixelSize pixelSize() const;
  void present();
  std::optional<WindowEvent> nextEvent();

  /// Turns the input method on, with its candidates beside `area` (fractions of the window), or off.
  void setTextArea(const std::optional<Rect>& area);

  std::string clipboardText() const;
  void setClipboardText(const std::string& text);
  /// In the player's browser.
  bool openAddress(const std::string& url);

 private:
  explicit Window(const char* driver);
  void create(const std::string& title, PixelSize size, unsigned flags);
  Size size() const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::optional<Rect> textArea_;
  bool composing_ = false;
};

}  // namespace lumora
