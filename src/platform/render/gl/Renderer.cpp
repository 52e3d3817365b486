/*
 * Draws a `DrawList` in one pass: all vertices and indices are uploaded together, then each batch
 * gets its clip, program and texture and one draw call. Both public drawing methods prepare a
 * target and end in `Draw`. The constructor leaves its vertex array and two buffers bound, and
 * `Upload` and `Draw` rely on those bindings. Programs are linked and textures filled when a batch
 * first needs them.
 */
#include "platform/render/gl/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "platform/base/Error.h"

namespace seafront {
namespace {

// The locations must match the attribute pointers set in the constructor. With `toClip` at 2 /
// size, x = 400 on a screen 800 wide lands at 400 * 2 / 800 - 1 = 0, the middle. `band` is the
// sweep's linear function of position, and 0 marks the centre of the bright stripe.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec2 toClip;
uniform vec3 sweep;
out vec2 uv;
out vec4 tint;
out float band;
void main() {
  uv = vertexUv;
  tint = vertexTint;
  band = dot(sweep, vec3(position, 1.0));
  gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
})";

// High precision, because a software driver emulates anything less at a cost. The bias leans to the sharper mip level.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 tint;
in float band;
out vec4 color;
vec4 Texel() { return texture(page, uv, -0.3) * tint; }
)";

/// In the order of `Paint::Program`, from `Solid`.
constexpr std::array kFragmentBodies = {
    "color = tint;",
    "color = Texel();",
    "vec4 c = Texel(); color = vec4(vec3(mix(dot(c.rgb, vec3(0.299, 0.587, 0.114)), 0.7 * c.a, 0.2)), c.a);",
    "vec4 c = Texel(); color = vec4(mix(c.rgb, c.aaa, 0.7 * smoothstep(0.0, 0.7, 1.0 - abs(band))), c.a);",
};

GLuint LinkProgram(const char* fragmentBody) {
  const std::string fragmentShader = fmt::format("{}void main() {{ {} }}", kFragmentPrelude, fragmentBody);
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader.c_str())}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when its program does.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  // A shader that failed to compile makes the link fail as well, so this check covers both steps.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Raise("the graphics driver refuses a shader: {}", log.data());
  }
  return program;
}

// While a buffer is bound, OpenGL reads the pointer arguments as byte offsets into it.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// `area` counts from the picture's bottom left corner, and `left` and `bottom` place that corner
// in the target. An area at (10, 20) in a picture placed at (40, 0) starts at (50, 20). Fractions
// are cut off.
void Scissor(const Rect& area, int left, int bottom) {
  glScissor(left + static_cast<int>(area.min.x), bottom + static_cast<int>(area.min.y), static_cast<int>(area.Size().x),
            static_cast<int>(area.Size().y));
}

/// A colour buffer that is drawn to for as long as it lives.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(PixelSize size) {
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &frame);
    // Stays bound, so drawing, the completeness check and the reading of pixels all go to this
    // buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
  }
  ~OffscreenTarget() {
    // Deleting the bound framebuffer makes the default one, the window's, current again.
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &colors);
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

 private:
  GLuint colors = 0;
  GLuint frame = 0;
};

/// Pages and the driver's copies of them are large and come and go. Left to itself, malloc raises the size from which a
/// block gets pages of its own to the largest that was freed, and then keeps the freed pages of the blocks below it:
/// tens of megabytes that nothing uses, and more after each page decoded on the other thread.
void ReturnLargeBlocksToTheSystem() {
  // Far below a page; above it, each frame's smaller buffers would cost a mapping and its faults.
  constexpr int kOwnPagesFrom = 1 << 20;
  // Setting either threshold also stops glibc from adjusting it. The static makes this happen
  // once, however many renderers are made, and a refusal is let pass because it costs only memory.
  static const bool done =
      mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kOwnPagesFrom) == 1;
  std::ignore = done;
}

}  // namespace

Renderer::Renderer() {
  ReturnLargeBlocksToTheSystem();
  GLuint layout = 0;
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  // Each attribute pointer records the array buffer bound at that moment, so the buffers are bound
  // first. Their names need not be kept, since they stay bound.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
  // Normalised, so bytes from 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Source colours already carry their alpha, so only the background is scaled. Half-transparent
  // white over white gives 0.5 + 1 * 0.5 = 1.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Rows of one-channel bitmaps are packed without gaps. At the default alignment of 4, a row 5
  // pixels wide would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Renderer::DrawToWindow(const DrawList& picture, PixelSize window) {
  const int left = (window.width - picture.Size().width) / 2;
  const int bottom = (window.height - picture.Size().height) / 2;
  // A clear ignores the viewport but obeys the scissor. The first one therefore blackens the whole
  // window, and the scissor then confines the background clear in `Draw` to the picture. A picture
  // 1600 wide in a window of 1920 starts at 160.
  if (window != picture.Size()) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    Scissor(picture.Screen(), left, bottom);
  }
  Draw(picture, left, bottom);
}

Bitmap Renderer::DrawToBitmap(const DrawList& picture) {
  const auto [width, height] = picture.Size();
  // Must live until the pixels have been read.
  const OffscreenTarget target(picture.Size());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Raise("the graphics driver cannot draw a picture of {} x {}", width, height);
  }
  Draw(picture, 0, 0);
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  // OpenGL delivers the bottom row first, so rows are swapped end for end. Of five rows, 0 and 4
  // then 1 and 3 change places, and the middle one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, height - 1 - y));
  return bitmap;
}

void Renderer::Draw(const DrawList& picture, int left, int bottom) {
  glViewport(left, bottom, picture.Size().width, picture.Size().height);
  const Color background = picture.Background();
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Upload(picture);

  glEnable(GL_SCISSOR_TEST);
  // Counts indices, not bytes, and advances in the batch order in which `Upload` joined them.
  size_t first = 0;
  for (const DrawList::Batch& batch : picture.Batches()) {
    Scissor(batch.clip, left, bottom);
    Use(batch.paint, picture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    first += batch.indices.size();
  }
  glDisable(GL_SCISSOR_TEST);
  // Comes after the last batch, because it may delete a texture and closes the count that marks
  // which were drawn.
  textures.EndPicture();
}

void Renderer::Upload(const DrawList& picture) {
  indices.clear();
  for (const DrawList::Batch& batch : picture.Batches()) {
    // Copied unchanged: the indices of each batch already refer to the picture's common vertex
    // array.
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
  const auto vertices = picture.Vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STREAM_DRAW);
}

void Renderer::Use(const Paint& paint, const DrawList& picture) {
  // `Solid` and whatever precedes it in the enum share slot 0. The slot picks both the program and
  // its fragment body, so the two arrays must stay equally long.
  const size_t slot = std::max(static_cast<int>(paint.program) - static_cast<int>(Paint::Program::Solid), 0);
  Program& program = programs[slot];
  // OpenGL never gives a program the name 0, so it can stand for one not yet linked.
  if (program.id == 0) {
    program.id = LinkProgram(kFragmentBodies[slot]);
    program.toClip = glGetUniformLocation(program.id, "toClip");
    program.sweep = glGetUniformLocation(program.id, "sweep");
  }
  glUseProgram(program.id);
  const Vec2 toClip = 2.0F / picture.Screen().Size();
  glUniform2f(program.toClip, toClip.x, toClip.y);
  // A driver may drop `sweep` from a program that does not read `band`. Its location is then -1,
  // and OpenGL ignores the call.
  glUniform3f(program.sweep, paint.sweep.x, paint.sweep.y, paint.sweep.z);
  (paint.program == Paint::Program::Opaque ? glDisable : glEnable)(GL_BLEND);
  if (paint.surface != nullptr) textures.Bind(*paint.surface, picture.PixelsPerUnit());
}

}  // namespace seafront
