/*
 * Loads a table of curves as text and parses a curve only when it is asked for, anew on each call.
 */
#include "ui/resources/CurveTables.h"

#include "platform/resources/Settings.h"

namespace seafront {

CurveTable::CurveTable(const std::string& path) {
  auto file = LoadSettings<File>(path);
  if (!file) Raise("the curve table {} is missing", path);
  anims = std::move(file->anims);
}

std::optional<Curve> CurveTable::Find(std::string_view name) const {
  const auto item = std::ranges::find(anims, name, &Item::animCurveName);
  if (item == anims.end()) return std::nullopt;
  auto curve = Curve::Parse(item->curve);
  // An unknown name is a normal empty answer, but a known name with unreadable text raises.
  if (!curve) Raise("the curve {} cannot be \"{}\"", name, item->curve);
  return curve;
}

}  // namespace seafront
