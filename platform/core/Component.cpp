/*
 * Connects a component to its owner and the engine: switching it on or off goes through the owner,
 * and sequences run in the engine's scheduler while the component keeps a list of them. Ending a
 * component stops whatever is still on that list.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

Component::~Component() { StopAllSequences(); }

Transform& Component::transform() const { return owner_->transform(); }

const char* Component::TypeName() const { return TypeRegistry::Get().NameOf(typeid(*this)); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an owner only the flag is stored.
  if (owner_) owner_->SyncComponent(*this);
}

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

// Gives back an empty handle when the sequence is invalid or the owner is missing or inactive.
SeqHandle Component::StartSequence(Sequence seq) {
  if (!seq.valid()) return {};
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("sequence not started: '", owner_ ? owner_->name() : std::string("?"),
                 "' is inactive");
    return {};
  }
  return Engine::Get().sequences().Start(*this, std::move(seq));
}

void Component::StopSequence(SeqHandle& handle) {
  handle.Stop();
  handle = {};
}

void Component::StopAllSequences() {
  if (sequences_.empty()) return;
  // Moved out first, so the loop walks a list that Stop cannot change.
  auto list = std::move(sequences_);
  sequences_.clear();
  // A component may be destroyed after the engine is gone, when there is no scheduler left to
  // call.
  if (!Engine::Exists()) return;
  for (auto& s : list) {
    if (!s->finished) Engine::Get().sequences().Stop(*s);
  }
}

}  // namespace eng
