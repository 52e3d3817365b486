#pragma once

#include <functional>
#include <vector>

namespace seafront {

/// The processor time that this thread spends on `work`, in seconds. Other programs hardly change it.
double CpuSeconds(const std::function<void()>& work);
/// The time that passes during `work`, in seconds.
double WallSeconds(const std::function<void()>& work);
/// For work too short to time once: its mean processor time over as many calls as give a steady figure.
double CpuSecondsPerCall(const std::function<void()>& work);

/// Measurements of one thing.
class Samples {
 public:
  void Add(double value) { values.push_back(value); }

  double Mean() const;
  /// The value that this share of all do not exceed.
  double Quantile(double share) const;
  double Median() const { return Quantile(0.5); }
  double Worst() const { return Quantile(1); }

 private:
  std::vector<double> values;
};

}  // namespace seafront
