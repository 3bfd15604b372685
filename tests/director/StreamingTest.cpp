// Placing segments, streaming them in ahead of a dragon and out behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RunCounters.h"
#include "director/SpamPoint.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "player/Dragon.h"
#include "tests/director/LevelFixture.h"
#include "world/Wieza.h"

namespace level_test {
namespace {

// Stands in for the dragon: runs along the top of the ground at a fixed speed with the
// camera on it, and starts the removal of passed segments every 3 s as the run hub does.
class BiegnacySmok : public eng::Component {
 public:
  float speed = 60;
  int framesWithoutGround = 0;
  float nextRemoval = 3;
  void Update() override {
    eng::Vec3 p = transform().position();
    p.x += speed * eng::Time::deltaTime();
    // The ray starts 40 units above the runner and reaches 200 down, so from y = 5 it covers 45 to
    // -155. The mask keeps it to layer 13, so other colliders cannot lift the runner.
    auto hit = eng::Physics2D::Raycast({p.x, p.y + 40}, {0, -1}, 200, 1u << 13);
    if (hit) {
      p.y = hit.point.y + 0.5f;
    } else {
      // A miss leaves y as it was, so the run goes on across a hole and the hole shows up only in
      // this count, which the long run requires to stay 0.
      ++framesWithoutGround;
    }
    transform().SetPosition(p);
    if (eng::Camera* cam = eng::Camera::main()) {
      cam->transform().SetPosition({p.x + 8, p.y + 3, -10});
    }
    if (eng::Time::time() >= nextRemoval) {
      // Stepping by 3 from the planned time, not from the current one, keeps the passes at 3, 6, 9
      // s even when a frame comes late.
      nextRemoval += 3;
      Sw().StartSequence(Sw().KasujLewel());
    }
  }
};

class Streaming : public LevelFlow {
 protected:
  // Switches off the camera's own following first; otherwise it would move the camera away from
  // where a test or the runner puts it.
  eng::GameObject* Smok(float x, float y) {
    if (eng::Camera* cam = eng::Camera::main()) {
      if (auto* f = cam->gameObject().GetComponent<eng::FollowCamera2D>()) f->SetEnabled(false);
    }
    eng::GameObject* g = eng::CreateGameObject("Smok");
    g->transform().SetPosition({x, y, 0});
    g->AddComponent<Dragon>();
    return g;
  }
  // Builds a bare segment with a container child but neither places it nor files it in a list; the
  // caller does that. The length goes into KoniecPoz, the distance by which placing moves the
  // world end.
  Lewel* Segment(float length) {
    eng::GameObject* g = eng::CreateGameObject("Segment");
    eng::GameObject* k = eng::CreateGameObject("Kontener");
    k->transform().SetParent(&g->transform());
    Lewel* l = g->AddComponent<Lewel>();
    l->Kontener = k;
    l->KoniecPoz = {length, 0, 0};
    return l;
  }
};

TEST_F(Streaming, PlacedSegmentLandsAtTheWorldEndAndMovesIt) {
  Sw().PozOfEnd = {30, 0, 0};
  Lewel* l = Segment(80);
  l->StartSequence(l->StartF());
  EXPECT_FLOAT_EQ(l->transform().position().x, 30);
  // The old end plus the segment's length: 30 + 80 = 110. The same value is filed as the segment's
  // end, which removal compares with the screen edge.
  EXPECT_FLOAT_EQ(Sw().PozOfEnd.x, 110);
  EXPECT_FLOAT_EQ(Sw().ListaPozXStart.back(), 110);
  EXPECT_EQ(Sw().ListaLewSkr.back().get(), l);
  EXPECT_TRUE(l->Kontener->activeSelf());
  EXPECT_FALSE(Sw().Wczytuje);
}

TEST_F(Streaming, LoadsWhenTheEndIsLessThanHundredAhead) {
  Smok(500, 5);
  // With the dragon at 500 the end is exactly 100 ahead, which must not load yet; 599.9 leaves
  // 99.9 and must.
  Sw().PozOfEnd = {600, 0, 0};
  engine.RunFrames(2);
  EXPECT_FALSE(Sw().Wczytuje);
  Sw().PozOfEnd = {599.9f, 0, 0};
  engine.RunFrames(1);
  EXPECT_TRUE(Sw().Wczytuje);
  Sw().Stop = true;
  // Without a preloaded library the scene loads but nothing files or places it:
  // streaming must not stay blocked for the rest of the run.
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Sw().Wczytuje; }, 120));
}

TEST_F(Streaming, BlankOrMissingSegmentDoesNotStallStreaming) {
  Complaints errors;
  Sw().StartSequence(Sw().WczytajLewel(" "));
  // A blank name leaves the flag clear at once, while an unknown name raises it and has to lower
  // it again after the failed load. A flag left up would block later loading.
  EXPECT_FALSE(Sw().Wczytuje);
  Sw().StartSequence(Sw().WczytajLewel("0_L_999"));
  EXPECT_TRUE(Sw().Wczytuje);
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Sw().Wczytuje; }, 30));
  EXPECT_FALSE(errors.lines.empty()) << "a missing segment is reported";
}

TEST_F(Streaming, RemovalTakesOnePassedSegmentPerSecond) {
  eng::Camera* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  if (auto* f = cam->gameObject().GetComponent<eng::FollowCamera2D>()) f->SetEnabled(false);
  engine.RunFrames(1);
  // The distance from the camera's centre to the left edge of the picture. Adding it to 126 puts
  // the edge itself, not the camera, at 126.
  const float offset = cam->transform().position().x - Sw().KrawedzObrazuL->position().x;
  cam->transform().SetPosition({126 + offset, 7, -10});
  engine.RunFrames(1);
  ASSERT_NEAR(Sw().KrawedzObrazuL->position().x, 126, 0.01);
  // The two lists run in parallel: entry i of ListaPozXStart is the end of segment i. Both are
  // emptied so that only the three segments below count.
  Sw().ListaLewSkr.clear();
  Sw().ListaPozXStart.clear();
  Lewel* first = nullptr;
  for (float end : {100.f, 180.f, 260.f}) {
    Lewel* l = Segment(80);
    if (!first) first = l;
    Sw().ListaLewSkr.push_back(l);
    Sw().ListaPozXStart.push_back(end);
  }
  Smok(140, 5);
  Sw().Stop = true;
  Sw().StartSequence(Sw().KasujLewel());
  // The edge at 126 is beyond 100 + 25, so the first segment goes as soon as the pass starts,
  // before a frame has run.
  EXPECT_EQ(Sw().ListaLewSkr.size(), 2u);
  EXPECT_FALSE(first->Kontener->activeSelf());
  // 70 frames are a little over a second, enough for the pass to come to the second segment, whose
  // limit is 205.
  engine.RunFrames(70);
  EXPECT_EQ(Sw().ListaLewSkr.size(), 2u) << "126 is not beyond 180 + 25";
}

TEST_F(Streaming, RemovalPassWithoutAPlayerEndsAtOnce) {
  Sw().ListaLewSkr = {Segment(10), Segment(10)};
  // The ends lie far to the left, so it is the missing player and not the distance that keeps both
  // segments.
  Sw().ListaPozXStart = {-1000, -990};
  auto pass = Sw().StartSequence(Sw().KasujLewel());
  EXPECT_FALSE(pass.IsRunning());
  EXPECT_EQ(Sw().ListaLewSkr.size(), 2u);
}

// A dragon runs through a whole streamed world: easy, hard, the boss-spawn segment and
// the chase, more than thirty segments in and out.
TEST_F(Streaming, DragonRunsThroughThirtySegments) {
  Complaints errors;
  EnterRun();
  Pd().WybranySwiat = 0;
  Pd().ZebraneMozgi = 1000;
  Pd().Zamek = 0;
  Pd().LevelZdobyty = 3;
  Lm().Reset();
  Lm().UstalPrzeciwnikowFFF();
  Lm().UstaleniaNaPlayGry();
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Lm().WczytujeLewele; }, 600));
  const size_t library = Sw().BiblLeweli.size();
  EXPECT_GE(library, 15u);

  const float start = Sw().PozOfEnd.x;
  eng::GameObject* smok = Smok(start - 40, 5);
  auto* bieg = smok->AddComponent<BiegnacySmok>();
  Sw().StartPozX = smok->transform().position().x;
  float sumKoniec = 0;
  // Counting starts from the segments already placed, because the distance is measured from the
  // world end as it stands now.
  int seen = Sw().PostawioneSegmenty;
  size_t mostPlaced = 0;
  int mostScenes = 0;
  bool bossTower = false;
  ASSERT_TRUE(RunUntil(
      engine,
      [&] {
        while (seen < Sw().PostawioneSegmenty) {
          ++seen;
          // Reads the newest entry for each step of the counter, so the sum relies on no more than
          // one segment being placed between two checks.
          sumKoniec += Sw().ListaLewSkr.back()->KoniecPoz.x;
        }
        mostPlaced = std::max(mostPlaced, Sw().ListaLewSkr.size());
        mostScenes = std::max(mostScenes, engine.scenes().sceneCount());
        for (auto& l : Sw().ListaLewSkr) {
          if (l && l->BossSpam && l->BossKontZamek && l->BossKontZamek->childCount() > 0) {
            eng::Transform* w = l->BossKontZamek->GetChild(0);
            // Overwritten at each look, so the value left is that of the last boss segment seen
            // with a tower in its container.
            bossTower = w->gameObject().layer() == 28 && w->localScale().x == 2 &&
                        w->gameObject().GetComponent<Wieza>() != nullptr;
          }
        }
        return Sw().PostawioneSegmenty >= 32 && Sw().UsunieteSegmenty >= 28;
      },
      60 * 120));
  // Each placement moves the end by its own KoniecPoz, so the lengths must add up to the whole
  // distance; a gap or an overlap would show here.
  EXPECT_NEAR(Sw().PozOfEnd.x - start, sumKoniec, 0.01);
  // About 190 units lie between the removal line behind and the load line ahead.
  EXPECT_LE(mostPlaced, 7u) << "passed segments leave the placed lists";
  EXPECT_LE(mostScenes, static_cast<int>(library) + 4) << "segments are reused, not reloaded";
  EXPECT_EQ(bieg->framesWithoutGround, 0) << "the ground joins from segment to segment";
  EXPECT_TRUE(bossTower) << "the boss-spawn segment shows the next castle's tower";
  EXPECT_TRUE(Lm().Poscig);
  EXPECT_TRUE(Sw().LewelZamekMenu.empty()) << "the menu castle goes once it is passed";
  // Buildings of passed segments went back to their pool.
  int points = 0;
  // The spawn points of the segments still placed set the upper limit for live buildings. If
  // passed segments kept theirs, the pool's count would grow beyond it.
  for (auto& l : Sw().ListaLewSkr) points += static_cast<int>(l->SpamPLista.size());
  ASSERT_TRUE(eng::Pools().Get("B"));
  EXPECT_LE(eng::Pools().Get("B")->spawnedCount(), points);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::SegmentsPlaced), Sw().PostawioneSegmenty);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::SegmentsRemoved), Sw().UsunieteSegmenty);
  EXPECT_TRUE(errors.lines.empty()) << errors.First();
}

}  // namespace
}  // namespace level_test
