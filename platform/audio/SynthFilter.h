#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class FilterType { Lowpass, Highpass, Bandpass };

std::optional<FilterType> FilterTypeFromName(std::string_view name);

// A state-variable filter in the trapezoidal form, which stays stable right up to the top of the
// band, so a sweeping cutoff (an explosion's rumble closing down) cannot blow up.
class SynthFilter {
 public:
  SynthFilter(FilterType type, double q) : type_(type), k_(1.0 / q) {}

  void SetCutoff(double hertz, double sampleRate);
  float Process(float in);

 private:
  FilterType type_;
  double k_;
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace eng
