#pragma once
// Sound events: editor-made data that plays a sound on a given source.
#include <string>
#include <vector>

#include "platform/core/Assets.h"

namespace eng {
class AudioSource;
class FieldVisitor;
}  // namespace eng

class AudioEvent : public eng::DataAsset {
 public:
  // Puts a sound on the source at volume `Vel` and plays it.
  virtual void Play(eng::AudioSource& source, float Vel) = 0;
};

// A plain pair for range sliders.
struct RangedFloat {
  float minValue = 0;
  float maxValue = 0;
  void Fields(eng::FieldVisitor& v);
};

class SimpleAudioEvent : public AudioEvent {
 public:
  std::vector<std::string> clips;  // sound names; one is picked at random per play
  RangedFloat volume;              // kept for the editor; the caller's volume counts
  RangedFloat pitch;

  void Fields(eng::FieldVisitor& v) override;
  void Play(eng::AudioSource& source, float Vel) override;
};
