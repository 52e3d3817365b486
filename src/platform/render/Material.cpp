/*
 * Loads materials from JSON resources and looks up their shaders and parameters. The first Load of
 * a path parses the file and keeps the result; every Load then returns a fresh copy, so changing
 * one material leaves the others and the kept one alone.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace seafront {
namespace {

/// In the order of `Material::Shader`.
constexpr std::array<std::string_view, 5> kShaderNames = {"Plain", "UI/Sprite/Gray", "Custom/FlowLight", "Additive",
                                                          "Custom/ScrollClipAdditive"};

struct LoadedMaterials {
  std::map<std::string, Material, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view path) {
  auto& loaded = Runtime::Get<LoadedMaterials>().byPath;
  auto found = loaded.find(path);
  if (found == loaded.end()) {
    const std::string fileName = std::string(path) + ".json";
    const auto file = Runtime::GetHost().resources->Read(fileName);
    // A missing file is not remembered, so the next call for it looks again.
    if (!file) return nullptr;
    try {
      // When Parse raises, nothing is stored, and a later Load tries the file afresh.
      found = loaded.emplace(path, Parse(*file)).first;
    } catch (const std::exception& error) {
      Raise("{}: {}", fileName, error.what());
    }
  }
  return std::make_shared<Material>(found->second);
}

Material Material::Parse(std::string_view file) {
  const auto json = nlohmann::json::parse(file);
  Material material;
  // Read ahead of the loop so that a missing shader raises; the loop then passes over that key.
  material.SetShader(json.at("shader").get<std::string>());
  for (const auto& [key, value] : json.items()) {
    if (key == "queue") {
      // Without this check the JSON library would quietly cut 3000.5 down to 3000.
      if (!value.is_number_integer()) Raise("the queue is no whole number");
      material.renderQueue = value;
    } else if (key == "sprite") {
      // Copies of the material share this pointer and do not own the sprite.
      material.picture = SpriteLibrary::Find(value.get<std::string>());
      if (material.picture == nullptr) Raise("unknown sprite {}", value.dump());
    } else if (key == "floats") {
      for (const auto& [name, number] : value.items()) material.SetFloat(name, number);
    } else if (key == "vectors") {
      for (const auto& [name, numbers] : value.items()) {
        // Fewer than four numbers raise.
        const auto [x, y, z, w] = numbers.get<std::array<float, 4>>();
        material.SetVector(name, {x, y, z, w});
      }
    } else if (key != "shader") {
      Raise("unknown entry \"{}\"", key);
    }
  }
  return material;
}

std::string_view Material::ShaderName() const { return kShaderNames.at(static_cast<size_t>(shader)); }

void Material::SetShader(std::string_view name) {
  const auto* found = std::ranges::find(kShaderNames, name);
  if (found == kShaderNames.end()) Raise("unknown shader \"{}\"", name);
  // The position in the table is the enum value: "Additive" stands at index 3, which is
  // Shader::Additive. An unknown name raises before the shader changes.
  shader = static_cast<Shader>(found - kShaderNames.begin());
}

glm::vec4 Material::GetVector(std::string_view name) const {
  // Looking up an unset name does not add it to the map.
  const auto found = parameters.find(name);
  return found == parameters.end() ? glm::vec4() : found->second;
}

bool ParseField(std::string_view text, std::shared_ptr<Material>& value) {
  // The text "Cash_1" leads to the file "Material/Cash_1.json". If that is missing, `value`
  // becomes null and the result is false; a broken file raises instead.
  value = Material::Load("Material/" + std::string(text));
  return value != nullptr;
}

}  // namespace seafront
