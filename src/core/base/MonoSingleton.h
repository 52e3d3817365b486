#pragma once

#include <string>

#include "core/base/ComponentBase.h"
#include "core/base/Debugger.h"
#include "platform/scene/Scene.h"

namespace seafront::inline GameUtils {

/// Base of a service that is a scene component: the one in the scene, or else one made on a persistent object.
template <class T>
class MonoSingleton : public ComponentBase {
 public:
  static T& Instance() {
    Ref<T>& instance = Runtime::Get<Holder>().instance;
    if (!instance) instance = FindOrCreate();
    return *instance;
  }

 private:
  struct Holder {
    Ref<T> instance;
  };

  static T& FindOrCreate() {
    const std::vector<T*> found = Scene::FindAll<T>();
    if (found.size() > 1) Debugger::LogError("MonoSingleton is more than one,please check");
    if (!found.empty()) return *found.front();
    Node& object = Scene::FindOrCreate(TypeName(typeid(T)));
    object.SetPersistent();
    return object.Add<T>();
  }
};

}  // namespace seafront::inline GameUtils
