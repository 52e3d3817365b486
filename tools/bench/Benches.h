#pragma once

#include "bench/Report.h"

namespace seafront {

// RuleBenches.cpp: what needs no picture.
void BenchCash(Report& report);
void BenchLogic(Report& report);
void BenchRoutes(Report& report);
void BenchSaving(Report& report);

// PictureBenches.cpp
void BenchPreparing(Report& report);
void BenchDrawing(Report& report);
void BenchWindows(Report& report);
void BenchHitches(Report& report);

// ProcessBenches.cpp
void BenchStart(Report& report);
void BenchMemory(Report& report);

/// With this argument the executable starts as the game does, and ends after its first picture.
inline constexpr std::string_view kAppearArgument = "--appear";

}  // namespace seafront
