// What the scene graph costs: a full-screen picture and 300 blended sprites, against the same quads in one
// hand-written draw call. `ratio` must stay at or below 1.10, and `allocations` at 0.
#include <chrono>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "support/Allocations.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

constexpr int kSprites = 300;
constexpr int kWarmUpFrames = 10;
constexpr Size kScreen = Stage::kDesignSize;
constexpr Size kSprite{100, 100};
// One sheet holds both pictures, the sprite to the right of the background.
constexpr Size kSheet{kScreen.width + kSprite.width, kScreen.height};
constexpr double kAllowedRatio = 1.10;

struct Placed {
  Rect rect;
  UvRect uv;
};

// The background comes first, so both sides draw it beneath the sprites. `split` is the share of
// the sheet's width that the background takes: it uses 0 to `split`, and the sprites use `split`
// to 1. A sprite's corner stays 100 short of the right and far edges, so each sprite lies wholly
// on the screen.
std::vector<Placed> makeQuads(Random& random) {
  const float split = kScreen.width / kSheet.width;
  std::vector<Placed> quads{{{{}, kScreen}, {0, 0, split, 1}}};
  for (int i = 0; i < kSprites; ++i) {
    const Vec2 corner{random.real(0, kScreen.width - kSprite.width), random.real(0, kScreen.height - kSprite.height)};
    quads.push_back({{corner, kSprite}, {split, 0, 1, kSprite.height / kSheet.height}});
  }
  return quads;
}

std::shared_ptr<Texture> makeSheet(const std::filesystem::path& file) {
  Bitmap bitmap{{static_cast<int>(kSheet.width), static_cast<int>(kSheet.height)}};
  for (size_t i = 0; i < bitmap.size.area(); ++i) {
    // The pixels run row by row, so the remainder is the column. Columns from the screen's width
    // onwards belong to the sprite and get alpha 160, which makes it blend; the background gets
    // 255.
    const bool inSprite = static_cast<float>(i % bitmap.size.width) >= kScreen.width;
    bitmap.pixels.push_back(Color::rgb(static_cast<uint32_t>(i * 2654435761u), inSprite ? 160 : 255));
  }
  bitmap.savePng(file);
  return std::make_shared<Texture>(file);
}

/// The least that draws the quads: a static buffer, the plainest shader, one call. It draws into whatever is bound.
class HandWritten {
 public:
  // Needs a current GL context, since even the member initialisers call GL. Six vertices a quad
  // make 1806 for the background and 300 sprites.
  HandWritten(const std::vector<Placed>& quads, GLuint texture)
      : texture_(texture), count_(static_cast<int>(quads.size()) * 6) {
    attach(GL_VERTEX_SHADER,
           "attribute vec4 v; varying vec2 uv; void main() { gl_Position = vec4(v.xy, 0.0, 1.0); uv = v.zw; }");
    attach(GL_FRAGMENT_SHADER,
           "precision highp float; uniform sampler2D s; varying vec2 uv; void main() { gl_FragColor = texture2D(s, "
           "uv); }");
    // A bound location takes effect at the next link, so this must come before glLinkProgram;
    // draw() relies on `v` being attribute 0.
    glBindAttribLocation(program_, 0, "v");
    glLinkProgram(program_);

    // Scales and shifts design coordinates into clip space once, here, so that draw() has no such
    // work: x = 0 becomes -1, half the width 0, and the full width 1.
    const Transform toClip{2 / kScreen.width, 0, 0, 2 / kScreen.height, -1, -1};
    std::vector<Corner> corners;
    for (const auto& [rect, uv] : quads) {
      // Two triangles that share the diagonal from (0,0) to (1,1). The same unit point picks the
      // corner of the rectangle and that of the picture, which keeps them matched.
      for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        corners.push_back({toClip.apply(rect.origin() + rect.size().at(at)), uv.at(at)});
      }
    }
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
  }

  // Sets neither blending nor the enabling of attribute 0, so both are as the context has them at
  // the call.
  void draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Stride 0 means tightly packed: four floats a vertex, the position in `v.xy` and the
    // picture's point in `v.zw`.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, count_);
  }

 private:
  void attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  GLuint program_ = glCreateProgram();
  GLuint buffer_ = 0;
  GLuint texture_;
  int count_;
};

// glFinish waits until the GL commands are carried out; without it the time would cover little
// more than handing them over.
double millisecondsOf(const auto& frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. It needs at least one value; of an even count
// it takes the upper middle one, so index 150 of 300.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void spritesAgainstOneDrawCall(benchmark::State& state) {
  const TempDirectory directory;
  const VirtualClock clock;
  Runtime run(clock, {.writablePath = directory.path()});
  Engine engine({});
  const auto quads = makeQuads(run.random);
  const auto sheet = makeSheet(directory / "sheet.png");

  auto scene = create<Scene>();
  for (const auto& [rect, uv] : quads) {
    Sprite* sprite = scene->add<Sprite>();
    sprite->setImage(std::make_shared<Image>(Image{sheet, rect.size(), {{}, rect.size()}, uv}));
    // Placed by the centre, so that the sprite covers the same rectangle as its quad in the
    // hand-written call.
    sprite->setPosition(rect.center());
  }
  engine.stage().replaceScene(std::move(scene));
  const auto graphFrame = [&] {
    engine.step(Engine::kFrameSeconds);
    engine.draw();
  };
  millisecondsOf(graphFrame);
  const HandWritten handWritten(quads, sheet->handle());
  // The GL driver compiles its shaders during the first frames.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    millisecondsOf([&] { handWritten.draw(); });
    millisecondsOf(graphFrame);
  }

  // Turn by turn, and by the median, so that other load on the machine weighs on both alike.
  std::vector<double> graphMs;
  std::vector<double> handMs;
  size_t allocations = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    // The count closes before either push_back, so the growth of the two result vectors is not
    // charged to the scene graph.
    const size_t before = gAllocations;
    const double ms = millisecondsOf(graphFrame);
    allocations += gAllocations - before;
    graphMs.push_back(ms);
    handMs.push_back(millisecondsOf([&] { handWritten.draw(); }));
  }
  const double ratio = median(graphMs) / median(handMs);
  state.counters = {{"graphMs", median(graphMs)},
                    {"handMs", median(handMs)},
                    {"ratio", ratio},
                    {"allocations", static_cast<double>(allocations)}};
  // The label only reports and fails nothing. A single allocation in all the 300 frames is enough
  // to be over budget, whatever the ratio.
  state.SetLabel(ratio <= kAllowedRatio && allocations == 0 ? "within budget" : "OVER BUDGET");
}
BENCHMARK(spritesAgainstOneDrawCall)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
