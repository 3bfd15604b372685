#pragma once
// An engine with an interface root at the screen's default size (1280x720 pixels, 720
// virtual units high, so one unit is one pixel and the centre is at 640,360).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIRoot.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(1280, 720);
    root = eng::CreateGameObject("UI Root");
    root->AddComponent<eng::UIRoot>();
  }
  void TearDown() override { eng::Screen::SetSize(1280, 720); }

  template <class T>
  T* Make(const std::string& name, eng::Vec2 at = {0, 0}, eng::GameObject* parent = nullptr) {
    eng::GameObject* g = eng::CreateGameObject(name, &(parent ? parent : root)->transform());
    g->transform().SetLocalPosition({at.x, at.y, 0});
    return g->AddComponent<T>();
  }
  // The commands one widget drew this frame.
  std::vector<eng::DrawCommand> DrawnBy(const void* source) {
    std::vector<eng::DrawCommand> out;
    for (const auto& c : eng::RenderQueue::Get().Build().commands()) {
      if (c.source == source) out.push_back(c);
    }
    return out;
  }

  eng::Engine engine;
  eng::GameObject* root = nullptr;
};

}  // namespace ui_test
