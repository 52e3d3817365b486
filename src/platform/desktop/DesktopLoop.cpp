/*
 * Runs the game on the desktop: each pass sleeps until a frame is due, handles the waiting events,
 * runs the due engine frames and presents the window once. Mouse and touch events become numbered
 * fingers for `Input`. The loop ends through a quit event or a signal, and both ways lead to
 * `engine.Quit`.
 */
#include "platform/desktop/DesktopLoop.h"

#include <csignal>
#include <memory>
#include <thread>

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FramePacer.h"
#include "platform/input/Input.h"

namespace seafront {
namespace {

/// No finger on a touch screen has this number.
constexpr int kMouseFinger = -1;

// A signal handler may do little more than set a flag of this type, so the loop looks at it on
// each pass.
volatile std::sig_atomic_t quitSignalled = 0;

void HandleKey(const SDL_Keysym& key) {
  Input& input = Input::Current();
  // Only editing keys are handled here; the characters themselves arrive as `SDL_TEXTINPUT`.
  if (key.sym == SDLK_BACKSPACE) input.Key(EditKey::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.Key(EditKey::Enter);
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
    // SDL allocates the text, and it has to be given back with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.Type(pasted.get());
  }
}

/// While it is on, an input method or an on-screen keyboard may show itself.
void SetTextInput(bool wanted) {
  // This is asked on every pass, so SDL is called only when the state has to change.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void DesktopLoop::CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int /*signal*/) { quitSignalled = 1; });
}

void DesktopLoop::Run() {
  // Otherwise SDL would report a touch a second time, as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  FramePacer pacer(std::chrono::steady_clock::now());
  while (!closed && quitSignalled == 0) {
    std::this_thread::sleep_until(pacer.NextFrame());
    // Events come before the frames, so those frames already see the newest input.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // There may be no frame due, or several after a delay.
    for (int due = pacer.TakeDueFrames(std::chrono::steady_clock::now()); due > 0; --due) engine.Frame();
    SetTextInput(Input::Current().WantsText());
    window.Present();
  }
  engine.Quit();
}

void DesktopLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    // The current pass is still completed before the loop ends.
    case SDL_QUIT: closed = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::Current().Type(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      break;
    default: break;
  }
}

void DesktopLoop::HandleMouse(const SDL_Event& event) const {
  Input& input = Input::Current();
  if (event.type == SDL_MOUSEMOTION) {
    // Movement is passed on whether or not a button is down.
    input.FingerMove(kMouseFinger, window.PointerToScreen(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    input.Wheel(window.PointerToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 point = window.PointerToScreen(event.button.x, event.button.y);
    // Down, move and up must carry the same number to count as one finger.
    event.type == SDL_MOUSEBUTTONDOWN ? input.FingerDown(kMouseFinger, point) : input.FingerUp(kMouseFinger, point);
  }
}

void DesktopLoop::HandleFinger(const SDL_Event& event) const {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad acts as the mouse.
  // SDL's number has 64 bits. The mask keeps the low 31, so the result is not negative and cannot
  // equal `kMouseFinger`.
  const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
  // SDL gives touches as fractions of the window, unlike the mouse, hence the other conversion.
  const Vec2 point = window.ToScreen({touch.x, touch.y});
  Input& input = Input::Current();
  if (event.type == SDL_FINGERDOWN) input.FingerDown(finger, point);
  if (event.type == SDL_FINGERMOTION) input.FingerMove(finger, point);
  if (event.type == SDL_FINGERUP) input.FingerUp(finger, point);
}

void DesktopLoop::SetFocus(bool value) {
  // After the exchange `focused` holds the new value; a repeated report ends here.
  if (std::exchange(focused, value) == value) return;
  // The release of a finger may not arrive once the focus is gone, so touches are cancelled before
  // the engine hears of it.
  if (!focused) Input::Current().CancelTouches();
  engine.SetFocus(focused);
}

}  // namespace seafront
