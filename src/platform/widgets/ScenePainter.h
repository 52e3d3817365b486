#pragma once

#include <deque>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/widgets/DrawOrder.h"

namespace seafront {

class Camera;
class Node;
class Panel;
class Widget;

/// Turns the scene into a picture: finds the widgets in view, puts them in order and has them draw.
/// Keep one from picture to picture, and it allocates nothing.
class ScenePainter {
 public:
  /// The picture is valid until the next call. `size` should have the screen's shape.
  const DrawList& Paint(PixelSize size);

 private:
  struct Item {
    WidgetOrder order;
    Widget* widget = nullptr;
    Affine toPixels;
    float alpha = 1;
  };
  /// What is drawn as one: the widgets of a panel, or a particle system with a sorting order.
  struct Sheet {
    PanelOrder order;
    Affine worldToPixels;
    Rect clip;
    bool sortsByY = false;
    std::vector<Item> items;
  };
  /// What an object takes over from those above it.
  struct Inherited {
    Affine toPixels;
    float alpha = 1;
    Sheet* sheet = nullptr;
    bool grouped = false;
    float groupY = 0;
  };

  void Collect();
  void Visit(const Node& node, Inherited state);
  bool Enter(const Panel& panel, Inherited& state);
  void Place(Widget& widget, const Inherited& state);
  Sheet& NewSheet();
  void Draw(Sheet& sheet);

  DrawList picture;
  std::vector<Camera*> cameras;
  std::deque<Sheet> sheets;  // Those that are not in `used` are kept for their memory.
  std::vector<Sheet*> used;
};

}  // namespace seafront
