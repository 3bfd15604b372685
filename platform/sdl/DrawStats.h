#pragma once
// What the last drawn frame cost the backend, for benchmarks and the debug overlay.
namespace eng {

// How the backend gets vector art and particles on screen: Auto composites the frame in
// memory on SDL's software renderer and draws textured quads on any other.
enum class DrawPath { Auto, TexturedQuads, Composite };

struct DrawStats {
  int commands = 0;  // draw-list commands drawn (each camera counts its own)
  int triangles = 0;
  int batches = 0;  // SDL_RenderGeometry calls
  int texts = 0;
  int sprites = 0;  // vector art drawn from the atlas
  int dots = 0;     // particles
};

}  // namespace eng
