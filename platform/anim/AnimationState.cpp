/*
 * Plays skeleton clips on numbered tracks, with cross-fades, queued entries and callbacks. Update
 * moves the clocks, starts queued entries and collects notifications; Apply then blends the tracks
 * from the lowest up, writes the result to the skeleton and, if asked, delivers the notifications.
 * Each track holds its current entry, which links forward to the entries waiting after it and back
 * to those it is still fading from. Callbacks go through one queue and do not run while updating_
 * is raised, so a handler cannot change the tracks in the middle of a pass.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Also bounds how far Track can grow tracks_, since the setters reject a higher number first.
constexpr int kMaxTracks = 32;
constexpr int kMaxLoopsPerStep = 64;
constexpr int kBoneChannels = 5;  // x, y, rotation, scaleX, scaleY
constexpr int kRotation = 2;

// The animation of an empty entry: no timelines, no length.
const SkeletonClip& EmptyClip() {
  static const SkeletonClip empty = [] {
    SkeletonClip c;
    c.name = "<empty>";
    return c;
  }();
  return empty;
}

std::string MixKey(std::string_view from, std::string_view to) {
  std::string k(from);
  k += '\n';
  k += to;
  return k;
}

}  // namespace

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)) {
  defaultMix = data_->defaultMix;
  for (const MixData& m : data_->mixes) SetMix(m.from, m.to, m.duration);
}

// The pair is directed: a fade set for walk to run says nothing about run to walk. Setting a pair
// again overwrites it, and a negative duration becomes zero.
void AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
  mixes_[MixKey(from, to)] = std::max(0.0f, duration);
}

float AnimationStateData::GetMix(const SkeletonClip* from, const SkeletonClip* to) const {
  if (!from || !to) return defaultMix;
  auto it = mixes_.find(MixKey(from->name, to->name));
  return it != mixes_.end() ? it->second : defaultMix;
}

// Channels are numbered with all bones first, five each, then all slots, four each. With 10 bones
// and 3 slots the slots start at 50, green of slot 1 is 50 + 4 + 1 = 55, and there are 62 in
// total. The scratch arrays are sized here once and indexed by these numbers everywhere.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(data) {
  boneChannels_ = static_cast<int>(data->bones.size()) * kBoneChannels;
  size_t channels = boneChannels_ + data->slots.size() * 4;
  value_.assign(channels, 0);
  trackSum_.assign(channels, 0);
  keyed_.assign(channels, 0);
  inTrack_.assign(channels, 0);
  attach_.assign(data->slots.size(), {});
  attachResult_.assign(data->slots.size(), nullptr);
  attachSet_.assign(data->slots.size(), 0);
}

AnimationState::~AnimationState() = default;

const SkeletonClip* AnimationState::Find(std::string_view name) const {
  const SkeletonClip* a = data_.skeletonData().FindAnimation(name);
  if (!a) {
    Log::Warning("skeleton '", data_.skeletonData().name, "': no animation '", name, "'");
  }
  return a;
}

// Grows the list on demand, so the returned reference lasts only until a higher track is asked
// for.
std::shared_ptr<TrackEntry>& AnimationState::Track(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const SkeletonClip* animation,
                                                     bool loop, const TrackEntry* last) {
  auto e = std::make_shared<TrackEntry>();
  e->track_ = track;
  e->animation_ = animation;
  e->loop = loop;
  e->mixDuration = last ? data_.GetMix(last->animation_, animation) : 0.0f;
  return e;
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry) {
  queue_.push_back({kind, entry, {}});
}

void AnimationState::MaybeDeliver() {
  if (!updating_) DeliverEvents();
}

// The replaced entry is not ended here. It stays alive behind the new one as mixingFrom_ and gets
// its End when the fade is over, or when the chain is cut.
void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
  std::shared_ptr<TrackEntry> from = Track(track);
  Track(track) = entry;
  if (from) {
    if (interrupt) Queue(Kind::Interrupt, from);
    entry->mixingFrom_ = from;
    entry->mixTime = 0;
  }
  Queue(Kind::Start, entry);
}

// Entries that were still waiting never started, so they get Dispose without an End. Each is
// unlinked as it goes.
void AnimationState::DisposeNext(TrackEntry& entry) {
  std::shared_ptr<TrackEntry> n = entry.next_;
  entry.next_.reset();
  while (n) {
    Queue(Kind::Dispose, n);
    std::shared_ptr<TrackEntry> after = n->next_;
    n->next_.reset();
    n = after;
  }
}

// Walks back through everything the entry was fading from. ended_ makes sure an entry reports End
// and Dispose once, even if it is reached again.
void AnimationState::EndChain(const std::shared_ptr<TrackEntry>& entry) {
  for (std::shared_ptr<TrackEntry> e = entry; e;) {
    if (!e->ended_) {
      e->ended_ = true;
      Queue(Kind::End, e);
      Queue(Kind::Dispose, e);
    }
    std::shared_ptr<TrackEntry> from = e->mixingFrom_;
    e->mixingFrom_.reset();
    e = from;
  }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
  const SkeletonClip* a = Find(name);
  return a ? SetAnimation(track, a, loop) : nullptr;
}

// The entry keeps the plain clip pointer, so the clip must outlive it. Clips found by name belong
// to the skeleton data.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const SkeletonClip* animation,
                                                         bool loop) {
  if (track < 0 || track >= kMaxTracks || !animation) {
    Log::Warning("skeleton animation: track ", track, " is out of range 0..", kMaxTracks - 1);
    return nullptr;
  }
  bool interrupt = true;
  std::shared_ptr<TrackEntry> current = Track(track);
  if (current) {
    if (!current->applied_) {
      // Never shown: it is replaced outright, and the new entry fades from what was
      // showing before it.
      Track(track) = current->mixingFrom_;
      Queue(Kind::Interrupt, current);
      DisposeNext(*current);
      // Example: walk is showing, run is set, then jump before the next Apply. Run is ended alone,
      // because its link to walk is cut before EndChain, and jump fades from walk with the walk to
      // jump duration. Walk was already told of its interruption when run replaced it, so it is
      // not told again.
      std::shared_ptr<TrackEntry> before = current->mixingFrom_;
      current->mixingFrom_.reset();
      EndChain(current);
      current = before;
      interrupt = false;
    } else {
      DisposeNext(*current);
    }
  }
  auto entry = NewEntry(track, animation, loop, current.get());
  SetCurrent(track, entry, interrupt);
  MaybeDeliver();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name,
                                                         bool loop, float delay) {
  const SkeletonClip* a = Find(name);
  return a ? AddAnimation(track, a, loop, delay) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const SkeletonClip* animation,
                                                         bool loop, float delay) {
  if (track < 0 || track >= kMaxTracks || !animation) {
    Log::Warning("skeleton animation: track ", track, " is out of range 0..", kMaxTracks - 1);
    return nullptr;
  }
  std::shared_ptr<TrackEntry> last = Track(track);
  while (last && last->next_) last = last->next_;
  auto entry = NewEntry(track, animation, loop, last.get());
  // On an idle track the entry becomes current at once, and its delay is a countdown that Update
  // runs down while Apply skips it. For a queued entry the delay is instead a point on the
  // previous entry's track time.
  if (!last) {
    SetCurrent(track, entry, true);
    entry->delay = std::max(0.0f, delay);
    MaybeDeliver();
    return entry;
  }
  last->next_ = entry;
  if (delay <= 0) {
    // From the end of the previous entry (its next loop end), less the fade.
    float duration = last->animation_->duration;
    double complete = last->trackTime;
    if (duration > 0) {
      // With a looping clip of 2 seconds at track time 2.5, the next loop end is 2 * (1 + 1) = 4.
      // A fade of 0.2 and a delay of 0 then give 3.8, and a delay of -0.5 gives 3.3.
      if (last->loop) {
        complete = duration * (1.0 + std::floor(last->trackTime / duration));
      } else {
        complete = std::max<double>(duration, last->trackTime);
      }
    }
    delay = static_cast<float>(std::max(0.0, delay + complete - entry->mixDuration));
  }
  entry->delay = delay;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  auto e = SetAnimation(track, &EmptyClip(), false);
  if (e) e->mixDuration = mixDuration;
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration,
                                                              float delay) {
  auto e = AddAnimation(track, &EmptyClip(), false, delay);
  if (!e) return e;
  // The delay was worked out with the usual fade; this fade ends at the same moment.
  if (delay <= 0 && e->mixingFrom_ == nullptr && GetCurrent(track) != e) {
    // If the previous entry ends at 4 and the usual fade is 0.2, the delay came out as 3.8. A fade
    // of 0.5 moves it to 3.5, which still ends at 4. An entry that became current at once has no
    // such delay to correct.
    e->delay = std::max(0.0f, e->delay + e->mixDuration - mixDuration);
  }
  e->mixDuration = mixDuration;
  return e;
}

void AnimationState::ClearTrack(int track) {
  std::shared_ptr<TrackEntry> current = GetCurrent(track);
  if (!current) return;
  DisposeNext(*current);
  tracks_[track].reset();
  EndChain(current);
  MaybeDeliver();
}

void AnimationState::ClearTracks() {
  // Holds back delivery until every track is gone; otherwise a handler could set an animation on a
  // track that this loop is about to clear.
  ++updating_;
  for (int t = 0; t < trackCount(); ++t) ClearTrack(t);
  tracks_.clear();
  --updating_;
  MaybeDeliver();
}

// Queues what happened between the entry's last seen time and its present one, merging events and
// completions by time. lastTime_ moves forward even when events are switched off, so those passed
// meanwhile are not sent later. It must be a number here; the callers replace NaN first.
void AnimationState::QueueTiming(const std::shared_ptr<TrackEntry>& e, bool events) {
  TrackEntry& entry = *e;
  double from = entry.lastTime_, to = entry.trackTime;
  bool inclusive = entry.inclusive_;
  entry.lastTime_ = to;
  entry.inclusive_ = false;
  if (to < from) return;
  const SkeletonClip& clip = *entry.animation_;
  auto& hits = hits_;
  auto& completes = completes_;
  hits.clear();
  completes.clear();
  if (events) clip.EventsBetween(from, to, inclusive, entry.loop, hits);
  // Completions come after events at the same time.
  double d = clip.duration;
  // A clip without length completes once, on its first step.
  if (d <= 0) {
    if (inclusive) completes.push_back(to);
  } else if (entry.loop) {
    // With a duration of 1 and a step from 0.9 to 2.1, loop ends 1 and 2 are reported. A first
    // step that starts exactly on a loop end counts that end too, but time 0 is not a completion.
    // After a long stall only the latest ends are kept.
    double first = std::floor(from / d) + 1, last = std::floor(to / d);
    if (inclusive && from > 0 && std::fmod(from, d) == 0) first -= 1;
    first = std::max(first, last - kMaxLoopsPerStep);
    for (double k = std::max(1.0, first); k <= last; ++k) completes.push_back(k * d);
  } else if ((inclusive ? from <= d : from < d) && to >= d) {
    completes.push_back(d);
  }
  size_t c = 0;
  const SkeletonData& data = data_.skeletonData();
  for (auto& [time, key] : hits) {
    while (c < completes.size() && completes[c] < time) Queue(Kind::Complete, e), ++c;
    Queued q{Kind::Event, e, {}};
    q.event.name = data.events[key->event].name;
    q.event.intValue = key->intValue;
    q.event.floatValue = key->floatValue;
    q.event.stringValue = key->stringValue;
    q.event.time = key->time;
    queue_.push_back(std::move(q));
  }
  for (; c < completes.size(); ++c) Queue(Kind::Complete, e);
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
  std::shared_ptr<TrackEntry> from = to.mixingFrom_;
  if (!from) return;
  // The oldest fade goes first, so a chain of several interrupted entries advances from its far
  // end.
  UpdateMixingFrom(*from, delta);
  if (to.mixTime > 0 && to.mixTime >= to.mixDuration) {
    // The fade is over (a fade of zero still showed once, to let go of its pose).
    to.mixingFrom_.reset();
    EndChain(from);
    return;
  }
  from->trackTime += static_cast<double>(delta) * from->timeScale;
  if (std::isnan(from->lastTime_)) from->lastTime_ = from->trackTime;
  // The outgoing entry keeps sending events only while the fade's progress is below its threshold;
  // a threshold of 0 silences them from the start. Completions are queued either way.
  bool events = to.mixDuration > 0 && to.mixTime / to.mixDuration < from->eventThreshold;
  QueueTiming(from, events);
  // The fade runs on the state's clock, untouched by either entry's timeScale. It grows after the
  // test above, so a finished fade survives until the next Update and Apply can write the outgoing
  // channels once with zero weight.
  to.mixTime += delta;
}

void AnimationState::StartNext(int track, float delta) {
  // A short entry may be over within one frame; the chain is followed a few steps.
  for (int guard = 0; guard < 8; ++guard) {
    std::shared_ptr<TrackEntry> current = tracks_[track];
    std::shared_ptr<TrackEntry> next = current ? current->next_ : nullptr;
    if (!next || current->trackTime < next->delay) return;
    // The time past the start point is carried over in seconds, not track time. If the current
    // entry runs at timeScale 2 and is at 3.4 when the next was due at 3.0, the overshoot of 0.4
    // is 0.2 seconds, and a next entry at normal speed starts at 0.2.
    double overshoot = current->trackTime - next->delay;
    double seconds = current->timeScale != 0 ? overshoot / current->timeScale : 0.0;
    current->next_.reset();
    // From here a delay would mean a countdown, and the entry would be held back again.
    next->delay = 0;
    SetCurrent(track, next, true);
    next->trackTime = seconds * next->timeScale;
    next->lastTime_ = 0;
    // Lets an event at time 0 fire although the entry starts slightly past it.
    next->inclusive_ = true;
    // Must follow SetCurrent, which resets the fade to zero. The fade takes at most this frame's
    // share, however late the entry starts.
    next->mixTime = static_cast<float>(std::min<double>(seconds, delta));
    QueueTiming(next, true);
  }
}

// Does not deliver what it queues; that waits for Apply or another delivering call. For each track
// the current entry's timing is queued before StartNext, so its last events come ahead of the next
// entry's Start.
void AnimationState::Update(float delta) {
  ++updating_;
  delta *= timeScale;
  for (int t = 0; t < trackCount(); ++t) {
    std::shared_ptr<TrackEntry> current = tracks_[t];
    if (!current) continue;
    float step = delta * current->timeScale;
    if (current->delay > 0) {
      current->delay -= step;
      if (current->delay > 0) continue;
      // What is left of the step after the countdown is played: a delay of 0.1 and a step of 0.25
      // put the entry 0.15 in.
      step = -current->delay;
      current->delay = 0;
    }
    // An entry given a start time part way does not fire the events before it.
    if (std::isnan(current->lastTime_)) current->lastTime_ = current->trackTime;
    current->trackTime += step;
    QueueTiming(current, true);
    UpdateMixingFrom(*current, delta);
    StartNext(t, delta);
    // StartNext may have put another entry on the track. The track end is tested on that one, and
    // waits until its fade is over.
    current = tracks_[t];
    if (current && current->trackTime >= current->trackEnd && !current->mixingFrom_) {
      tracks_[t].reset();
      DisposeNext(*current);
      EndChain(current);
    }
  }
  --updating_;
}

float AnimationState::Setup(int channel) const {
  const SkeletonData& d = data_.skeletonData();
  if (channel < boneChannels_) {
    const BoneData& b = d.bones[channel / kBoneChannels];
    switch (channel % kBoneChannels) {
      case 0:
        return b.x;
      case 1:
        return b.y;
      case 2:
        return b.rotation;
      case 3:
        return b.scaleX;
      default:
        return b.scaleY;
    }
  }
  int s = channel - boneChannels_;
  return d.slots[s / 4].color[s % 4];
}

float AnimationState::Base(int channel) const {
  // Each frame starts keyed properties from the setup pose; higher tracks build on the
  // tracks below.
  return keyed_[channel] ? value_[channel] : Setup(channel);
}

// Sums weighted differences from the base rather than the values themselves. With base 10, an
// outgoing 20 at weight 0.25 and an incoming 30 at 0.75 add 2.5 + 15, giving 27.5. An entry that
// does not key the channel adds nothing, which pulls the result towards the base.
void AnimationState::AddChannel(int channel, float value, float weight, bool angle) {
  float base = Base(channel);
  float delta = angle ? mathf::DeltaAngle(base, value) : value - base;
  trackSum_[channel] += weight * delta;
  if (!inTrack_[channel]) {
    inTrack_[channel] = 1;
    trackList_.push_back(channel);
  }
}

// Splits the weight between the entry and the one it fades from: 0.05 seconds into a fade of 0.2,
// the incoming entry gets 0.25 and the outgoing one 0.75. The call recurses, so an interrupted
// fade shares out its part in the same way, and the shares add up to the weight passed in.
void AnimationState::ApplyEntry(TrackEntry& entry, float weight) {
  float own = weight;
  if (entry.mixingFrom_) {
    float mix = entry.mixDuration > 0 ? std::min(1.0f, entry.mixTime / entry.mixDuration) : 1.0f;
    ApplyEntry(*entry.mixingFrom_, weight * (1 - mix));
    own = weight * mix;
  }
  // From now on SetAnimation fades from this entry instead of replacing it outright.
  entry.applied_ = true;
  const SkeletonClip& clip = *entry.animation_;
  float time = entry.AnimationTime();
  const SkeletonData& d = data_.skeletonData();
  float v[4];
  for (const BoneTimeline& tl : clip.bones) {
    const BoneData& b = d.bones[tl.bone];
    int base = tl.bone * kBoneChannels;
    if (!tl.translate.empty()) {
      tl.translate.Evaluate(time, v);
      // Translation and rotation keys are offsets from the setup pose and scale keys are factors
      // of it, while the colour keys further down are final values.
      AddChannel(base + 0, b.x + v[0], own, false);
      AddChannel(base + 1, b.y + v[1], own, false);
    }
    if (!tl.rotate.empty())
      AddChannel(base + kRotation, b.rotation + tl.rotate.Evaluate(time), own, true);
    if (!tl.scale.empty()) {
      tl.scale.Evaluate(time, v);
      AddChannel(base + 3, b.scaleX * v[0], own, false);
      AddChannel(base + 4, b.scaleY * v[1], own, false);
    }
  }
  for (const SlotTimeline& tl : clip.slots) {
    if (!tl.color.empty()) {
      tl.color.Evaluate(time, v);
      for (int ch = 0; ch < 4; ++ch)
        AddChannel(boneChannels_ + tl.slot * 4 + ch, v[ch], own, false);
    }
    const std::string* name = nullptr;
    if (!tl.attachments.empty()) {
      // Before its first key an entry shows the setup attachment.
      if (!tl.AttachmentAt(time, name)) name = &d.slots[tl.slot].attachment;
      Candidate& c = attach_[tl.slot];
      if (c.weight < 0) attachList_.push_back(tl.slot);
      // Attachments cannot be blended, so the heaviest entry wins. On a tie the outgoing one
      // stays, as it was applied first.
      if (own > c.weight) c = {name, own};
    }
  }
}

void AnimationState::CommitTrack(bool bottom) {
  for (int ch : trackList_) {
    // Base must be read before keyed_ is set below: until then it gives the setup value,
    // afterwards the result of the tracks underneath.
    value_[ch] = Base(ch) + trackSum_[ch];
    trackSum_[ch] = 0;
    inTrack_[ch] = 0;
    if (!keyed_[ch]) {
      keyed_[ch] = 1;
      keyedList_.push_back(ch);
    }
  }
  trackList_.clear();
  const SkeletonData& d = data_.skeletonData();
  for (int slot : attachList_) {
    Candidate& c = attach_[slot];
    // A switch shows once its entry shows at least half; the bottom track otherwise
    // falls back to the setup attachment.
    const std::string* name = c.weight >= 0.5f ? c.name
                              : bottom         ? &d.slots[slot].attachment
                                               : nullptr;
    if (name) {
      attachResult_[slot] = name;
      if (!attachSet_[slot]) {
        attachSet_[slot] = 1;
        attachSetList_.push_back(slot);
      }
    }
    c = {};
  }
  attachList_.clear();
}

void AnimationState::Apply(Skeleton& skeleton, bool deliver) {
  ++updating_;
  for (int t = 0; t < trackCount(); ++t) {
    std::shared_ptr<TrackEntry> current = tracks_[t];
    if (!current || current->delay > 0) continue;
    ApplyEntry(*current, std::clamp(current->alpha, 0.0f, 1.0f));
    CommitTrack(t == 0);
  }
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  // Only channels keyed in this pass are written, so others keep what the skeleton holds. Clearing
  // the flags makes the next Apply start from the setup pose again.
  for (int ch : keyedList_) {
    float v = value_[ch];
    if (ch < boneChannels_) {
      Bone& b = bones[ch / kBoneChannels];
      float* fields[kBoneChannels] = {&b.x, &b.y, &b.rotation, &b.scaleX, &b.scaleY};
      *fields[ch % kBoneChannels] = v;
    } else {
      int s = ch - boneChannels_;
      Color& c = slots[s / 4].color;
      float* fields[4] = {&c.r, &c.g, &c.b, &c.a};
      *fields[s % 4] = v;
    }
    keyed_[ch] = 0;
  }
  keyedList_.clear();
  for (int slot : attachSetList_) {
    const std::string& name = *attachResult_[slot];
    slots[slot].attachment = skeleton.GetAttachment(slot, name);
    attachSet_[slot] = 0;
  }
  attachSetList_.clear();
  --updating_;
  if (deliver) DeliverEvents();
}

void AnimationState::DeliverEvents() {
  // A handler that sets an animation comes back here; it returns at once and the running loop
  // reaches the new items.
  if (delivering_ || updating_) return;
  delivering_ = true;
  // Callbacks may queue more (setting an animation from a completion); they run in turn.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Copied, because a handler that queues more may reallocate queue_. The copy also keeps the
    // entry alive through its callbacks, where the entry's own listeners run before those of the
    // state.
    Queued q = queue_[i];
    TrackEntry& e = *q.entry;
    switch (q.kind) {
      case Kind::Start:
        e.Start(e);
        Start(e);
        break;
      case Kind::Interrupt:
        e.Interrupt(e);
        Interrupt(e);
        break;
      case Kind::End:
        e.End(e);
        End(e);
        break;
      case Kind::Dispose:
        e.Dispose(e);
        Dispose(e);
        break;
      case Kind::Complete:
        e.Complete(e);
        Complete(e);
        break;
      case Kind::Event:
        e.Event(e, q.event);
        Event(e, q.event);
        break;
    }
  }
  queue_.clear();
  delivering_ = false;
}

}  // namespace eng
