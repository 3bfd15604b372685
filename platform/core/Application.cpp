/*
 * Keeps two process-wide flags, atomic so that one thread may set them while another reads them.
 * Quit stops nothing by itself: it raises a flag that stays up until ClearQuit.
 */
#include "platform/core/Application.h"

#include <atomic>

#include "platform/core/Log.h"

namespace eng {
namespace {
std::atomic<bool> g_quit{false};
std::atomic<bool> g_awake{false};
}  // namespace

void Application::Quit() {
  Log::Info("quit requested");
  g_quit = true;
}
bool Application::quitRequested() { return g_quit.load(); }
void Application::ClearQuit() { g_quit = false; }
void Application::SetKeepScreenAwake(bool awake) { g_awake = awake; }
bool Application::keepScreenAwake() { return g_awake.load(); }

}  // namespace eng
