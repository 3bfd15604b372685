/*
 * Keeps the view size in two file-local ints; a non-positive width or height leaves both
 * unchanged, so aspect() never divides by zero.
 */
#include "platform/core/Screen.h"

namespace eng {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
  if (width > 0 && height > 0) {
    g_width = width;
    g_height = height;
  }
}

}  // namespace eng
