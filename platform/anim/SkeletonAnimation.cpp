/*
 * Runs a skeletal figure on an object: it builds the skeleton and its animation state as a pair,
 * steps them, copies bones to child objects and draws the slots as triangles. Initialize creates
 * the pair and poses it once; after that the animation system's tick calls Step. Draw and bounds
 * only read the pose that the last step left. Skeleton space becomes world space through the
 * object's transform.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <cmath>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/AnimPropertyRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Affine2D.h"

namespace eng {

REGISTER_COMPONENT(SkeletonAnimation);

namespace {

// Clips may tint a whole skeleton ("SkeletonAnimation" / "color.r".."color.a").
const bool kTintAnimatable = [] {
  // Registration happens while the constant is initialised. Before a skeleton is built, the getter
  // reports white and the setter drops the value.
  AnimPropertyRegistry::Get().RegisterColorOf<SkeletonAnimation>(
      "SkeletonAnimation", "color",
      [](SkeletonAnimation& s) { return s.skeleton() ? s.skeleton()->color : Color::white(); },
      [](SkeletonAnimation& s, Color c) {
        if (s.skeleton()) s.skeleton()->color = c;
      });
  return true;
}();

// Bone objects are not written for differences up to this size, so a still figure leaves their
// transforms alone.
constexpr float kPoseEpsilon = 1e-6f;

bool Near(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon &&
         std::fabs(a.z - b.z) <= kPoseEpsilon;
}

}  // namespace

SkeletonAnimation::~SkeletonAnimation() {
  // Find may return null, and then there is no system to leave.
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void SkeletonAnimation::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("skeletonDataAsset", skeletonDataAsset);
  v("initialSkinName", initialSkinName);
  v("animationName", animationName);
  v("loop", loop);
  v("timeScale", timeScale);
  v("initialFlipX", initialFlipX);
  v("defaultMix", defaultMix);
  v("unscaledTime", unscaledTime);
  v("boneTransforms", boneTransforms);
  v("eventsToMethods", eventsToMethods);
}

// Keeps a skeleton that was already built, for instance by SetSkeletonData before this call.
void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  AnimationSystem::Get().Add(*this, *this, AnimationPass::Skeletons);
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Passing null gives up the explicit data, and the rebuild below goes back to loading by asset
  // name.
  explicitData_ = data_ != nullptr;
  Initialize(true);
}

bool SkeletonAnimation::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return true;
  // By name unless the data was handed over; a changed name loads afresh.
  if (!explicitData_ && (!data_ || loadedAsset_ != skeletonDataAsset)) {
    data_ = skeletonDataAsset.empty() || !Engine::Exists()
                ? nullptr
                : AnimLibrary::Get().Skeleton(skeletonDataAsset);
    loadedAsset_ = skeletonDataAsset;
  }
  // The old pair is dropped before the data is checked, so a failed rebuild leaves the figure
  // invalid instead of showing the previous skeleton. Handlers added to the old state do not carry
  // over to the new one.
  skeleton_.reset();
  state_.reset();
  if (!data_) {
    // Nothing named yet (added in code, data to follow) is not a fault.
    if (!skeletonDataAsset.empty()) {
      Log::Warning("SkeletonAnimation on '", gameObject().name(), "': no skeleton data ('",
                   skeletonDataAsset, "')");
    }
    return false;
  }
  auto skeleton = std::make_shared<Skeleton>(data_);
  auto state = std::make_shared<AnimationState>(data_);
  if (defaultMix >= 0) state->data().defaultMix = defaultMix;
  // "default" needs no call, because a skeleton without a skin already falls back to the default
  // one.
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton->SetSkin(initialSkinName);
  skeleton->SetFlipX(initialFlipX);
  skeleton_ = skeleton;
  state_ = state;
  state_->Event += [this](TrackEntry& entry, const SkeletonEvent& e) {
    if (eventsToMethods || entry.sendEventsToMethods) gameObject().SendMessage(e.name);
  };
  // The bone objects have to exist before the first step, which already places them.
  if (boneTransforms) BuildBoneObjects();
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  // A step of zero time poses the figure at once, so it can be drawn and measured before the first
  // tick. It also runs the update callbacks and delivers events.
  Step(0);
  return true;
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
  // Stored even without a state, so that a later Initialize plays it.
  animationName = name;
  if (!state_) return;
  auto current = state_->GetCurrent(0);
  // The test is against what track 0 is playing, so a changed `loop` alone does not restart the
  // animation.
  if (current && current->animationName() == name) return;
  if (name.empty()) {
    state_->ClearTrack(0);
  } else {
    state_->SetAnimation(0, name, loop);
  }
}

const std::string& SkeletonAnimation::currentAnimationName() const {
  static const std::string kNone;
  auto current = state_ ? state_->GetCurrent(0) : nullptr;
  return current ? current->animationName() : kNone;
}

void SkeletonAnimation::AnimationTick(float scaledDelta, float unscaledDelta) {
  Step(unscaledTime ? unscaledDelta : scaledDelta);
}

void SkeletonAnimation::Step(float delta) {
  // Held here: a callback may build the skeleton afresh while this step still uses it.
  std::shared_ptr<Skeleton> skeleton = skeleton_;
  std::shared_ptr<AnimationState> state = state_;
  if (!skeleton || !state) return;
  // A callback may destroy this component. The reference then turns null, and it is tested after
  // each signal before any member is used again.
  Ref<SkeletonAnimation> self(this);
  // With timeScale 0.5, a delta of 0.02 seconds advances the tracks by 0.01.
  state->Update(delta * timeScale);
  state->Apply(*skeleton, false);
  // Runs before the world values are computed, so changes made to the local pose here go into IK
  // and this frame's result.
  UpdateLocal(*this);
  if (!self) return;
  skeleton->UpdateWorldTransform();
  UpdateWorld(*this);
  if (!self) return;
  UpdateComplete(*this);
  if (!self) return;
  // If a callback rebuilt the figure, the bone objects belong to the new skeleton, whose own first
  // step has already synced them.
  if (boneTransforms && skeleton == skeleton_) SyncBoneObjects();
  // Comes last because handlers may rebuild or destroy the figure: no member is used afterwards,
  // and the local pointer keeps the state alive during delivery.
  state->DeliverEvents();
}

Vec2 SkeletonAnimation::WorldToSkeleton(Vec3 world) const {
  return transform().InverseTransformPoint(world).xy();
}

Vec3 SkeletonAnimation::SkeletonToWorld(Vec2 p) const {
  return transform().TransformPoint(Vec3{p.x, p.y, 0});
}

bool SkeletonAnimation::BoneWorldPosition(std::string_view name, Vec3& out) {
  Bone* b = skeleton_ ? skeleton_->FindBone(name) : nullptr;
  // An unknown bone leaves `out` as it was.
  if (!b) return false;
  out = SkeletonToWorld(b->worldPosition());
  return true;
}

Vec3 SkeletonAnimation::BoneWorldPosition(std::string_view name) {
  Vec3 p;
  if (BoneWorldPosition(name, p)) return p;
  Log::Warning("SkeletonAnimation on '", gameObject().name(), "': no bone '", name, "'");
  // The object's own position stands in for a missing bone.
  return transform().position();
}

float SkeletonAnimation::BoneWorldRotation(std::string_view name) {
  Bone* b = skeleton_ ? skeleton_->FindBone(name) : nullptr;
  if (!b) return 0;
  // (a, c) is the bone's x axis in skeleton space. It is transformed as a direction, so the
  // object's position has no part in the angle: (0, 1) on an unrotated object gives 90 degrees.
  Vec3 axis = transform().TransformVector(Vec3{b->a, b->c, 0});
  return mathf::Atan2Deg(axis.y, axis.x);
}

Vec3 SkeletonAnimation::SlotWorldPosition(std::string_view name) {
  Slot* s = skeleton_ ? skeleton_->FindSlot(name) : nullptr;
  if (!s) return transform().position();
  // A slot has no position of its own, so its bone's is used. The attachment's offset is not
  // included.
  return SkeletonToWorld(s->bone->worldPosition());
}

Transform* SkeletonAnimation::BoneTransform(std::string_view name) {
  if (!skeleton_) return nullptr;
  int i = skeleton_->data().FindBone(name);
  // boneObjects_ runs parallel to the bones but is empty or partly filled until BuildBoneObjects
  // is done.
  if (i < 0 || i >= static_cast<int>(boneObjects_.size())) return nullptr;
  GameObject* g = boneObjects_[i].get();
  return g ? &g->transform() : nullptr;
}

void SkeletonAnimation::BuildBoneObjects() {
  boneObjects_.clear();
  for (const Bone& b : skeleton_->bones()) {
    // Finding the parent's object relies on parents coming first: its entry was added earlier in
    // this same loop.
    Transform* parent = b.parent() ? BoneTransform(b.parent()->name()) : &transform();
    if (!parent) parent = &transform();
    // A copy of a built figure already has its bone objects; they are reused.
    Transform* existing = parent->Find(b.name());
    GameObject* g = existing ? &existing->gameObject() : CreateGameObject(b.name(), parent);
    boneObjects_.emplace_back(g);
  }
}

void SkeletonAnimation::SyncBoneObjects() {
  auto& bones = skeleton_->bones();
  for (size_t i = 0; i < bones.size() && i < boneObjects_.size(); ++i) {
    GameObject* g = boneObjects_[i].get();
    if (!g) continue;
    const Bone& b = bones[i];
    // The bone relative to its parent bone (or to the figure, for the root).
    float a = b.a, bb = b.b, c = b.c, d = b.d, tx = b.worldX, ty = b.worldY;
    if (const Bone* p = b.parent()) {
      // The bone's matrix is multiplied by the inverse of its parent's. For a parent turned by 90
      // degrees (a 0, b -1, c 1, d 0) and a bone 5 above it, dx = 0 and dy = 5 give a local
      // position of (5, 0).
      float det = p->a * p->d - p->b * p->c;
      // A parent squashed flat has no inverse, so the child object keeps its last pose.
      if (std::fabs(det) < 1e-12f) continue;
      float ia = p->d / det, ib = -p->b / det, ic = -p->c / det, id = p->a / det;
      float dx = b.worldX - p->worldX, dy = b.worldY - p->worldY;
      a = ia * b.a + ib * b.c;
      bb = ia * b.b + ib * b.d;
      c = ic * b.a + id * b.c;
      d = ic * b.b + id * b.d;
      tx = ia * dx + ib * dy;
      ty = ic * dx + id * dy;
    }
    // The matrix is split into rotation and scale: sx is the length of the x axis, and sy is the
    // determinant over sx, so mirroring ends up in the sign of sy. For a = -1, d = 1 this gives a
    // rotation of 180 with scale (1, -1). Shear cannot be expressed and is lost.
    float sx = std::sqrt(a * a + c * c);
    float sy = sx > 1e-9f ? (a * d - bb * c) / sx : 0.0f;
    float rotation = mathf::Atan2Deg(c, a);
    Transform& t = g->transform();
    // The object's own local z is kept, since bones have no depth.
    Vec3 pos{tx, ty, t.localPosition().z};
    if (!Near(pos, t.localPosition())) t.SetLocalPosition(pos);
    Vec3 scale{sx, sy, 1};
    if (!Near(scale, t.localScale())) t.SetLocalScale(scale);
    Quat q = Quat::Euler(0, 0, rotation);
    Quat now = t.localRotation();
    if (std::fabs(q.z - now.z) > kPoseEpsilon || std::fabs(q.w - now.w) > kPoseEpsilon ||
        std::fabs(now.x) > kPoseEpsilon || std::fabs(now.y) > kPoseEpsilon) {
      t.SetLocalRotation(q);
    }
  }
}

RenderBounds SkeletonAnimation::bounds() const {
  RenderBounds local;
  if (!skeleton_) return local;
  for (const Slot* slot : skeleton_->drawOrder()) {
    const Attachment* att = slot->attachment;
    if (!att || att->indices.empty()) continue;
    const Bone& b = *slot->bone;
    // All four corners are needed, because under a rotated bone any of them can be the outermost.
    // Colour is not considered, so a fully transparent slot still counts.
    local.Encapsulate(b.LocalToWorld(att->boxMin));
    local.Encapsulate(b.LocalToWorld(att->boxMax));
    local.Encapsulate(b.LocalToWorld({att->boxMin.x, att->boxMax.y}));
    local.Encapsulate(b.LocalToWorld({att->boxMax.x, att->boxMin.y}));
  }
  return Affine2D::Of(transform()).Apply(local);
}

void SkeletonAnimation::Draw(DrawList& out) {
  if (!skeleton_) return;
  // Alpha multiplies through figure, slot and attachment: a tint of 0.5, a slot at 0.5 and an
  // attachment at 1 draw at 0.25.
  Color tint = skeleton_->color * color;
  if (tint.a <= 0) return;
  // One command for the whole figure keeps the draw list short; its triangles keep the
  // slots' draw order.
  Affine2D m = Affine2D::Of(transform());
  DrawCommand cmd = NewCommand();
  cmd.vertices.reserve(drawnVertices_);
  cmd.indices.reserve(drawnIndices_);
  for (const Slot* slot : skeleton_->drawOrder()) {
    const Attachment* att = slot->attachment;
    if (!att || att->indices.empty()) continue;
    Color colour = tint * slot->color * att->color;
    if (colour.a <= 0) continue;
    // Attachment indices count from the attachment's own first point. With 8 vertices already in
    // the command, its index 2 becomes 10.
    int first = static_cast<int>(cmd.vertices.size());
    for (const Vec2& p : att->points) {
      cmd.vertices.push_back({m.Apply(slot->bone->LocalToWorld(p)), colour});
    }
    for (int i : att->indices) cmd.indices.push_back(first + i);
  }
  // Sizes are noted before the command is moved away, and they serve the next frame's reserve
  // calls.
  drawnVertices_ = cmd.vertices.size();
  drawnIndices_ = cmd.indices.size();
  if (!cmd.indices.empty()) out.Add(std::move(cmd));
}

}  // namespace eng
