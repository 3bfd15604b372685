#pragma once
// The facts a headless run reports at its end ("summary:" line). Only simulated
// results go here, so that two runs with one seed print the same line.
//
// The game registers its counters once, as a table in the order the line prints them.
// Each counter has a type: a whole number, a number printed with fixed decimals (whose
// sums are kept at that precision, so the printed value never drifts from the kept
// one), or a list of names. The typed keys make counting the wrong kind a compile error.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SummaryType { Whole, Decimal, List, Tally };

struct SummaryCounter {
  std::string_view key;
  SummaryType type;
  int decimals = 0;
};

template <SummaryType Type>
struct SummaryKey {
  std::string_view key;
  int decimals = 0;
  constexpr operator SummaryCounter() const { return {key, Type, decimals}; }
};
using WholeCount = SummaryKey<SummaryType::Whole>;
using DecimalCount = SummaryKey<SummaryType::Decimal>;
using ListCount = SummaryKey<SummaryType::List>;
// Whole counts by name, printed in the order the names were first counted
// ("kills=Zombie:7,Police:2").
using TallyCount = SummaryKey<SummaryType::Tally>;

class RunSummary {
 public:
  // Installs the line's counters in their order, every one at zero. A key given twice
  // is reported and kept once. An empty table leaves the line to the order counters are
  // first counted in.
  static void Register(std::span<const SummaryCounter> counters);
  static void Add(WholeCount c, int64_t n);
  static void Add(DecimalCount c, double x);
  // Appends to a list ("modes=Start,MenuGlowne").
  static void Add(ListCount c, std::string item);
  static void Add(TallyCount c, std::string_view name, int64_t n);
  static void Set(WholeCount c, int64_t n);
  static void Set(DecimalCount c, double x);
  static int64_t Get(WholeCount c);
  static double Get(DecimalCount c);
  static const std::vector<std::string>& Get(ListCount c);
  // The count of `name` (0 when never counted), and the sum over every name.
  static int64_t Get(TallyCount c, std::string_view name);
  static int64_t Get(TallyCount c);
  // Every registered counter, counted or not; a counter no table names (reported when
  // a table is registered) follows them in the order it was first counted.
  static std::string Line();
  // Every counter back to zero; the registered table stays.
  static void Clear();
};

}  // namespace eng
