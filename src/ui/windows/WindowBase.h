#pragma once

#include <vector>

#include "core/messages/MessageSubscription.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/UIWindowBase.h"

namespace seafront {

/// What every window's template says about it. It is a component of its own, so that a window's `Bind` lists the
/// window's own fields and nothing else.
class WindowSettings final : public Component {
 public:
  WindowID windowID = WindowID::Invaild;
  bool openWindowAnima = false;
  bool closeWindowAnima = false;
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowColliderMode colliderMode = UIWindowColliderMode::None;

 private:
  void Bind(Fields& fields) override;
};

/// The base of every window of the game. Opening one runs `OnCreatWindow`, `AddMessage` and `OnShowWindow`, then
/// `OnStartWindow` before its first frame and `OnWindowUpdate` in every frame; closing it ends in `OnDestroyWindow`.
class WindowBase : public UIWindowBase {
 protected:
  virtual void OnCreatWindow() {}
  virtual void OnStartWindow() {}
  virtual void OnShowWindow(const WindowContext& /*context*/) {}
  /// In place of `OnShowWindow` when a hidden window is shown again.
  virtual void OnWindowHideShow(const WindowContext& /*context*/) {}
  virtual void OnWindowUpdate() {}
  /// Plays the page-close sound.
  virtual void OnDestroyWindow();
  /// The names to listen to. Asked once, after `OnCreatWindow`.
  virtual std::vector<MessageName> AddMessage() { return {}; }
  virtual void HandleMessage(const MessageBody& /*body*/) {}
  virtual void ShowOpenWindowAnima();
  virtual void ShowCloseWindowAnima(bool destroy, Action finish);

  /// A listener that closes this window.
  Action Closer() const;

  GameUIUtils::ObjectsByName allObjects;

 private:
  void SetWindowId() final;
  void InitWindowOnAwake() final;
  void InitWindowCoreData() final;
  void RealShowWindow(const WindowContext& context) final;
  void BeforeHideWindow(const Action& finish) final { ShowCloseWindowAnima(false, finish); }
  void BeforeDestroyWindow(const Action& finish) final;
  void Start() final { OnStartWindow(); }
  void Update() final;
  void Listen();

  const WindowSettings& Settings() const { return Object().Get<WindowSettings>(); }

  bool isInitDone = false;
  bool isClosing = false;
  std::vector<MessageName> notifyList;
  MessageSubscription subscription;
};

}  // namespace seafront
