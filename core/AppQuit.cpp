/*
 * One atomic flag holds the request; exchange lets only the first Request log until Clear resets
 * it.
 */
#include "core/AppQuit.h"

#include <atomic>

#include "platform/core/Log.h"

namespace {
std::atomic<bool> g_requested{false};
}  // namespace

void AppQuit::Request() {
  if (!g_requested.exchange(true)) eng::Log::Info("the game asked to close");
}

bool AppQuit::requested() { return g_requested.load(); }

void AppQuit::Clear() { g_requested = false; }
