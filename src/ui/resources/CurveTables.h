/*
 * Offers two tables of named curves, each owned by a utility class that loads it while being
 * constructed. A lookup goes from the utility to CurveTable::Find, and an unknown name gives an
 * empty optional, which the caller must handle.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "platform/animation/Curve.h"

namespace seafront {

/// A table of named curves. Loading raises when the table is missing.
class CurveTable {
 public:
  explicit CurveTable(const std::string& path);

  /// The first curve of exactly that name.
  std::optional<Curve> Find(std::string_view name) const;

 private:
  // One entry as the JSON holds it; the curve stays text until Find parses it.
  struct Item {
    std::string animCurveName;
    std::string curve;

    void JsonKeys(auto key) {
      key("animCurveName", animCurveName);
      key("curve", curve);
    }
  };
  struct File {
    std::vector<Item> anims;

    void JsonKeys(auto key) { key("anims", anims); }
  };

  std::vector<Item> anims;
};

struct AnimCurveType {
  static constexpr std::string_view Bomb = "Bomb";
  static constexpr std::string_view Line = "Line";
  static constexpr std::string_view Spin = "Spin";
  static constexpr std::string_view Bomb2 = "Bomb2";
  static constexpr std::string_view Bomb3 = "Bomb3";
};

/// The curves that `AnimCurveType` names.
class AnimCurveUtil {
 public:
  // Static, so it fetches the shared instance from Runtime itself, whereas the method of
  // TweenCurveUtil is called on an instance.
  static std::optional<Curve> GetAnimCurveByName(std::string_view name) {
    return Runtime::Get<AnimCurveUtil>().AnimCurves.Find(name);
  }

 private:
  CurveTable AnimCurves{"AnimaCurves"};
};

// Bomb and Line are names in AnimCurveType too, but they are looked up in another table here, so
// the same name may give a different curve.
struct TweenCurveType {
  static constexpr std::string_view Bomb = "Bomb";
  static constexpr std::string_view Line = "Line";
  static constexpr std::string_view ReverseBomb = "ReverseBomb";
};

/// The curves that `TweenCurveType` names.
class TweenCurveUtil : public Singleton<TweenCurveUtil> {
 public:
  std::optional<Curve> GetAnimCurveByName(std::string_view name) const { return tweenCurves.Find(name); }

 private:
  CurveTable tweenCurves{"TweenCurves"};
};

}  // namespace seafront
