#pragma once

#include <filesystem>

#include "platform/render/Bitmap.h"

namespace seafront {

/// The present scene through the real renderer, with no display. At scale 1 a design unit is a pixel.
Bitmap TakeScreenshot(float scale = 0.5F);

/// Writes a screenshot as a PNG file, making its folder if need be.
void SaveScreenshot(const std::filesystem::path& file, float scale = 0.5F);

}  // namespace seafront
