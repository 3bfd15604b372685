#pragma once
// What the last drawn frame cost the backend, for benchmarks and the debug overlay.
namespace eng {

struct DrawStats {
  int commands = 0;  // draw-list commands drawn (each camera counts its own)
  int triangles = 0;
  int batches = 0;  // SDL_RenderGeometry calls
  int texts = 0;
};

}  // namespace eng
