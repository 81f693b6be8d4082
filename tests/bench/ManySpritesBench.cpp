// What the scene graph costs the processor when many sprites move: each of them slides to and fro and turns, by its
// own actions, drawn blended from one sheet. Against it, a hand-written loop that works out the same corners, fills
// the same vertex buffer and draws it in one call. Run it with GALLIUM_NOOP=1, which leaves out Mesa's drawing: then
// both sides are the game thread's own work. `ratio` should stay at or below 1.3, and `nsPerSprite` the same for every
// count, within a tenth.
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 60;
constexpr Size kScreen = Stage::kDesignSize;
// A sheet of four pictures side by side and on top of each other.
constexpr int kFramesPerRow = 2;
constexpr Size kFrame{32, 32};
constexpr float kSheetWidth = kFramesPerRow * kFrame.width;
constexpr float kSheetHeight = kFramesPerRow * kFrame.height;
constexpr Size kSheet{kSheetWidth, kSheetHeight};
constexpr uint8_t kSheetAlpha = 180;
// A sprite slides this far and back in one round, and turns up to once.
constexpr float kSlide = 60;
constexpr double kHalfRound = 1;
constexpr float kMostTurn = 360;
constexpr double kAllowedRatio = 1.3;

/// Where one sprite starts, and how it looks.
struct Placement {
  Vec2 start;
  Vec2 slide;
  /// Degrees a round, either way.
  float turn = 0;
  int frame = 0;
  uint8_t opacity = 0;
};

std::vector<Placement> place(int count, Random& random) {
  std::vector<Placement> placements;
  for (int i = 0; i < count; ++i) {
    const auto angle = static_cast<float>(random.real(0, 2 * std::numbers::pi));
    const auto x = static_cast<float>(random.real(kSlide, kScreen.width - kSlide));
    const auto y = static_cast<float>(random.real(kSlide, kScreen.height - kSlide));
    placements.push_back({{x, y},
                          {kSlide * std::cos(angle), kSlide * std::sin(angle)},
                          static_cast<float>(random.real(-kMostTurn, kMostTurn)),
                          i % (kFramesPerRow * kFramesPerRow),
                          static_cast<uint8_t>(random.between(96, 255))});
  }
  return placements;
}

UvRect frameUv(int frame) {
  const float column = static_cast<float>(frame % kFramesPerRow);
  const float row = static_cast<float>(frame / kFramesPerRow);
  const float share = 1.f / kFramesPerRow;
  return {column * share, row * share, (column + 1) * share, (row + 1) * share};
}

std::shared_ptr<Texture> makeSheet(const std::filesystem::path& file) {
  Bitmap bitmap{{static_cast<int>(kSheet.width), static_cast<int>(kSheet.height)}};
  for (size_t i = 0; i < bitmap.size.area(); ++i) {
    bitmap.pixels.push_back(Color::rgb(static_cast<uint32_t>(i * 2654435761u), kSheetAlpha));
  }
  bitmap.savePng(file);
  return std::make_shared<Texture>(file);
}

double threadMilliseconds() {
  timespec thread{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
  return std::chrono::duration<double, std::milli>(std::chrono::seconds(thread.tv_sec) +
                                                   std::chrono::nanoseconds(thread.tv_nsec))
      .count();
}

double threadMillisecondsOf(const auto& work) {
  const double start = threadMilliseconds();
  work();
  glFinish();
  return threadMilliseconds() - start;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The least that moves the sprites: their motion worked out from the time, their corners written straight into the
/// layout that the engine's batch uses, and one draw call with the plainest shader that tints.
class HandWritten {
 public:
  HandWritten(std::vector<Placement> placements, GLuint texture)
      : placements_(std::move(placements)), texture_(texture) {
    attach(GL_VERTEX_SHADER,
           "attribute vec4 corner; attribute vec4 color; uniform vec2 viewScale; varying vec2 uv; varying vec4 tint;"
           "void main() { gl_Position = vec4(corner.xy * viewScale - 1.0, 0.0, 1.0); uv = corner.zw; tint = color; }");
    attach(GL_FRAGMENT_SHADER,
           "precision mediump float; uniform sampler2D picture; varying vec2 uv; varying vec4 tint;"
           "void main() { gl_FragColor = texture2D(picture, uv) * tint; }");
    glBindAttribLocation(program_, 0, "corner");
    glBindAttribLocation(program_, 1, "color");
    glLinkProgram(program_);
    viewScale_ = glGetUniformLocation(program_, "viewScale");

    // Four-byte indices, so that one call holds them all: every card that the game meets has them.
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < placements_.size(); ++quad) {
      for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    vertices_.resize(placements_.size() * 4);
  }

  void frame(double dt) {
    time_ += dt;
    const auto phase = static_cast<float>(std::fmod(time_, 2 * kHalfRound) / kHalfRound);
    const float out = phase < 1 ? phase : 2 - phase;
    const float clockwise = -phase / 2 * std::numbers::pi_v<float> / 180;
    const Vec2 half{kFrame.width / 2, kFrame.height / 2};

    Vertex* vertex = vertices_.data();
    for (const Placement& sprite : placements_) {
      const Vec2 centre = sprite.start + sprite.slide * out;
      const float cos = std::cos(clockwise * sprite.turn);
      const float sin = std::sin(clockwise * sprite.turn);
      const UvRect uv = frameUv(sprite.frame);
      const Color color =
          Color{255, 255, 255, sprite.opacity} * Color{sprite.opacity, sprite.opacity, sprite.opacity, uint8_t{255}};
      const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
      const Vec2 uvs[] = {{uv.left, uv.bottom}, {uv.right, uv.bottom}, {uv.right, uv.top}, {uv.left, uv.top}};
      for (int i = 0; i < 4; ++i) {
        const Vec2 at{centre.x + cos * corners[i].x - sin * corners[i].y,
                      centre.y + sin * corners[i].x + cos * corners[i].y};
        *vertex++ = {{at, uvs[i]}, color, 0, 0};
      }
    }

    glUseProgram(program_);
    glUniform2f(viewScale_, 2 / kScreen.width, 2 / kScreen.height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          std::bit_cast<const void*>(offsetof(Vertex, color)));
    glDisableVertexAttribArray(2);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(placements_.size() * 6), GL_UNSIGNED_INT, nullptr);
  }

 private:
  /// As the engine's batch lays out a corner.
  struct Vertex {
    Corner corner;
    Color color;
    uint8_t slot;
    uint8_t gray;
    uint16_t padding = 0;
  };

  void attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  std::vector<Placement> placements_;
  std::vector<Vertex> vertices_;
  double time_ = 0;
  GLuint program_ = glCreateProgram();
  GLint viewScale_ = -1;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint texture_;
};

void manyMovingSprites(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const TempDirectory directory;
  const VirtualClock clock;
  Runtime run(clock, {.writablePath = directory.path()});
  Engine engine({});
  const auto placements = place(count, run.random);
  const auto sheet = makeSheet(directory / "sheet.png");

  // As the resource cache hands them out: one picture for each frame of the sheet.
  std::vector<ImagePtr> pictures;
  for (int frame = 0; frame < kFramesPerRow * kFramesPerRow; ++frame) {
    pictures.push_back(std::make_shared<Image>(Image{sheet, kFrame, {{}, kFrame}, frameUv(frame)}));
  }
  auto scene = create<Scene>();
  for (const Placement& placement : placements) {
    Sprite* sprite = scene->add<Sprite>();
    sprite->setImage(pictures[placement.frame]);
    sprite->setPosition(placement.start);
    sprite->setOpacity(placement.opacity);
    sprite->runAction(act::forever(
        act::sequence(act::moveBy(kHalfRound, placement.slide), act::moveBy(kHalfRound, -placement.slide))));
    sprite->runAction(act::forever(act::rotateBy(2 * kHalfRound, placement.turn)));
  }
  engine.stage().replaceScene(std::move(scene));
  const auto graphFrame = [&] {
    engine.step(Engine::kFrameSeconds);
    engine.draw();
  };
  graphFrame();
  const int drawCalls = engine.draw().drawCalls();
  HandWritten handWritten(placements, sheet->handle());
  // The GL driver compiles its shaders during the first frames.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    threadMillisecondsOf([&] { handWritten.frame(Engine::kFrameSeconds); });
    threadMillisecondsOf(graphFrame);
  }

  // Turn by turn, and by the median, so that other load on the machine weighs on both alike.
  std::vector<double> graphMs;
  std::vector<double> updateMs;
  std::vector<double> handMs;
  for ([[maybe_unused]] const auto iteration : state) {
    const double update = threadMillisecondsOf([&] { engine.step(Engine::kFrameSeconds); });
    graphMs.push_back(update + threadMillisecondsOf([&] { engine.draw(); }));
    updateMs.push_back(update);
    handMs.push_back(threadMillisecondsOf([&] { handWritten.frame(Engine::kFrameSeconds); }));
  }
  const double ratio = median(graphMs) / median(handMs);
  state.counters = {{"graphMs", median(graphMs)},
                    {"updateMs", median(updateMs)},
                    {"handMs", median(handMs)},
                    {"ratio", ratio},
                    {"nsPerSprite", median(graphMs) * 1e6 / count},
                    {"drawCalls", static_cast<double>(drawCalls)}};
  state.SetLabel(ratio <= kAllowedRatio ? "within budget" : "OVER BUDGET");
}
BENCHMARK(manyMovingSprites)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
