/*
 * Collects named counters during a run and prints them as one line of key=value pairs. The public
 * calls take typed keys and reach the shared entry list in two ways: Add and Set go through Find,
 * which creates a missing entry, while Get goes through Peek, which doesn't. The order of the
 * entries is the order of the line, so entries are appended and never sorted. Register belongs
 * before the first count, because it throws away what was counted so far.
 */
#include "platform/core/RunSummary.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"

namespace eng {
namespace {

struct Entry {
  explicit Entry(const SummaryCounter& c) : key(c.key), type(c.type), decimals(c.decimals) {}
  std::string key;
  SummaryType type;
  int decimals;
  // The type decides which one of the four values below Text prints; the others keep their
  // defaults.
  int64_t whole = 0;
  double decimal = 0;
  std::vector<std::string> list;
  std::vector<std::pair<std::string, int64_t>> tally;
};

struct State {
  std::vector<Entry> entries;
  bool registered = false;
};

State& S() {
  static State state;
  return state;
}

const char* TypeName(SummaryType t) {
  switch (t) {
    case SummaryType::Whole:
      return "a whole number";
    case SummaryType::Decimal:
      return "a decimal number";
    case SummaryType::List:
      return "a list";
    case SummaryType::Tally:
      return "a count by name";
  }
  return "?";
}

// Gives the entry for a key and appends one if there is none. The reference points into a vector,
// so it holds only until the next new key. A type mismatch is logged, but the entry is still
// returned and keeps its registered type.
Entry& Find(const SummaryCounter& c) {
  State& s = S();
  for (Entry& e : s.entries) {
    if (e.key != c.key) continue;
    if (e.type != c.type) {
      Log::Error("run summary: '", c.key, "' is registered as ", TypeName(e.type),
                 " but counted as ", TypeName(c.type));
    }
    return e;
  }
  // Logged once per key, as the entry added below is found the next time.
  if (s.registered) Log::Error("run summary: '", c.key, "' is counted but not registered");
  return s.entries.emplace_back(c);
}

// Reading a counter never adds it to the line.
const Entry* Peek(const SummaryCounter& c) {
  for (const Entry& e : S().entries) {
    if (e.key == c.key) return &e;
  }
  return nullptr;
}

// With 1 decimal, 1.26 is scaled to 12.6, rounded to 13 and returned as 1.3.
double Rounded(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(x * scale) / scale;
}

std::string Text(const Entry& e) {
  char buf[64];
  switch (e.type) {
    case SummaryType::Whole:
      return std::to_string(e.whole);
    case SummaryType::Decimal:
      std::snprintf(buf, sizeof buf, "%.*f", e.decimals, e.decimal);
      return buf;
    case SummaryType::List: {
      std::string text;
      for (const std::string& item : e.list) text += (text.empty() ? "" : ",") + item;
      return text;
    }
    case SummaryType::Tally: {
      std::string text;
      for (const auto& [name, n] : e.tally) {
        text += (text.empty() ? "" : ",") + name + ":" + std::to_string(n);
      }
      return text;
    }
  }
  return "";
}

}  // namespace

void RunSummary::Register(std::span<const SummaryCounter> counters) {
  State& s = S();
  s.entries.clear();
  // An empty table counts as none, so new keys are then added without an error.
  s.registered = !counters.empty();
  for (const SummaryCounter& c : counters) {
    bool twice = false;
    for (const Entry& e : s.entries) twice = twice || e.key == c.key;
    if (twice) {
      Log::Error("run summary: '", c.key, "' is registered twice; the first one counts");
      continue;
    }
    s.entries.emplace_back(c);
  }
}

void RunSummary::Add(WholeCount c, int64_t n) { Find(c).whole += n; }

void RunSummary::Add(DecimalCount c, double x) {
  Entry& e = Find(c);
  // Rounds after each addition, so amounts below half a step don't build up: with 1 decimal,
  // adding 0.04 three times to 0 leaves 0.
  e.decimal = Rounded(e.decimal + x, e.decimals);
}

void RunSummary::Add(ListCount c, std::string item) { Find(c).list.push_back(std::move(item)); }

void RunSummary::Add(TallyCount c, std::string_view name, int64_t n) {
  Entry& e = Find(c);
  for (auto& [key, count] : e.tally) {
    if (key == name) {
      count += n;
      return;
    }
  }
  // New names go at the end, which keeps the order of first counting in the printed text.
  e.tally.emplace_back(std::string(name), n);
}

void RunSummary::Set(WholeCount c, int64_t n) { Find(c).whole = n; }

// Stored as given; rounding happens when it is printed or at the next Add.
void RunSummary::Set(DecimalCount c, double x) { Find(c).decimal = x; }

int64_t RunSummary::Get(WholeCount c) {
  const Entry* e = Peek(c);
  return e ? e->whole : 0;
}

double RunSummary::Get(DecimalCount c) {
  const Entry* e = Peek(c);
  return e ? e->decimal : 0;
}

// The result refers to the kept list itself, so counting a new key or registering again can
// invalidate it. A key never counted gives a shared empty list.
const std::vector<std::string>& RunSummary::Get(ListCount c) {
  static const std::vector<std::string> none;
  const Entry* e = Peek(c);
  return e ? e->list : none;
}

int64_t RunSummary::Get(TallyCount c, std::string_view name) {
  const Entry* e = Peek(c);
  if (!e) return 0;
  for (const auto& [key, count] : e->tally) {
    if (key == name) return count;
  }
  return 0;
}

int64_t RunSummary::Get(TallyCount c) {
  const Entry* e = Peek(c);
  int64_t sum = 0;
  if (e) {
    for (const auto& entry : e->tally) sum += entry.second;
  }
  return sum;
}

// A tally named kills gives "summary: kills=Zombie:7,Police:2".
std::string RunSummary::Line() {
  std::string line = "summary:";
  for (const Entry& e : S().entries) line += " " + e.key + "=" + Text(e);
  return line;
}

void RunSummary::Clear() {
  State& s = S();
  // Without a table the entries go too, since their order came from the counting and has to start
  // afresh. With a table they stay at zero, including those added without being registered.
  if (!s.registered) {
    s.entries.clear();
    return;
  }
  for (Entry& e : s.entries) {
    e.whole = 0;
    e.decimal = 0;
    e.list.clear();
    e.tally.clear();
  }
}

}  // namespace eng
