#pragma once

#include "platform/render/DrawList.h"

namespace seafront {

/// Where and how one widget is to draw itself.
struct Canvas {
  DrawList& picture;
  const Affine& toPixels;       ///< From the space of the widget's object.
  const Affine& worldToPixels;  ///< The camera's view.
  float alpha = 1;              ///< Of the object and all above it.
};

}  // namespace seafront
