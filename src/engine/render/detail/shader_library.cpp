/*
 * Builds GL programs on demand, one for each pair of kind and features, and keeps them for reuse.
 * Use finds or builds the program and makes it current; Build joins a preamble of macros to the
 * shared and the specific sources, links them, looks up the uniforms and sets what stays fixed for
 * the program's life. Use remembers the current program to skip needless switches, which holds
 * only as long as programs are switched through it.
 */
#include "engine/render/detail/shader_library.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

// In the order of ProgramKind.
constexpr std::array kFiles = {"lit", "unlit", "glossy", "shade", "depth", "water", "sky", "flat", "smooth"};
// By bit of Features.
constexpr std::array kMacros = {"SKINNED", "TEXTURED", "BLENDED", "SHADOWS", "LAMPS", "SUBMERGED",
                                "MOTTLED", "RIPPLES",  "GLITTER", "FOAM",    "STARS", "GROUND"};
constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"uTexture", kPictureUnit}, {"uNoise", kNoiseUnit}, {"uShadowMap", kShadowUnit}, {"uSceneDepth", kSceneDepthUnit}};

std::string Preamble(Features features) {
  // The version has to be the first line of a shader, so this text goes ahead of every source. The
  // limits come from the C++ constants, which keeps array sizes in the shaders in step with them.
  std::string text =
      fmt::format("#version 300 es\nprecision highp float;\n#define MAX_BONES {}\n#define MAX_LAMPS {}\n",
                  SkinnedMeshRenderer::kMaxBones, kMaxLamps);
  for (size_t bit = 0; bit < kMacros.size(); ++bit) {
    // The place in kMacros is the bit number: features of 0x5 define SKINNED and BLENDED.
    if (features >> bit & 1) text += fmt::format("#define {}\n", kMacros[bit]);
  }
  return text;
}

// Returns the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; GL keeps it while it is attached to the program.
  glDeleteShader(shader);
  return log;
}

}  // namespace

const Program& ShaderLibrary::Use(ProgramKind kind, Features features) {
  // Entries of a std::map stay where they are as others are added, so _current and the references
  // handed out remain valid.
  const auto [entry, isNew] = _programs.try_emplace({kind, features});
  Program& program = entry->second;
  if (isNew) Build(program, kind, features);
  if (std::exchange(_current, &program) != &program) glUseProgram(program.name);
  return program;
}

void ShaderLibrary::Build(Program& program, ProgramKind kind, Features features) {
  // The machine's clock: a driven clock would stand still while the driver works.
  const auto start = std::chrono::steady_clock::now();
  const std::string file = kFiles[static_cast<size_t>(kind)];
  const std::string head = Preamble(features) + Source("common.glsl");
  // Relies on the order of ProgramKind: Lit to Water get mesh.glsl, while Sky, Flat and Smooth do
  // without.
  const bool drawsMeshes = kind < ProgramKind::Sky;
  std::string complaints = AttachShader(program.name, GL_VERTEX_SHADER,
                                        head + (drawsMeshes ? Source("mesh.glsl") : "") + Source(file + ".vert"));
  complaints += AttachShader(program.name, GL_FRAGMENT_SHADER, head + Source("lighting.glsl") + Source(file + ".frag"));
  glLinkProgram(program.name);
  GLint linked = GL_FALSE;
  glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
  // A stage that failed to compile also makes the link fail, so this one check covers both stages.
  // The compile logs go into the message because the link log alone may not name the cause.
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(program.name, sizeof log, nullptr, log);
    throw GraphicsError(fmt::format("The graphics driver refused the shader \"{}\": {}{}", file, complaints, log));
  }

  const auto locate = [&](const char* uniform) { return glGetUniformLocation(program.name, uniform); };
  program.model = locate("uModel");
  program.normalMatrix = locate("uNormalMatrix");
  program.bones = locate("uBones");
  program.color = locate("uColor");
  program.uvTransform = locate("uUvTransform");
  program.emission = locate("uEmission");
  program.sheen = locate("uSheen");
  program.parameters = locate("uParameters");
  program.lampCount = locate("uLampCount");
  program.lamps = locate("uLamps");

  // glUniform1i acts on the current program. The units are stored in the program, so setting them
  // once is enough; samplers that a variant lacks have location -1 and are ignored.
  glUseProgram(program.name);
  for (const auto& [sampler, unit] : kSamplers) glUniform1i(locate(sampler), unit);
  // GLSL ES 3.00 cannot state a block's binding in the shader, so it is set here. A program that
  // does not use the block has no index for it.
  const GLuint block = glGetUniformBlockIndex(program.name, "View");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program.name, block, kViewBinding);
  Log::Info("Built the shader \"{}\" with features {:#x} in {:.1f} ms", file, features,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

const std::string& ShaderLibrary::Source(const std::string& file) {
  auto found = _sources.find(file);
  // Each file is read once, however many variants use it, and the returned reference survives
  // later insertions into the map.
  if (found == _sources.end()) found = _sources.emplace(file, BuiltIn::Read("shaders/" + file)).first;
  return found->second;
}

}  // namespace Velmora
