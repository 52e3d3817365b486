#pragma once

#include <string>

namespace seafront {

enum class ProgressionStatus { Start, Complete, Fail };

/// A service that collects how far players get.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Start() = 0;
  /// From now on the revenue of every ad impression is recorded too.
  virtual void RecordAdImpressions() = 0;
  virtual void ReportProgression(ProgressionStatus status, const std::string& category, const std::string& step) = 0;
};

}  // namespace seafront
