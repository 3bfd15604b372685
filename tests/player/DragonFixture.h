#pragma once
// A red dragon over flat, deep ground (layer 13, its top at y 0), on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"

namespace dragon_test {

// Frames until `done` holds; false if it never did within `maxFrames`.
inline bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine.RunFrames(1);
  }
  return done();
}

class FlatGround : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* ziemia = eng::CreateGameObject("Ziemia");
    ziemia->SetLayer(13);
    ziemia->transform().SetPosition({0, -50, 0});
    ziemia->AddComponent<eng::BoxCollider2D>()->SetSize({4000, 100});
  }

  // The template made over the ground at (x, y); null when it does not load.
  Dragon* Smok(float x = 0, float y = 0.61f, const std::string& path = "Dragons/SmokCzerwony") {
    auto prefab = engine.resources().LoadPrefab(path);
    if (!prefab) return nullptr;
    eng::GameObject* o = eng::Instantiate(*prefab, {x, y, 0}, eng::Quat::identity());
    return o->GetComponent<Dragon>();
  }

  // Runs along the surface at full speed, as after a landing.
  Dragon* BiegnacySmok() {
    Dragon* d = Smok();
    d->Rig->SetVelocity({0, 0});
    engine.RunFrames(120);
    return d;
  }

  static void Palec(bool down) {
    if (down) {
      eng::Input::InjectDown({640, 200});
    } else {
      eng::Input::InjectUp({640, 200});
    }
  }

  static float Y(const Dragon& d) { return d.transform().position().y; }

  eng::Engine engine;
};

}  // namespace dragon_test
