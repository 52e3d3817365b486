#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace seafront {

struct SpriteFrame;

/// A shader with its parameters. As a resource it is JSON, all but the shader optional:
/// {"shader": "Additive", "queue": 3000, "sprite": "name", "floats": {"_A": 1}, "vectors": {"_B": [0, 0, 1, 1]}}
class Material {
 public:
  enum class Shader {
    Plain,            ///< "Plain"
    Gray,             ///< "UI/Sprite/Gray"
    LightSweep,       ///< "Custom/FlowLight": while "_IsOpenFlowLight" is set, a band of light at "_FlowLightOffset"
                      ///< widths from the widget's left edge.
    Additive,         ///< "Additive"
    ClippedAdditive,  ///< "Custom/ScrollClipAdditive": only inside "_Area" (left, bottom, right, top in the world).
  };

  /// A copy of its own of the material at a resource path ("Material/Cash_1"). Null when there is no such file;
  /// raises, naming the file, when it is broken.
  static std::shared_ptr<Material> Load(std::string_view path);

  Shader GetShader() const { return shader; }
  std::string_view ShaderName() const;
  /// Raises for an unknown name.
  void SetShader(std::string_view name);

  /// A parameter that was never set is zero.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  glm::vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, glm::vec4 value) { parameters[std::string(name)] = value; }

  /// Orders particle systems that have the same sorting order.
  int RenderQueue() const { return renderQueue; }
  void SetRenderQueue(int value) { renderQueue = value; }
  /// The picture that particles of this material show in place of their own, or null.
  const SpriteFrame* Picture() const { return picture; }

 private:
  static Material Parse(std::string_view file);

  Shader shader = Shader::Plain;
  std::map<std::string, glm::vec4, std::less<>> parameters;
  int renderQueue = 3000;
  const SpriteFrame* picture = nullptr;
};

/// A field that names a material in the folder "Material".
bool ParseField(std::string_view text, std::shared_ptr<Material>& value);

}  // namespace seafront
