#pragma once
// Round particle dots rasterised, anti-aliased, as white coverage (one byte a pixel):
// exact masks for each whole diameter in pixels, and one page of a few sizes and a solid
// block for backends that draw textured quads and let the texture filter scale them.
#include <cstdint>
#include <map>
#include <vector>

namespace eng {

class DotAtlas {
 public:
  static constexpr int kPageSize = 256;
  static constexpr int kLargestMask = 512;

  struct Mask {
    int size = 0;    // width and height in pixels
    int stride = 0;  // bytes a row, a multiple of 4
    std::vector<uint8_t> coverage;
  };
  // A square of the page: a dot, or the solid block.
  struct Region {
    int x = 0, y = 0, size = 0;
  };

  DotAtlas();
  // A round dot this many pixels across (1 to kLargestMask).
  const Mask& Round(int diameter);
  // The page's dot closest above this diameter in pixels (its largest past it).
  Region RoundFor(float diameter) const;
  Region Solid() const { return solid_; }
  const std::vector<uint8_t>& page() const { return page_; }

 private:
  std::map<int, Mask> masks_;
  std::vector<uint8_t> page_;
  std::vector<Region> rounds_;  // growing sizes
  Region solid_;
};

}  // namespace eng
