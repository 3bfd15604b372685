/*
 * Turns a spawned body loose. OnSpawned first takes the weight from the skeleton's ground and leg
 * IK constraints, then throws the rigid bodies in Rigs. The two halves are independent, so a
 * missing skeleton does not stop the throw, and both run again at each spawn.
 */
#include "opponents/IkTurnOffCR.h"

#include "core/ExtRandom.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(IkTurnOffCR);

void IkTurnOffCR::Fields(eng::FieldVisitor& v) {
  v("SkelA", SkelA);
  v("Rigs", Rigs);
}

void IkTurnOffCR::OnSpawned() {
  if (SkelA) {
    // An invalid component is initialised first, so that there is a skeleton to search;
    // constraints it lacks are skipped.
    if (!SkelA->IsValid()) SkelA->Initialize();
    if (eng::Skeleton* sk = SkelA->skeleton()) {
      for (const char* name : kIk) {
        if (eng::IkConstraint* ik = sk->FindIkConstraint(name)) ik->mix = 0;
      }
    }
  }
  for (auto& r : Rigs) {
    if (!r) continue;
    r->SetGravityScale(6);
    r->SetVelocity({static_cast<float>(eng::Random::Range(30, 40)),
                    static_cast<float>(eng::Random::Range(20, 30))});
    // Rising bounds, so that both spins spread over their whole range.
    const int spin = ExtRandom<int>::SplitChance() ? eng::Random::Range(-4000, -3000)
                                                   : eng::Random::Range(3000, 4000);
    r->SetAngularVelocity(static_cast<float>(spin));
  }
}
