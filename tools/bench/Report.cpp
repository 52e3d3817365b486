/*
 * Prints one line per figure and judges it against its target, if it has one. Figures come in
 * seconds, bytes or plain counts and are divided by the unit's size, while targets are already in
 * the unit. One miss keeps AllMet false for good.
 */
#include "bench/Report.h"

#include <string>

#include <fmt/core.h>

namespace seafront {
namespace {

std::string FigureLine(std::string_view what, double figure, Report::Unit unit) {
  return fmt::format("  {:<66}{:>10.{}f} {:<2}", what, figure / unit.size, unit.decimals, unit.symbol);
}

}  // namespace

void Report::AtMost(std::string_view what, double figure, double target, Unit unit) {
  Judge(what, figure, unit, "at most", target, figure / unit.size <= target);
}

void Report::AtLeast(std::string_view what, double figure, double target, Unit unit) {
  Judge(what, figure, unit, "at least", target, figure / unit.size >= target);
}

void Report::Note(std::string_view what, double figure, Unit unit) {
  fmt::print("{}\n", FigureLine(what, figure, unit));
}

void Report::Judge(std::string_view what, double figure, Unit unit, std::string_view bound, double target, bool met) {
  const std::string goal = fmt::format("{} {} {}", bound, target, unit.symbol);
  fmt::print("{}   {:<18}{}\n", FigureLine(what, figure, unit), goal, met ? "met" : "MISSED");
  allMet = allMet && met;
}

}  // namespace seafront
