#pragma once

#include <vector>

#include "core/messages/MessageSubscription.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Base of the game's scene pieces: the engine's life cycle as hooks, and a place on the message bus from the piece's
/// first frame until it is destroyed, whether its object is active or not.
class ComponentBase : public Component {
 protected:
  /// Before the first frame, and before the piece hears any message.
  virtual void OnComponentInit() {}
  virtual void OnComponentDestroy() {}
  // As in the engine, the empty per-frame hooks sign off from their phase, so an override must not call them.
  virtual void OnComponentUpdate() { Component::Update(); }
  virtual void OnComponentFixedUpdate() { Component::FixedUpdate(); }
  /// Creation: the object is active for the first time.
  virtual void OnComponentAwake() {}
  /// The names to listen to. Asked once, after `OnComponentInit`.
  virtual std::vector<MessageName> AddMessage() { return {}; }
  virtual void HandleMessage(const MessageBody& /*body*/) {}

 private:
  void Awake() final { OnComponentAwake(); }
  void Start() final;
  void Update() final;
  void FixedUpdate() final;
  void OnDestroy() final;

  MessageSubscription subscription;
  bool isInitDone = false;
};

}  // namespace seafront
