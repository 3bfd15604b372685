#pragma once
// The game view's size in logical pixels. Screen positions (touches, camera
// conversions, interface drawing) use these pixels with the origin at the bottom
// left and y pointing up. The window backend sets the size; headless it is 1280x720.
namespace eng {

class Screen {
 public:
  static int width();
  static int height();
  static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
  static void SetSize(int width, int height);
  // The window is letterboxed to keep this aspect.
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
};

}  // namespace eng
