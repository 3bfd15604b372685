#pragma once
// A set of physics layers, bit n for layer n, as colliders, probes and rays take it.
// Editor data writes it as a number, a list of layer names (["Ground", "Buildings"]) or
// one text of names joined by '|' ("Ground|Buildings"); the names are those of the
// project's layer table (LayerNames). It reads as the plain number it holds.
#include <cstdint>

namespace eng {

struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t b) : bits(b) {}
  constexpr operator uint32_t() const { return bits; }
};

}  // namespace eng
