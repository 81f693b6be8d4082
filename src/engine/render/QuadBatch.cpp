/*
 * Gathers textured quads and sends them to GL in shared draw calls. add() gives each quad's
 * texture a slot, flushing first when the blend mode, the buffer or the texture limits keep the
 * quad from joining. flush() sorts the slots, finds or links the program for the texture count and
 * shading, uploads the vertices, draws and resets the batch. Hue, alpha threshold and view size
 * are read only at the flush, so waiting quads take the values that hold then. checkShaders()
 * tries the programs on a tiny target and throws when one paints next to nothing.
 */
#include "engine/render/QuadBatch.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "base/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace lumora {
namespace {

// Four corners each make 16384 vertices, within reach of the 16-bit indices.
constexpr size_t kMaxQuads = 4096;

// A card that cannot branch, and any software rasteriser, samples every texture of a call for every pixel. So a call
// takes on another texture only while its pixels, counted once for each texture, stay below this many screens.
constexpr float kMaxSampledScreens = 0.3f;

/// The share of the way to white.
constexpr float kBrightLift = 0.55f;

enum Attribute : GLuint { kCorner, kColor, kSlotAndGray };

std::string shaderSource(std::string_view file) {
  auto source = runtime().files.read(file);
  if (!source) throw ResourceError(file, "not found");
  return std::move(*source);
}

/// An expression that samples the one of `count` slots that the quad names.
std::string pickExpression(int first, int count) {
  if (count == 1) return fmt::format("SAMPLE({})", first);
  const int half = count / 2;
  // Halves the range at each step, so picking takes few comparisons. Three slots from 0 give
  // (mode.x < 0.5 ? SAMPLE(0) : (mode.x < 1.5 ? SAMPLE(1) : SAMPLE(2))). The limits lie midway
  // between whole slot numbers, so small errors in mode.x do no harm.
  return fmt::format("(mode.x < {}.5 ? {} : {})", first + half - 1, pickExpression(first, half),
                     pickExpression(first + half, count - half));
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: GL frees it once the program it is attached to is gone.
  glDeleteShader(shader);
}

GLuint linkProgram(int textures, int shading) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, shaderSource("shader/sprite.vsh"));
  attachShader(program, GL_FRAGMENT_SHADER,
               fmt::format("#define TEXTURES {}\n#define SHADING {}\n#define PICK {}\n{}", textures, shading,
                           pickExpression(0, textures), shaderSource("shader/sprite.fsh")));
  // Locations take effect only when bound before linking. Being the same in each program, they let
  // the vertex layout be described without asking the program.
  glBindAttribLocation(program, kCorner, "corner");
  glBindAttribLocation(program, kColor, "color");
  glBindAttribLocation(program, kSlotAndGray, "slotAndGray");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile also ends up here, since its program cannot link.
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("the sprite shader does not compile: {}", log.data()));
  }
  // glUniform1i acts on the program in use, and the program keeps the values. So sampler and
  // texture unit are matched once here, and flush() need not do it again.
  glUseProgram(program);
  for (int slot = 0; slot < textures; ++slot) {
    glUniform1i(glGetUniformLocation(program, fmt::format("pictures[{}]", slot).c_str()), slot);
  }
  return program;
}

/// With premultiplied colours, adding light is blending with no alpha.
Color vertexColor(const Paint& paint) {
  const uint8_t alpha = paint.color.a;
  // The blend adds the source to what is below times one minus the source's alpha, so alpha 0
  // leaves what is below whole. White at alpha 128 becomes 128 in all four channels, or 128, 128,
  // 128, 0 when additive.
  return paint.color * Color{alpha, alpha, alpha, paint.blend == Blend::kAdditive ? uint8_t{0} : uint8_t{255}};
}

void describeAttribute(Attribute attribute, int count, GLenum type, bool normalised, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, normalised, static_cast<GLsizei>(stride),
                        std::bit_cast<const void*>(offset));
}

/// Draws a white picture through the program, as a call draws it, once from each slot that such a call samples and,
/// where the program greys, once grey too, each into a pixel of its own. Answers whether every one came out more than
/// dark: a program that links but paints nothing, or next to nothing, would black out the frames that use it.
bool paintsSample(GLuint program, int textures, int shading, bool greys) {
  // A copy draws from the first slot alone.
  const int slots = shading == 0 ? 1 : textures;
  const int rows = greys ? 2 : 1;
  GLint framebuffer = 0;
  GLint viewport[4] = {};
  GLint arrayBuffer = 0;
  // What is read here is put back at the end; the program in use is left to the caller.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  const bool stencil = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;

  GLuint target = 0;
  GLuint into = 0;
  glGenTextures(1, &target);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target);
  // One column for each slot and one row each for plain and grey: three slots with grey make 3 by
  // 2 pixels.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, slots, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &into);
  glBindFramebuffer(GL_FRAMEBUFFER, into);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

  constexpr int kSide = 4;
  GLuint picture = 0;
  glGenTextures(1, &picture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  const std::vector<Color> white(kSide * kSide, kWhite);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  // The default filter expects mipmaps; without them the texture would be incomplete and sample as
  // black, failing a good program.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The same white picture goes into the other units, so whichever slot the shader picks should
  // come out white.
  for (int slot = 1; slot < textures; ++slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, picture);
  }
  glViewport(0, 0, slots, rows);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  glUseProgram(program);
  // The same rule as in flush(), 2 over the view's size, with a view of one unit for each pixel.
  glUniform2f(glGetUniformLocation(program, "viewScale"), 2.0f / static_cast<float>(slots),
              2.0f / static_cast<float>(rows));
  glUniform1f(glGetUniformLocation(program, "threshold"), -1);
  glUniform4f(glGetUniformLocation(program, "hue"), 0, 0, 0, 0);
  glUniform1f(glGetUniformLocation(program, "bright"), 0);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // With no buffer bound, the attribute pointers refer to the arrays themselves, which must
  // therefore live until glDrawArrays() has read them.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  const std::array<uint8_t, 16> colors = {255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255};
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors.data());
  bool isLit = true;
  for (int row = 0; row < rows && isLit; ++row) {
    for (int slot = 0; slot < slots && isLit; ++slot) {
      const auto x = static_cast<float>(slot);
      const auto y = static_cast<float>(row);
      // Four corners in fan order, each as x, y and then the texture coordinates; the quad covers
      // just the pixel at (slot, row).
      const std::array<float, 16> corners = {x, y, 0, 0, x + 1, y, 1, 0, x + 1, y + 1, 1, 1, x, y + 1, 0, 1};
      const auto slotByte = static_cast<uint8_t>(slot);
      const auto gray = static_cast<uint8_t>(row);
      const std::array<uint8_t, 8> slotAndGray = {slotByte, gray, slotByte, gray, slotByte, gray, slotByte, gray};
      glEnableVertexAttribArray(kCorner);
      glVertexAttribPointer(kCorner, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
      glEnableVertexAttribArray(kSlotAndGray);
      glVertexAttribPointer(kSlotAndGray, 2, GL_UNSIGNED_BYTE, GL_FALSE, 0, slotAndGray.data());
      glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
      Bitmap drawn{{1, 1}, std::vector<Color>(1)};
      glReadPixels(slot, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, drawn.pixels.data());
      isLit = !drawn.isDark();
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glDeleteFramebuffers(1, &into);
  glDeleteTextures(1, &target);
  glDeleteTextures(1, &picture);
  glActiveTexture(GL_TEXTURE0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  if (stencil) glEnable(GL_STENCIL_TEST);
  return isLit;
}

}  // namespace

void QuadBatch::checkShaders() {
  GLint inUse = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &inUse);
  // A source may branch on any count of textures, so each program that a draw may link is tried.
  for (int textures = 1; textures <= kMaxTextures; ++textures) {
    for (int shading = 0; shading < kShadingCount; ++shading) {
      const GLuint program = linkProgram(textures, shading);
      const bool isLit = paintsSample(program, textures, shading, shading >= kGray);
      // GL would put off deleting a program that is still in use, so the earlier one is brought
      // back first.
      glUseProgram(static_cast<GLuint>(inUse));
      glDeleteProgram(program);
      if (!isLit) {
        throw std::runtime_error(
            fmt::format("the sprite shader paints nothing, or next to nothing, with {} textures and shading {}",
                        textures, shading));
      }
    }
  }
}

QuadBatch::QuadBatch() {
  vertices_.reserve(kMaxQuads * 4);
  std::vector<uint16_t> indices;
  for (size_t quad = 0; quad < kMaxQuads; ++quad) {
    // Two triangles that share a diagonal: quad 1 gets 4, 5, 6 and 4, 6, 7. The pattern does not
    // change, so it is uploaded once.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
}

QuadBatch::~QuadBatch() {
  for (const auto& byShading : programs_) {
    // Handles of programs that were not linked are 0, which GL ignores.
    for (const Program& program : byShading) glDeleteProgram(program.handle);
  }
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::add(Texture& texture, const Quad& quad, const Paint& paint, Footprint footprint) {
  const bool intoAlpha = paint.blend == Blend::kIntoAlpha;
  // A call has one blend function, so quads that cut into alpha cannot share it with others.
  if (intoAlpha != intoAlpha_ || vertices_.size() == kMaxQuads * 4) flush();
  // May flush, which resets the coverage and shading, so it must come before this quad is counted
  // in either.
  const auto slot = static_cast<uint8_t>(slotFor(texture, footprint.coverage));
  intoAlpha_ = intoAlpha;
  coverage_ += footprint.coverage;
  const Color color = vertexColor(paint);
  const bool isCopy = color == kWhite && !footprint.shrunk && slot == 0;
  // The highest shading wins for the whole call: one tinted quad among copies moves them all to
  // kTint. This relies on the order of the enum's values.
  shading_ = std::max(shading_, paint.gray ? kGray : isCopy ? kCopy : kTint);
  for (const Corner& corner : quad) vertices_.push_back({corner, color, slot, paint.gray});
}

int QuadBatch::slotFor(Texture& texture, float coverage) {
  const unsigned handle = texture.handle();
  int slot = 0;
  while (slot < textureCount_ && textures_[slot] != handle) ++slot;
  const int needed = std::max(textureCount_, slot + 1);
  // The first texture is exempt, or a large background could not be drawn. With 0.08 screens
  // waiting and 0.04 to add, two textures cost 0.24 and share the call; three would cost 0.36 and
  // flush. The test also holds for a texture that already has a slot.
  if (needed > kMaxTextures || (needed > 1 && (coverage_ + coverage) * needed > kMaxSampledScreens)) {
    flush();
    slot = 0;
  }
  textures_[slot] = handle;
  kinds_[slot] = texture.samplingKind();
  textureCount_ = std::max(textureCount_, slot + 1);
  return slot;
}

// A software card compiles its shaders for the kinds of texture in each slot, some 20 ms a texture: the glyph atlas,
// taken on at whatever slot the first glyph came, made a fresh shader for dialog after dialog on a first run.
void QuadBatch::orderSlots() {
  // By insertion, which keeps the order of textures of one kind and, unlike std::stable_sort, allocates nothing.
  std::array<uint8_t, kMaxTextures> order{};
  // Fills order with the old slot for each new place: kinds ranked 2, 0, 2 give 1, 0, 2.
  for (int slot = 0; slot < textureCount_; ++slot) {
    int at = slot;
    for (; at > 0 && kinds_[order[at - 1]] > kinds_[slot]; --at) order[at] = order[at - 1];
    order[at] = static_cast<uint8_t>(slot);
  }
  std::array<uint8_t, kMaxTextures> slotOf{};
  bool moved = false;
  for (int slot = 0; slot < textureCount_; ++slot) {
    // The inverse of order, from old slot to new, which the vertices need because they carry old
    // slots.
    slotOf[order[slot]] = static_cast<uint8_t>(slot);
    moved |= order[slot] != slot;
  }
  if (!moved) return;
  // Copied first, since rearranging in place would overwrite entries that are still to be read.
  const auto textures = textures_;
  const auto kinds = kinds_;
  for (int slot = 0; slot < textureCount_; ++slot) {
    textures_[slot] = textures[order[slot]];
    kinds_[slot] = kinds[order[slot]];
  }
  for (Vertex& vertex : vertices_) vertex.slot = slotOf[vertex.slot];
}

const QuadBatch::Program& QuadBatch::program() {
  // Hue comes before the alpha test, and both before what the quads asked for. A negative
  // threshold means no alpha test.
  const Shading shading = hue_ ? kHue : alphaThreshold_ >= 0 ? kAlphaTest : shading_;
  Program& program = programs_[textureCount_ - 1][shading];
  // Linked at first use and then kept until the batch is destroyed.
  if (!program.handle) {
    const GLuint handle = linkProgram(textureCount_, shading);
    program = {handle, glGetUniformLocation(handle, "viewScale"), glGetUniformLocation(handle, "threshold"),
               glGetUniformLocation(handle, "hue"), glGetUniformLocation(handle, "bright")};
  }
  return program;
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  // Has to come before the upload and the binding, as it rewrites both the vertices' slots and the
  // texture list.
  orderSlots();
  const Program& shader = program();
  glUseProgram(shader.handle);
  glUniform2f(shader.viewScale, 2 / view_.width, 2 / view_.height);
  glUniform1f(shader.threshold, alphaThreshold_);
  if (hue_) {
    glUniform4f(shader.hue, hue_->red, hue_->green, hue_->blue, hue_->all);
    glUniform1f(shader.bright, hue_->bright ? kBrightLift : 0);
  }
  // Counting down leaves unit 0 active afterwards.
  for (int slot = textureCount_ - 1; slot >= 0; --slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, textures_[slot]);
  }
  glEnable(GL_BLEND);
  // Into alpha, the result is the source times the alpha below, and nothing of the old colour
  // stays. Otherwise it is the usual blend for premultiplied colours.
  intoAlpha_ ? glBlendFunc(GL_DST_ALPHA, GL_ZERO) : glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  describeAttribute(kCorner, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, corner));
  describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  describeAttribute(kSlotAndGray, 2, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, slot));
  // Each four vertices take six indices, so 8 vertices draw 12. With the index buffer bound, the
  // null pointer means its start.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);

  ++drawCalls_;
  // Keeps the reserved memory, so the next batch fills it without allocating.
  vertices_.clear();
  textureCount_ = 0;
  coverage_ = 0;
  shading_ = kCopy;
}

}  // namespace lumora
