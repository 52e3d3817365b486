#pragma once

namespace seafront {

class Engine;
class Resources;

/// Replaces the scene by one that shows every kind of widget, every material and every script, for people to look at.
void ShowWidgetSampler(Engine& engine, Resources& resources);

}  // namespace seafront
