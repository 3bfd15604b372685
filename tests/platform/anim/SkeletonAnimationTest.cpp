/*
 * Plays SkeletonAnimation figures through whole engine frames and checks what comes out: track
 * timing, events, skins, IK, drawing and control by an Animator. The fixture registers a small
 * "Arm" skeleton before each test and builds figures by data name; tests then change the state or
 * skeleton, run frames, and read the pose, the collected signals or a freshly built render queue.
 * Times in the data are seconds and runs are counted in frames of 1/60 s, so an expected frame is
 * the time times 60, rounded up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/MethodTable.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SortingLayers.h"

using namespace eng;
using Strings = std::vector<std::string>;

namespace {

// An arm of two unit bones along x, a target bone at (1, 1), three animations.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "length": 1},
            {"name": "hand", "parent": "arm", "x": 1, "length": 1},
            {"name": "target", "parent": "root", "x": 1, "y": 1}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "hand", "bone": "hand", "attachment": "hand"},
            {"name": "badge", "bone": "arm", "attachment": "badge"}],
  "skins": {
    "default": {"arm": {"arm": {"shape": "roundedRect", "x": 0.5, "width": 1, "height": 0.2,
                                "radius": 0.05, "color": "#808080"}},
                "hand": {"hand": {"shape": "circle", "radius": 0.1}}},
    "red": {"arm": {"arm": {"shape": "polygon", "points": [0, -0.1, 1, -0.1, 1, 0.1, 0, 0.1],
                            "color": "#ff0000"}},
            "badge": {"badge": {"shape": "circle", "x": 0.5, "radius": 0.05}}}},
  "events": {"Fire": {}, "Sound": {"string": "thud"}},
  "ik": [{"name": "reach", "bones": ["arm", "hand"], "target": "target", "mix": 0}],
  "animations": {
    "a": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
          "events": [{"time": 0.51, "name": "Fire"}]},
    "b": {"duration": 0.5, "bones": {"hand": {"rotate": [[0, 0], [0.5, 45]]}}},
    "loop": {"duration": 0.4, "bones": {"arm": {"rotate": [[0, 0], [0.4, 0]]}},
             "events": [{"time": 0.11, "name": "Sound"}]}}})";

// Length of one engine frame in seconds, for turning frame counts back into track time.
constexpr double kFrame = 1.0 / 60.0;

class SkeletonTest : public anim_test::AnimTest {
 protected:
  // A refused kArm is a fatal failure here, so gtest skips the test body instead of running it
  // against a skeleton that isn't there.
  void SetUp() override {
    AnimTest::SetUp();
    ASSERT_NE(AnimLibrary::Get().AddSkeletonJson("Arm", kArm), nullptr);
  }
  // The object is switched off while the fields are filled in, so the component first becomes
  // active with its data, skin and bone option in place. On an active object it would come up
  // without data, as FigureAddedInCodeTakesDataHandedToIt shows.
  SkeletonAnimation* Make(const std::string& data, const std::string& skin = "",
                          bool bones = false) {
    GameObject* g = CreateGameObject("figure");
    g->SetActive(false);
    auto* s = g->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = data;
    s->initialSkinName = skin;
    s->boneTransforms = bones;
    g->SetActive(true);
    return s;
  }
  static Vec2 Tip(const Bone& b) { return b.LocalToWorld({b.data().length, 0}); }
  // Builds the queue anew on each call, so a skin change can be checked without running another
  // frame, and keeps the commands that came from this figure.
  std::vector<DrawCommand> Drawn(const SkeletonAnimation* s) {
    std::vector<DrawCommand> out;
    // Commands are matched by address, and a base part may lie at a different address from the
    // whole object, so the pointer is turned into a Renderer before it loses its type.
    const void* source = static_cast<const Renderer*>(s);
    for (const DrawCommand& c : RenderQueue::Get().Build().commands()) {
      if (c.source == source) out.push_back(c);
    }
    return out;
  }
  // One vertex of the colour is enough. Vertices with zero alpha don't count, so a part that has
  // faded out completely reads as not drawn.
  bool DrawsColour(const SkeletonAnimation* s, const char* hex) {
    Color want;
    Color::FromHex(hex, want);
    for (const DrawCommand& c : Drawn(s)) {
      for (const DrawVertex& v : c.vertices) {
        if (std::fabs(v.color.r - want.r) < 1e-3f && std::fabs(v.color.g - want.g) < 1e-3f &&
            std::fabs(v.color.b - want.b) < 1e-3f && v.color.a > 0) {
          return true;
        }
      }
    }
    return false;
  }
};

// One row of QueueTest: what plays first, how long it has run when "b" is queued behind it, and
// when "b" must take over.
struct QueueCase {
  const char* name;
  const char* first;
  bool firstLoops;
  int framesBeforeQueue;
  float mix;
  // Above zero it counts from the first entry's start. Otherwise it counts from that entry's end:
  // -0.3 on a 1 s animation gives 0.7, and 0 with a mix of 0.2 gives 0.8, so that the fade
  // finishes just as the animation does.
  float delay;
  double startsAt;  // seconds after the first entry began
};
// gtest finds this overload by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class QueueTest : public SkeletonTest, public ::testing::WithParamInterface<QueueCase> {};

// Steps one frame at a time until the queued entry becomes the current one, then compares that
// frame and the entry's own clock with the row.
TEST_P(QueueTest, QueuedEntryStartsAtItsTimeAndKeepsTheOvershoot) {
  const QueueCase& c = GetParam();
  SkeletonAnimation* s = Make("Arm");
  s->state()->data().defaultMix = c.mix;
  s->state()->SetAnimation(0, c.first, c.firstLoops);
  engine.RunFrames(c.framesBeforeQueue);
  auto queued = s->state()->AddAnimation(0, "b", false, c.delay);
  int frame = c.framesBeforeQueue;
  // The cap of 200 frames ends the loop when the entry never starts; the frame comparison below
  // then fails.
  while (frame < 200 && s->state()->GetCurrent(0) != queued) {
    engine.RunFrames(1);
    ++frame;
  }
  // The first frame at or after the start time: 0.7 s gives 42. The small amount taken off keeps a
  // rounding error in the product from lifting a whole number to the next frame.
  int expected = static_cast<int>(std::ceil(c.startsAt * 60 - 1e-4));
  EXPECT_EQ(frame, expected) << "started at " << frame * kFrame << " s";
  // The entry's clock runs from the moment it was due, not from the frame that noticed it.
  EXPECT_NEAR(queued->trackTime, frame * kFrame - c.startsAt, 1e-4);
  EXPECT_FLOAT_EQ(queued->mixDuration, c.mix);
}

// In the last row 30 frames are 0.5 s, inside the second 0.4 s pass of "loop". A delay of 0 waits
// for the end of that pass, 0.8 s, and not for the first end, which has gone by.
INSTANTIATE_TEST_SUITE_P(
    Delays, QueueTest,
    ::testing::Values(QueueCase{"AtTheEnd", "a", false, 0, 0, 0, 1.0},
                      QueueCase{"TheFadeEndsAtTheEnd", "a", false, 0, 0.2f, 0, 0.8},
                      QueueCase{"NegativeDelayBeforeTheEnd", "a", false, 0, 0, -0.3f, 0.7},
                      QueueCase{"PositiveDelayFromTheStart", "a", false, 0, 0.2f, 0.3f, 0.3},
                      QueueCase{"AfterTheLoopUnderWay", "loop", true, 30, 0, 0, 0.8}),
    [](const auto& row) { return std::string(row.param.name); });

struct CompleteCase {
  const char* name;
  const char* animation;
  bool loop;
  float mixOut;  // > 0: a queued entry fades this one out at its end
  // Frame counts, as text, at which Complete must fire: "a" lasts 1 s and ends on frame 60, "loop"
  // lasts 0.4 s and ends every 24 frames.
  Strings frames;
};
void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }

class CompleteTest : public SkeletonTest, public ::testing::WithParamInterface<CompleteCase> {};

// Listens on the entry and on the state at once; both must report the same frames, with no repeat
// after a non-looping animation has ended.
TEST_P(CompleteTest, CompletionFiresOncePerPass) {
  const CompleteCase& c = GetParam();
  SkeletonAnimation* s = Make("Arm");
  Strings seen, seenByState;
  auto entry = s->state()->SetAnimation(0, c.animation, c.loop);
  entry->Complete += [&](TrackEntry&) { seen.push_back(std::to_string(Time::frameCount())); };
  s->state()->Complete += [&](TrackEntry& e) {
    // The state reports for whatever plays on it, so the queued "b" has to be kept out of the
    // list.
    if (&e == entry.get()) seenByState.push_back(std::to_string(Time::frameCount()));
  };
  if (c.mixOut > 0) {
    s->state()->data().defaultMix = c.mixOut;
    // With a 0.2 s mix "b" takes over at 0.8 s, so "a" is no longer current when it reaches its
    // end at frame 60. It must still complete there while fading out.
    s->state()->AddAnimation(0, "b", false, 0);
  }
  // Covers the fifth end of "loop" at frame 120 and stops short of the sixth at 144.
  engine.RunFrames(130);
  EXPECT_EQ(seen, c.frames);
  EXPECT_EQ(seenByState, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, CompleteTest,
    ::testing::Values(CompleteCase{"NonLooping", "a", false, 0, {"60"}},
                      CompleteCase{"NonLoopingFadingOut", "a", false, 0.2f, {"60"}},
                      CompleteCase{"Looping", "loop", true, 0, {"24", "48", "72", "96", "120"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The state's list records when an event came, the entry's list what it carried. Replacing the
// animation twice then shows that the start time decides which keys are still ahead.
TEST_F(SkeletonTest, EventsReachEntryAndStateOncePerPassAndNotBeforeAStartTime) {
  SkeletonAnimation* s = Make("Arm");
  Strings byEntry, byState;
  s->state()->Event += [&](TrackEntry&, const SkeletonEvent& e) {
    byState.push_back(e.name + "@" + std::to_string(Time::frameCount()));
  };
  auto loop = s->state()->SetAnimation(0, "loop", true);
  loop->Event +=
      [&](TrackEntry&, const SkeletonEvent& e) { byEntry.push_back(e.name + ":" + e.stringValue); };
  engine.RunFrames(60);
  // 0.11 s, 0.51 s, 0.91 s: frames 7, 31, 55.
  EXPECT_EQ(byState, (Strings{"Sound@7", "Sound@31", "Sound@55"}));
  // The key in "loop" gives only a time and a name; "thud" comes from the event's definition in
  // the skeleton.
  EXPECT_EQ(byEntry, (Strings{"Sound:thud", "Sound:thud", "Sound:thud"}));

  byState.clear();
  auto late = s->state()->SetAnimation(0, "a", false);
  // Set before the first frame runs, so the entry begins at 0.6 s and the earlier key is not
  // caught up on.
  late->trackTime = 0.6;  // past the Fire at 0.51
  engine.RunFrames(60);
  EXPECT_EQ(byState, Strings{});
  s->state()->SetAnimation(0, "a", false);
  engine.RunFrames(60);
  // 120 frames had run when "a" was set again from its beginning, and 0.51 s is reached on the
  // 31st frame after that.
  EXPECT_EQ(byState, (Strings{"Fire@151"}));
}

// Goes from default to red and back, checking after each step which skin owns the attachments in
// the slots. No frame is run, so SetSkin itself must do the exchange.
TEST_F(SkeletonTest, SkinChangeLeavesNoAttachmentOfTheOldSkin) {
  SkeletonAnimation* s = Make("Arm");
  Skeleton& sk = *s->skeleton();
  const Skin* red = sk.data().FindSkin("red");
  EXPECT_EQ(sk.skinName(), "default");
  EXPECT_EQ(sk.FindSlot("badge")->attachment, nullptr);  // only the red skin has one

  ASSERT_TRUE(sk.SetSkin("red"));
  EXPECT_EQ(sk.skinName(), "red");
  EXPECT_TRUE(DrawsColour(s, "#ff0000"));
  EXPECT_TRUE(red->Owns(sk.FindSlot("arm")->attachment));
  EXPECT_TRUE(red->Owns(sk.FindSlot("badge")->attachment));
  EXPECT_NE(sk.FindSlot("hand")->attachment, nullptr);  // from the default skin

  ASSERT_TRUE(sk.SetSkin("default"));
  // A slot that the default skin cannot fill must end up empty. The badge is such a slot, as its
  // attachment exists in red alone.
  for (const Slot& slot : sk.slots()) {
    EXPECT_FALSE(red->Owns(slot.attachment)) << slot.name();
  }
  EXPECT_NE(sk.FindSlot("arm")->attachment, nullptr);
  EXPECT_FALSE(DrawsColour(s, "#ff0000"));
  // Returning to the setup pose looks for the badge again under the current skin and must still
  // find none.
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(sk.FindSlot("badge")->attachment, nullptr);

  // An unknown skin is refused and the current one stays in use.
  EXPECT_FALSE(sk.SetSkin("blue"));
  EXPECT_EQ(sk.skinName(), "default");
}

TEST_F(SkeletonTest, InitialSkinTintAndPlacementReachTheDrawList) {
  SkeletonAnimation* s = Make("Arm", "red");
  s->SetSortingLayer("Characters");
  s->sortingOrder = 7;
  s->transform().SetPosition({5, 0, 0});
  s->skeleton()->SetColor({0.5f, 1, 1, 1});
  engine.RunFrames(1);
  auto drawn = Drawn(s);
  // All three slots share one command; red fills the badge slot too, which is why two circles are
  // counted below.
  ASSERT_EQ(drawn.size(), 1u);  // the whole figure, slots back to front
  const DrawCommand& arm = drawn[0];
  EXPECT_EQ(arm.sortingLayer, SortingLayers::Get().IndexOf("Characters"));
  EXPECT_EQ(arm.order, 7);
  RenderBounds box = s->bounds();
  for (const DrawVertex& v : arm.vertices) EXPECT_TRUE(box.Contains(v.position));
  EXPECT_EQ(arm.indices.size(), 3u * (2 + 18 + 18));  // the arm's quad, hand and badge circles
  // The tint multiplies the attachment's colour: red 1 times 0.5 gives 0.5, while green stays 0.
  EXPECT_FLOAT_EQ(arm.vertices[0].color.r, 0.5f);     // red skin arm, half tinted
  EXPECT_FLOAT_EQ(arm.vertices[0].color.g, 0.0f);
  // The first vertex is the polygon's first point, (0, -0.1), moved by the object's x of 5.
  EXPECT_NEAR(arm.vertices[0].position.x, 5.0f, 1e-5);
  EXPECT_NEAR(arm.vertices[0].position.y, -0.1f, 1e-5);
}

// Raises the constraint's mix from 0 to 1, then flips the bend, then gives it a fixed point on a
// mirrored figure. Each change shows only after a frame has run.
TEST_F(SkeletonTest, IkReachesTheTargetByItsMixAndMirrorsWithTheFigure) {
  SkeletonAnimation* s = Make("Arm");
  Skeleton& sk = *s->skeleton();
  IkConstraint* ik = sk.FindIkConstraint("reach");
  ASSERT_NE(ik, nullptr);
  engine.RunFrames(1);
  // The data sets the mix to 0, so the arm lies straight and its two unit bones end at x 2.
  Vec2 rest = Tip(*sk.FindBone("hand"));
  EXPECT_NEAR(rest.x, 2.0f, 1e-5);

  ik->mix = 1;
  engine.RunFrames(1);
  Vec2 tip = Tip(*sk.FindBone("hand"));
  EXPECT_NEAR(tip.x, 1.0f, 1e-3);
  EXPECT_NEAR(tip.y, 1.0f, 1e-3);
  float elbowY = sk.FindBone("hand")->worldY;

  ik->bendDirection = -ik->bendDirection;
  engine.RunFrames(1);
  EXPECT_NEAR(Tip(*sk.FindBone("hand")).y, 1.0f, 1e-3);
  // With unit bones and a target at (1, 1) the elbow can sit at (1, 0) or (0, 1), so its height
  // changes by 1 while the tip stays put.
  EXPECT_GT(std::fabs(sk.FindBone("hand")->worldY - elbowY), 0.5f);  // the elbow swapped sides

  // The point lies within the arm's reach of 2, and its x of 0 is the same on either side of the
  // mirror.
  ik->SetTargetPosition({0, 1.5f});
  sk.SetFlipX(true);
  engine.RunFrames(1);
  tip = Tip(*sk.FindBone("hand"));
  EXPECT_NEAR(tip.x, 0.0f, 1e-3);
  EXPECT_NEAR(tip.y, 1.5f, 1e-3);
  EXPECT_LT(s->BoneWorldPosition("target").x, 0);  // mirrored
}

TEST_F(SkeletonTest, RotationOverrideTurnsABoneByItsWeight) {
  SkeletonAnimation* s = Make("Arm");
  Bone* arm = s->skeleton()->FindBone("arm");
  // Half weight turns the bone halfway from its own 0 degrees to 90, giving 45. The override stays
  // until it is cleared.
  arm->SetWorldRotationOverride(90, 0.5f);
  engine.RunFrames(1);
  EXPECT_NEAR(arm->WorldRotationX(), 45.0f, 1e-3);
  EXPECT_NEAR(s->BoneWorldRotation("hand"), 45.0f, 1e-3);  // children follow
  arm->ClearWorldRotationOverride();
  engine.RunFrames(1);
  EXPECT_NEAR(arm->WorldRotationX(), 0.0f, 1e-3);
}

// With boneTransforms on, each bone asked for has a Transform, and objects hung under it must move
// with the pose.
TEST_F(SkeletonTest, BonesAsChildObjectsFollowThePose) {
  SkeletonAnimation* s = Make("Arm", "", true);
  s->transform().SetPosition({2, 3, 0});
  Transform* hand = s->BoneTransform("hand");
  ASSERT_NE(hand, nullptr);
  GameObject* box = CreateGameObject("box", hand);
  box->transform().SetLocalPosition({1, 0, 0});  // at the hand's tip
  s->state()->SetAnimation(0, "a", false);
  // After 0.5 s the arm has turned about 45 degrees, so a child left in the setup pose would be
  // far off.
  engine.RunFrames(30);
  Vec3 want = s->SkeletonToWorld(Tip(*s->skeleton()->FindBone("hand")));
  Vec3 got = box->transform().position();
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  Vec3 bone = s->BoneWorldPosition("hand");
  EXPECT_NEAR(hand->position().x, bone.x, 1e-4);
  EXPECT_NEAR(hand->position().y, bone.y, 1e-4);
}

// Uses the Zombie from the assets instead of kArm, so the numbers and names here must follow that
// file when it changes.
TEST_F(SkeletonTest, SampleZombieWalksAttacksAndDies) {
  SkeletonAnimation* z = Make("Zombie", "green");
  ASSERT_TRUE(z->IsValid());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(z->skeleton()->bones().size(), 17u);
  EXPECT_EQ(z->skeleton()->skinName(), "green");
  Strings events;
  z->state()->Event += [&](TrackEntry&, const SkeletonEvent& e) { events.push_back(e.name); };
  z->state()->SetAnimation(0, "walk", true);
  engine.RunFrames(30);
  EXPECT_TRUE(DrawsColour(z, "#ff3030"));  // the green skin's red eyes
  z->state()->SetAnimation(0, "attack", false);
  z->state()->AddAnimation(0, "walk", true, 0);
  engine.RunFrames(60);
  // Gathered over the half second of walking, the attack and the queued walk, in the order they
  // were raised.
  EXPECT_EQ(events, (Strings{"Sound", "Fire"}));
  EXPECT_EQ(z->currentAnimationName(), "walk");
  auto death = z->state()->SetAnimation(0, "death", false);
  bool done = false;
  death->Complete += [&](TrackEntry&) { done = true; };
  engine.RunFrames(70);
  EXPECT_TRUE(done);
  EXPECT_LT(z->BoneWorldPosition("head").y, 0.5f);  // lying down
  EXPECT_FALSE(DrawsColour(z, "#ff3030"));          // the eyes have faded
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonTest, FigureAddedInCodeTakesDataHandedToIt) {
  // The object is already active, so the component starts with no data and stays invalid until
  // SetSkeletonData hands it some.
  auto* s = CreateGameObject("made")->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(s->IsValid());
  s->SetSkeletonData(AnimLibrary::Get().Skeleton("Arm"));
  ASSERT_TRUE(s->IsValid());
  s->state()->SetAnimation(0, "a", false);
  engine.RunFrames(30);
  EXPECT_NEAR(s->BoneWorldRotation("arm"), 45.0f, 1.0f);
  EXPECT_TRUE(warnings.empty());
}

// A faulty part is dropped and reported while the rest of the skeleton loads; only data with no
// bones or broken JSON yields null.
TEST_F(SkeletonTest, BadSkeletonDataIsReportedAndCostsOnlyItsPart) {
  auto d = AnimLibrary::Get().AddSkeletonJson("Bad", R"({
    "bones": [{"name": "root"}, {"name": "orphan", "parent": "nobody"}, {"name": "leg", "parent": "root"}],
    "slots": [{"name": "s", "bone": "orphan"}, {"name": "leg", "bone": "leg", "attachment": "leg"}],
    "skins": {"default": {"leg": {"leg": {"shape": "polygon", "points": [0, 0, 1, 0]},
                                  "foot": {"shape": "star"}}}},
    "animations": {"kick": {"bones": {"leg": {"rotate": [[0, 0], ["x", 1], [0.5, 30]], "spin": []}},
                            "events": [{"time": 0.1, "name": "Unknown"}]}}})");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->bones.size(), 2u);
  EXPECT_EQ(d->slots.size(), 1u);
  // The unknown parent, the slot on the dropped bone, the two-point polygon, the "star" shape, the
  // key with "x" for a time, the "spin" timeline and the undefined event.
  EXPECT_EQ(errors.size(), 7u);  // each fault named once
  ASSERT_NE(d->FindAnimation("kick"), nullptr);
  // The longest time among the keys that were kept, since the data gives no duration.
  EXPECT_FLOAT_EQ(d->FindAnimation("kick")->duration, 0.5f);

  EXPECT_EQ(AnimLibrary::Get().AddSkeletonJson("Empty", R"({"bones": []})"), nullptr);
  EXPECT_EQ(AnimLibrary::Get().AddSkeletonJson("Torn", R"({"bones": [)"), nullptr);

  SkeletonAnimation* missing = Make("NoSuchFigure");
  EXPECT_FALSE(missing->IsValid());
  engine.RunFrames(2);
  EXPECT_TRUE(Drawn(missing).empty());
}

}  // namespace

namespace {

// Counts the "Fire" calls its figure makes on it.
struct Strzal : Component {
  int ile = 0;
  void Fire() { ++ile; }
  // Puts Fire in the table under its name, which is how an event called "Fire" finds it.
  static void Methods(MethodTable& t) { t.Add("Fire", &Strzal::Fire); }
};
REGISTER_COMPONENT(Strzal);

// The controller's Aim state names the skeleton animation "a". Setting Go moves the Animator from
// Still to Aim, and Aim then plays on the track chosen by skeletonTrack.
TEST_F(SkeletonTest, AnAnimatorPlaysItsStatesOnItsOwnTrackAndTheirEventsCallMethods) {
  ASSERT_NE(AnimLibrary::Get().AddControllerJson("ArmDriver", R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "layers": [{"name": "Base", "defaultState": "Still", "states": [
      {"name": "Still"}, {"name": "Aim", "skeleton": "a", "length": 1, "loop": false}],
      "transitions": [{"from": "Still", "to": "Aim", "duration": 0.2, "fixedDuration": true,
                       "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})"),
            nullptr);
  SkeletonAnimation* s = Make("Arm");
  Strzal* own = s->gameObject().AddComponent<Strzal>();
  s->state()->SetAnimation(0, "loop", true);  // track 0 belongs to someone else
  auto* a = s->gameObject().AddComponent<Animator>();
  a->skeletonTrack = 2;
  a->SetController(AnimLibrary::Get().Controller("ArmDriver"));
  a->SetBool("Go", true);
  // Enough for the transition to begin and put its entry on track 2, well before the Fire key at
  // 0.51 s.
  engine.RunFrames(2);
  auto entry = s->state()->GetCurrent(2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animationName(), "a");
  EXPECT_FLOAT_EQ(entry->mixDuration, 0.2f) << "the transition's fade is the track's mix";
  EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "loop") << "track 0 is left alone";
  EXPECT_EQ(own->ile, 0);
  engine.RunFrames(40);  // past 0.51 s of "a"
  EXPECT_EQ(own->ile, 1) << "a driven state's event reaches the method, opted in or not";
  s->state()->SetAnimation(1, "a", false);
  // These 40 frames take track 1 past its own Fire key. Aim doesn't loop, so track 2 cannot add a
  // second call meanwhile.
  engine.RunFrames(40);
  EXPECT_EQ(own->ile, 1) << "an animation played straight on a track calls nothing";
}

}  // namespace
