/*
 * Walks the scene tree, gathers the widgets in view on sheets, and draws the sheets one after
 * another into a single list. Visit hands transform, alpha and current sheet down by value, so
 * nothing leaks from one branch to its siblings. A panel opens a new sheet, and a widget lands on
 * that of the nearest panel above it unless it has a sorting order of its own. Drawing waits until
 * everything is collected, since the order of the sheets is known only then.
 */
#include "platform/widgets/ScenePainter.h"

#include "platform/base/Screen.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace seafront {
namespace {

constexpr Color kBackdrop{0.15F, 0.25F, 0.37F};
constexpr float kFaintestAlpha = 0.5F / 255;

}  // namespace

const DrawList& ScenePainter::Paint(PixelSize size) {
  const auto& glyphs = Runtime::Get<GlyphAtlas>();
  // When the glyph page fills up and starts afresh, the texts drawn so far point at what is gone: draw once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = glyphs.Generation();
    picture.Begin(size, static_cast<float>(size.height) / Screen::Size().y, kBackdrop);
    Collect();
    for (Sheet* sheet : used) Draw(*sheet);
    if (generation == glyphs.Generation()) break;
  }
  return picture;
}

void ScenePainter::Collect() {
  cameras = Camera::All();
  used.clear();
  Visit(Scene::Current().Top(), {});
  // Each sheet's order ends in the count of sheets at its creation, so no two compare equal and an
  // unstable sort is enough.
  std::ranges::sort(used, {}, &Sheet::order);
}

void ScenePainter::Visit(const Node& node, Inherited state) {
  using Role = Component::DrawRole;
  state.alpha *= node.Alpha();
  if (state.alpha < kFaintestAlpha) return;
  state.toPixels = state.toPixels * node.LocalTransform();

  for (const auto& component : node.Components()) {
    const Role role = component->RoleInDrawing();
    // Panels are entered in a pass of their own, so that widgets on the same object land on the
    // new sheet even if they come before the panel.
    if (role == Role::Panel && !Enter(static_cast<const Panel&>(*component), state)) return;
    if (role == Role::SortGroup && component->Enabled()) {
      state.grouped = true;
      state.groupY = state.toPixels.origin.y;
    }
  }
  for (const auto& component : node.Components()) {
    if (component->RoleInDrawing() == Role::Widget && component->Enabled() && state.sheet != nullptr) {
      Place(static_cast<Widget&>(*component), state);
    }
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf()) Visit(*child, state);
  }
}

/// False when nothing of the panel can be seen.
bool ScenePainter::Enter(const Panel& panel, Inherited& state) {
  const int cameraLayer = panel.Object().CameraLayer();
  const auto camera =
      std::ranges::find(cameras, cameraLayer, [](const Camera* c) { return c->Object().CameraLayer(); });
  if (!panel.Enabled() || camera == cameras.end()) return false;

  // Size is half the height that the camera sees: with 5, a screen 720 pixels high gets 72 pixels
  // to the unit.
  const float zoom = picture.Screen().Size().y / (2 * (*camera)->Size());
  Sheet& sheet = NewSheet();
  sheet.order = {static_cast<size_t>(camera - cameras.begin()), panel.Layer(), panel.SortingOrder(), panel.Depth(),
                 used.size()};
  sheet.worldToPixels = {{zoom, 0}, {0, zoom}, picture.Screen().Centre() - (*camera)->Object().WorldPosition() * zoom};
  // A nested panel starts from the clip of the one around it and can only narrow it.
  sheet.clip = state.sheet != nullptr ? state.sheet->clip : picture.Screen();
  sheet.sortsByY = panel.SortsByY();
  // The alpha carries on across panels, but the transform restarts from the world, and a sort
  // group above the panel ends here.
  state = {.toPixels = sheet.worldToPixels * panel.Object().WorldTransform(), .alpha = state.alpha, .sheet = &sheet};
  if (const auto clip = panel.Clip()) sheet.clip = sheet.clip.Intersection(state.toPixels.Bounds(*clip));
  return true;
}

void ScenePainter::Place(Widget& widget, const Inherited& state) {
  const auto extent = widget.Extent();
  if (!extent) return;
  const Rect bounds = state.toPixels.Bounds(*extent);
  if (!bounds.Overlaps(picture.Screen())) return;

  Sheet* sheet = state.sheet;
  if (const auto sortingOrder = widget.SortingOrder()) {
    sheet = &NewSheet();
    sheet->order = {state.sheet->order.camera, state.sheet->order.layer, *sortingOrder,
                    widget.GetMaterial().RenderQueue(), used.size()};
    sheet->worldToPixels = state.sheet->worldToPixels;
    sheet->clip = picture.Screen();
    sheet->sortsByY = false;
  }
  if (!bounds.Overlaps(sheet->clip)) return;
  const float y = state.grouped ? state.groupY : state.toPixels.origin.y;
  // The y is negated so that what is lower comes later: y 100 gives -100, which is greater than
  // the -300 of y 300.
  sheet->items.push_back({{widget.Layer(), sheet->sortsByY ? -y : 0, widget.Depth(), sheet->items.size()},
                          &widget,
                          state.toPixels,
                          state.alpha});
}

ScenePainter::Sheet& ScenePainter::NewSheet() {
  // A deque keeps its elements in place as it grows at the end, so sheets can be held by pointer.
  Sheet& sheet = used.size() < sheets.size() ? sheets[used.size()] : sheets.emplace_back();
  sheet.items.clear();
  return *used.emplace_back(&sheet);
}

void ScenePainter::Draw(Sheet& sheet) {
  if (!std::ranges::is_sorted(sheet.items, {}, &Item::order)) std::ranges::sort(sheet.items, {}, &Item::order);
  picture.SetClip(sheet.clip);
  for (const Item& item : sheet.items) {
    Widget& widget = *item.widget;
    widget.Object().Guard([&] {
      // These run just before the widget draws, so they can still set up its material.
      for (const auto& step : widget.renderSteps) step(widget.GetMaterial());
      widget.Draw({picture, item.toPixels, sheet.worldToPixels, item.alpha});
    });
  }
}

}  // namespace seafront
