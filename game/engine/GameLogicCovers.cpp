// GameLogic: what hits do to covered bubbles, and the covers' end-of-turn steps (colour and
// spark switches, released sparks, bubbles held by dragonflies).
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/Bubble.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BubbleCover.h"
#include "game/board/CoverBehaviour.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/board/ColorBubble.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/CoverAnimals.h"
#include "game/board/CoverColorSwitch.h"
#include "game/board/CoverCountdown.h"
#include "game/board/Cover_Mirror.h"
#include "game/board/Cover_SparSwitch.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameLogicScan.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Time.h"
#include "game/framework/AudioController.h"
#include "game/data/PlayerDataManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// The burst of a spark that pops or finds nothing to fly to.
void SparkBurst(Pellora::FxPool* fx, Vector3 worldPos) {
    // The burst is optional: without an FxPool, a particle pool or a free object, nothing is shown
    // and the callers carry on the same way.
    ObjectPool* pool = fx ? fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_SparkVFX) : nullptr;
    if (GameObject* go = pool ? pool->GetObject(0.4f) : nullptr) go->transform()->SetPosition(worldPos);
}

// Gives null for a null object and for one without children, and GetComponent may find nothing on
// the first child, so callers test the result before they fade it.
platform::SpriteRenderer* FirstChildSprite(GameObject* go) {
    if (!go || go->transform()->childCount() == 0) return nullptr;
    return go->transform()->GetChild(0)->gameObject()->GetComponent<platform::SpriteRenderer>();
}

// Later rounds fly faster, down to a floor: round 0 gives 0.45 s, round 1 gives 0.30 s, round 2
// gives 0.15 s, and from round 3 on it stays at 0.1 s.
float FlightBase(int round) { return std::max(0.45f - 0.15f * static_cast<float>(round), 0.1f); }
}  // namespace

// ---------------------------------------------------------------- hits

float GameLogic::HitBubbleLayers(Bubble* bubble, int life, int score, int postHash, ColorType removeColor) {
    if (!bubble) return 0;
    // The covers are asked from the end of the list to its start. The first one whose Hit returns
    // a time takes the hit, and that time becomes the result; an empty optional hands the hit to
    // the next cover. Hit gets the bubble itself and may shorten CoverTypes, so the size is read
    // again on each pass before the index is used.
    for (int i = static_cast<int>(bubble->CoverTypes.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(bubble->CoverTypes.size())) continue;
        const size_t at = static_cast<size_t>(i);
        const CoverHit hit{*this, *bubble, at, life, score, postHash};
        if (std::optional<float> time = CoverBehaviour::Of(bubble->CoverTypes[at]).Hit(hit)) return *time;
    }

    // Reached only when no cover took the hit. What follows is for bubbles of two or more colours,
    // hit by a real colour with life left in the hit; everything else costs no time.
    if (life == 0 || removeColor == ColorType::Null || !bubble->colorBubble ||
        bubble->colorBubble->ColorTypes.size() < 2)
        return 0;

    // A mixed bubble loses the colour that hit it.
    if (Pellora::FxPool* fx = fxPool.get())
        if (ObjectPool* pool = fx->GetColorBubbleParticlePool(removeColor))
            if (GameObject* go = pool->GetObject(1)) go->transform()->SetPosition(bubble->transform()->position());
    // A bubble of fixed scale grows by 0, not by a skipped tween: the tween still runs its 0.2 s
    // and its completion still makes the colour change.
    const float grow = bubble->IsStaticScale ? 0.0f : 0.1f;
    Ref<GameLogic> self(this);
    Ref<Bubble> target(bubble);
    // Runs 0.2 s after the hit, when the logic or the bubble may be gone or already on its way
    // out, so everything is checked again here and the cell is read here too.
    auto change = [self, target, removeColor, score] {
        if (!self || !target || !target->IsAlive() || target->IsBeingDestroyed) return;
        Bubble* b = target.get();
        Pellora::BubbleFactory* factory = self->BubbleFactory();
        BubbleGrid* grid = self->Level();
        if (!factory || !grid) return;
        const int r = b->Row(), c = b->Column();
        GameObject* effect = nullptr;
        if (Pellora::FxPool* fx = self->FxPool())
            if (ObjectPool* pool = fx->GetBlockerBubbleParticlePool(BlockerType::Blocker_Eye))
                effect = pool->GetObject(0.36f);
        // The reset may hand back another Bubble object than the one passed in, which is why row
        // and column were read first: the grid cell must point at whatever object came back. On
        // null the cell, the sound and the score are left alone.
        Bubble* fresh = factory->TryResetBubbleColor(b, removeColor, b->transform()->position(), 0, false, true);
        if (!fresh) return;
        if (r >= 0 && c >= 0 && grid->IsValidCellOrNewRow(r, c)) grid->SetBubble(r, c, fresh);
        if (effect && fresh->destory) {
            effect->transform()->SetParent(fresh->destory, false);
            effect->transform()->SetLocalScale(Vector3::one());
            effect->transform()->SetLocalPosition({});
        }
        self->CheckAndReposition(fresh, 0.3f, 0.5f);
        Bubble::PlaySound("sound_bubble_mix", Random::Range(0.9f, 0.95f), Random::Range(0.97f, 1.05f), 0, 1);
        self->UpdateScore(score);
    };
    // Both branches call change after 0.2 s. The timer stands in for the tween when there is no
    // main transform to scale, so the colour change doesn't depend on the visuals.
    if (bubble->main)
        platform::DOScale(bubble->main, bubble->main->localScale() + Vector3::one() * grow, 0.2f)
            .SetEase(platform::Ease::InOutSine)
            .OnComplete(change);
    else
        KestUtils::Instance()->DoBeforeTime_Once(0.2f, change);
    // The colour changes 0.2 s in, which leaves 0.22 s of the returned time for what the change
    // sets off.
    return 0.42f;
}

float GameLogic::HitReactiveCovers(Bubble* bubble, int postHash, bool reduceLife) {
    if (!bubble) return 0;
    bool any = false;
    // This pass only decides whether the bubble is concerned at all. One reactive type is enough,
    // and then the loop below calls React on the whole stack, not just on the reactive covers.
    for (CoverType t : bubble->CoverTypes)
        if (std::find(reactiveCoverTypes.begin(), reactiveCoverTypes.end(), t) != reactiveCoverTypes.end()) any = true;
    if (!any) return 0;
    for (int i = static_cast<int>(bubble->CoverTypes.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(bubble->CoverTypes.size())) continue;
        const size_t at = static_cast<size_t>(i);
        // Life is read from the bubble anew for each cover, so a cover further down sees what an
        // earlier React left. The score passed is 0, and the function itself always reports 0
        // seconds.
        CoverBehaviour::Of(bubble->CoverTypes[at]).React({*this, *bubble, at, bubble->Life, 0, postHash}, reduceLife);
    }
    return 0;
}

void GameLogic::HitSilkAround(int postHash, int row, int column) {
    // The level check comes first so that boards without silk skip the ring search.
    if (!GameStarted || !level_ || !LevelUses(bubbleFactory.get(), CoverType::Cover_Silk)) return;
    // Only the ring at distance 1 is touched. A bubble is chosen for its silk, but the call lets
    // its other covers react as well, and only if the bubble has a type listed in
    // reactiveCoverTypes.
    for (Bubble* b : LevelUtils::GetRing(*level_, row, column, 1, false))
        if (Living(b) && b->HasCover(CoverType::Cover_Silk)) HitReactiveCovers(b, postHash, false);
}

float GameLogic::FlySnowflake(Bubble* source, Vector3 from, GameObject* snowflake) {
    BubbleList pick;
    // With no running game, no source, no level or a source above the top row, pick stays empty
    // and the flake goes straight back to its pool.
    if (GameStarted && source && source->Row() >= top && level_) {
        // The flake gives a small snow to a cover-free bubble above the source, else to any.
        pick = FindTargetBubbles("Up", source);
        // Dead references are removed before the empty test. Otherwise a list of nothing but dead
        // ones would stop the wider search, and the random pick below could dereference null.
        std::erase_if(pick, [](const Ref<Bubble>& r) { return !r; });
        if (pick.empty()) pick = FindTargetBubbles("Normal", nullptr);
        std::erase_if(pick, [](const Ref<Bubble>& r) { return !r; });
    }
    if (pick.empty()) {
        ReturnToOwnPool(snowflake);
        return 0;
    }
    Bubble* target = pick[static_cast<size_t>(Random::Range(0, static_cast<int>(pick.size())))].get();
    const Vector3 to = target->transform()->position();
    // Flight time is a random 0.4 to 0.5 s plus 0.05 s per unit of distance, with the extra capped
    // at 0.25 s. A target 2 units away adds 0.1 s; from 5 units on the extra stays at 0.25 s, so
    // no flight exceeds 0.75 s.
    const float t = Random::Range(0.4f, 0.5f) + std::min(0.05f * (to - from).magnitude(), 0.25f);
    Ref<GameLogic> self(this);
    Ref<Bubble> into(target);
    Ref<GameObject> flake(snowflake);
    // Shared by the tween and by the plain timer, so the flake may be null here. The flake is
    // handed back after 1.5 s, well after its 0.3 s fade, and this is arranged before the logic is
    // checked so that it returns even if the logic is gone.
    auto arrive = [self, into, flake, to] {
        Vector3 at = flake ? flake->transform()->position() : to;
        if (flake) {
            if (platform::SpriteRenderer* sr = FirstChildSprite(flake.get())) platform::DOFade(sr, 0, 0.3f);
            KestUtils::Instance()->DoBeforeTime_Once(1.5f, [flake] {
                if (flake) ReturnToOwnPool(flake.get());
            });
        }
        if (!self) return;
        // The snow effect plays before the target is checked: a flake whose target popped or began
        // to drop during the flight still breaks up visibly, but adds no cover.
        CoverBehaviour::TakeEffect(self->FxPool(), CoverType::Cover_BigSnow, 0.15f, nullptr, at);
        Bubble* b = into.get();
        if (!b || !b->IsAlive() || b->IsBeingDestroyed || b->IsWaitToDrop) return;
        if (Pellora::BubbleFactory* f = self->BubbleFactory()) f->AddCover(b, CoverType::Cover_LitSnow, 0);
        if (GameScreenSeam* screen = self->GameScreen())
            screen->ShakeBubble(b, Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0},
                                Random::Range(0.03f, 0.05f), b->Row() == 0, false, 0.15f);
        KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [] {
            Bubble::PlaySoundIfFew("sound_covercadd_bigSnow", 1, 1, 1);
        });
    };
    if (!snowflake) {
        // Without a flake object the snow still lands, after the same 0.05 s delay plus flight
        // time that the animated path takes.
        KestUtils::Instance()->DoBeforeTime_Once(t + 0.05f, arrive);
        return std::max(t + 0.05f, 0.0f) + 0.2f;
    }
    // The flake spins once on its way while its sprite swings out to one side and back.
    Transform* ft = snowflake->transform();
    // Old tweens and the old angle are cleared first, since a tween still running on this
    // transform would compete with the new flight.
    platform::Tweens::Kill(ft, false);
    ft->SetLocalRotation(0);
    if (ft->childCount() > 0) {
        Transform* body = ft->GetChild(0);
        platform::Tweens::Kill(body, false);
        body->SetLocalPosition({});
        // The swing is on the child while the root flies straight. Two loops of t / 2 with the
        // same 0.05 s delay bring the sprite back to the centre just as the root arrives.
        platform::DOLocalMoveX(body, Random::Range(2.0f, 2.5f), t / 2)
            .SetDelay(0.05f)
            .SetEase(platform::Ease::OutCubic)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    const float turn = Random::Range(0, 100) < 50 ? -1.0f : 1.0f;
    platform::DOLocalRotate(ft, 360 * turn, t, platform::RotateMode::FastBeyond360)
        .SetDelay(0.05f)
        .SetEase(platform::Ease::InOutSine);
    platform::DOMove(ft, to, t).SetDelay(0.05f).SetEase(platform::Ease::Linear).OnComplete(arrive);
    // The 0.05 s start delay and the flight, plus 0.2 s for the landing.
    return std::max(t + 0.05f, 0.0f) + 0.2f;
}

// ---------------------------------------------------------------- sparks

void GameLogic::ReleaseSpark(int row, Vector3 position, float delay) {
    if (!GameStarted || row < top) return;
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    ObjectPool* pool = factory && factory->BubblePool ? factory->BubblePool->GetCoverPool(CoverType::Cover_Spark) : nullptr;
    // A missing spark pool falls back to the placeholder pool, so the spark can still be released
    // and later fly.
    if (!pool && factory && factory->BubblePool) pool = factory->BubblePool->PlaceholderCoverPool.get();
    GameObject* spark = pool ? pool->GetObject(0) : nullptr;
    if (!spark) return;
    spark->transform()->SetPosition(position);
    // The spark starts at scale 0 and hovers at once, but stays invisible until delay has passed
    // and it grows to 0.5. The hover loops without end; FlySpark kills it when the spark is
    // launched.
    spark->transform()->SetLocalScale(Vector3{});
    platform::DOMove(spark->transform(), position + Vector3{0, Random::Range(0.15f, 0.2f), 0},
                     Random::Range(0.5f, 0.65f))
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine);
    platform::DOScale(spark->transform(), 0.5f, 0.1f).SetDelay(delay);
    Ref<GameObject> ref(spark);
    // Each object is listed once, because every entry in the list gets its own launch in
    // ResolveCover_Spark.
    if (std::find(releasedSparkCovers.begin(), releasedSparkCovers.end(), ref) == releasedSparkCovers.end())
        releasedSparkCovers.push_back(ref);
}

std::vector<float> GameLogic::SparkLaunchTimes(int count, float delay) {
    std::vector<float> out;
    float t = delay + 0.1f;
    for (int i = 0; i < count; ++i) {
        // The step is negative for the first spark, which cancels the 0.1 added above, and then
        // grows. With delay 0 the launches are at 0, 0, 0.1, 0.3 and 0.6 s: the first two leave
        // together and each later gap is 0.1 s longer. A count of 0 gives an empty list.
        t += static_cast<float>(i - 1) * 0.1f;
        out.push_back(t);
    }
    return out;
}

float GameLogic::ResolveCover_Spark(int round, float delay) {
    std::vector<Ref<GameObject>> sparks;
    // Taking the whole list leaves releasedSparkCovers empty, so sparks released while these are
    // in the air collect there for a later call and aren't launched twice.
    sparks.swap(releasedSparkCovers);
    std::erase_if(sparks, [](const Ref<GameObject>& s) { return !s; });
    if (sparks.empty()) return 0;
    // Once the game isn't running there is nothing to aim at: the sparks burst where they hover,
    // go back to their pools and cost the turn no time.
    if (!GameStarted) {
        for (auto& s : sparks) {
            SparkBurst(FxPool(), s->transform()->position());
            ReturnToOwnPool(s.get());
        }
        return 0;
    }
    const std::vector<float> launch = SparkLaunchTimes(static_cast<int>(sparks.size()), delay);
    Ref<GameLogic> self(this);
    for (size_t i = 0; i < sparks.size(); ++i) {
        // Only the spark launched last may ask for the check for falling bubbles, so a volley
        // doesn't start one per spark.
        const bool last = i + 1 == sparks.size();
        Ref<GameObject> spark = sparks[i];
        KestUtils::Instance()->DoBeforeTime_Once(launch[i], [self, spark, last, round] {
            if (self) self->FlySpark(spark.get(), last, round);
        });
    }
    // The turn waits for the last spark: its launch, its longest flight (base + 0.45), the pop.
    const float base = FlightBase(round);
    // launch is never empty here because of the early return. In round 0 with no delay, three
    // sparks give max(1.45, 0.1 + 0.45 + 0.45 + 0.25 = 1.25), so 1.45 s; five sparks launch until
    // 0.6 s and give 1.75 s.
    return std::max(base + 1.0f, launch.back() + base + 0.45f + 0.25f);
}

int GameLogic::SparkHalfWaves(float duration) {
    // Truncated and then held between 2 and 5: 0.9 s gives 2.475 and so 2, 1.2 s gives 3, and 2 s
    // gives 5. The result must be a whole number, or the weave wouldn't end on the straight path.
    const int n = static_cast<int>(2.75f * duration);
    return n < 3 ? 2 : std::min(n, 5);
}

Vector3 GameLogic::SparkWiggle(Vector3 side, float offset, int halfWaves, float flown, float duration) {
    // The fraction is capped at 1 because the summed frame times can run past the duration, and a
    // duration of 0 counts as arrived. With 2 half waves the offset is full to one side at a
    // quarter of the way, zero at half, full to the other side at three quarters, and zero at the
    // end.
    const float f = duration > 0 ? std::min(flown / duration, 1.0f) : 1.0f;
    return side * (offset * std::sin(f * 3.14159265f * static_cast<float>(halfWaves)));
}

void GameLogic::FlySpark(GameObject* spark, bool isOver, int round) {
    if (!spark) return;
    if (!GameStarted || !level_) {
        ReturnToOwnPool(spark);
        return;
    }
    BubbleList candidates = FindTargetBubbles("Spark", nullptr);
    // Bubbles without a ColorBubble are dropped too, since the target's first colour is read
    // without a further check.
    std::erase_if(candidates, [](const Ref<Bubble>& r) { return !r || !r->colorBubble; });
    if (candidates.empty()) {
        SparkBurst(FxPool(), spark->transform()->position());
        ReturnToOwnPool(spark);
        return;
    }
    Bubble* target = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))].get();
    const ColorType colour = target->colorBubble->FirstColor();
    BubbleList hits;
    // The group to hit is fixed at launch, from the target and its first colour. If no match comes
    // back, the target alone is hit. The group goes into sparkTargetBubbles now, not on arrival,
    // so it is already on record while the spark flies.
    for (ColorBubble* m : LevelUtils::GetMatches(*level_, target->colorBubble, colour, true)) hits.emplace_back(m);
    if (hits.empty()) hits.emplace_back(target);
    for (auto& h : hits) sparkTargetBubbles.push_back(h);
    const Vector3 p2 = target->transform()->position();
    const Vector3 delta = p2 - spark->transform()->position();
    // The distance adds 0.15 s per unit, at most 0.45 s, which it reaches at 3 units. In round 1,
    // a target 2 units away takes 0.30 + 0.30 = 0.6 s. ResolveCover_Spark counts on this cap for
    // its waiting time.
    const float duration = FlightBase(round) + std::min(0.15f * delta.magnitude(), 0.45f);
    const float length = delta.magnitude();
    // A unit vector at right angles to the path: a delta of (3, 4) gives (-0.8, 0.6). If the spark
    // is already on the target there is no direction to divide by, so side is zero and the weave
    // vanishes.
    const Vector3 side = length > 1e-5f ? Vector3{-delta.y, delta.x, 0} * (1 / length) : Vector3{};
    const float offset =
        Random::Range(0.6f * duration, 0.75f * duration) * (Random::Range(0, 100) <= 50 ? -1.0f : 1.0f);
    const int halfWaves = SparkHalfWaves(duration);
    Bubble::PlaySound("sound_coverclear_sparkShoot", 0.7f, 1);
    Ref<GameLogic> self(this);
    Ref<GameObject> ref(spark);
    Ref<Transform> body(spark->transform()->childCount() > 0 ? spark->transform()->GetChild(0) : nullptr);
    // This ends the endless hover and any growth from ReleaseSpark, which would otherwise pull the
    // root off its flight.
    platform::Tweens::Kill(spark->transform(), false);
    if (body) platform::Tweens::Kill(body.get(), false);
    // The spark weaves across its straight path and arrives on it.
    auto flown = std::make_shared<float>(0.0f);
    platform::DOMove(spark->transform(), p2, duration)
        .SetEase(platform::Ease::Linear)
        .OnUpdate([body, flown, side, offset, halfWaves, duration] {
            *flown += platform::Time::deltaTime();
            // Only the child is moved sideways; the root keeps to the straight line. A spark
            // without a child therefore flies straight.
            if (body) body->SetLocalPosition(SparkWiggle(side, offset, halfWaves, *flown, duration));
        })
        .OnComplete([self, ref, body, hits, isOver, colour, p2] {
            if (ref) platform::Tweens::Kill(ref->transform(), false);
            if (body) {
                platform::Tweens::Kill(body.get(), false);
                body->SetLocalPosition({});
            }
            if (PlayerDataManager::Instance()->IsSound())
                if (AudioController* audio = AudioController::Instance())
                    audio->SoundStop("sound_coverclear_sparkShoot", 0, false);
            // It swells a little, then bursts.
            if (ref) {
                Transform* st = ref->transform();
                platform::DOScale(st, st->localScale() + Vector3::one() * 0.1f, 0.1f).OnComplete([self, ref, p2] {
                    Bubble::PlaySound("sound_coverclear_sparkBoom", 1, 1);
                    if (ref) ReturnToOwnPool(ref.get());
                    if (self) SparkBurst(self->FxPool(), p2);
                });
            }
            // The spark's burst and its return to the pool are set up above this check, so they
            // don't depend on the logic being alive. Only the damage does.
            if (!self) return;
            std::vector<Bubble*> list;
            // The bubbles were chosen at launch and may have popped since, so each is tested
            // again. Life is lowered here, before DestroyTiles receives the list.
            for (auto& h : hits)
                if (Bubble* b = h.get(); b && b->CanBeDestroyed() && b->IsAlive()) {
                    b->Life -= 1;
                    list.push_back(b);
                }
            if (list.empty()) return;
            const bool mixed = self->BubbleFactory() && self->BubbleFactory()->MixColorsOpenParam;
            // The fall check is left out for all but the last spark, and also when a
            // DelayCheckFall timer is already running.
            const bool checkFall = isOver && !KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("DelayCheckFall");
            self->DestroyTiles(list, self->CurPostHash(), false, false, true, checkFall, true,
                               mixed ? colour : ColorType::Null, false);
        });
}

// ---------------------------------------------------------------- switches

void GameLogic::ResolveCover_ColorSwitch() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), CoverType::Cover_ColorSwitch)) return;
    Ref<GameLogic> self(this);
    // The switch happens 0.05 s later, so the logic is held by reference and tested again before
    // use.
    KestUtils::Instance()->DoBeforeTime_Once(0.05f, [self] {
        if (self) self->ApplyColorSwitch();
    });
}

void GameLogic::ApplyColorSwitch() {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    if (!factory || !level_) return;
    ForLivingCovers<CoverColorSwitch>([&](CoverColorSwitch& cover, Bubble& b) {
        if (!b.colorBubble) return;
        // The cell is read before the reset, as the bubble may be replaced by another object. Then
        // the cover picks its next colour, and the bubble follows that curColor.
        const int r = b.Row(), c = b.Column();
        cover.switchColor(factory);
        if (cover.curColor == ColorType::Null) return;
        Bubble* fresh = factory->TryResetBubbleColor(&b, cover.curColor, b.transform()->position(), 0, false, false);
        // Getting the same object back means the grid already holds the right bubble; only a new
        // object has to be stored in the cell and repositioned.
        if (!fresh || fresh == &b) return;
        if (r >= 0 && c >= 0 && level_->IsValidCellOrNewRow(r, c)) level_->SetBubble(r, c, fresh);
        CheckAndReposition(fresh, 0.3f, 0);
    });
    // Done once after all the covers have switched, so the set of available colours reflects the
    // finished board.
    UpdateAvailableColors(false);
}

void GameLogic::ResolveCover_SparSwitch() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), CoverType::Cover_SparSwitch)) return;
    KestUtils::Instance()->DoBeforeTime_Once(0.05f, [] {
        ForLivingCovers<Cover_SparSwitch>([](Cover_SparSwitch& c, Bubble&) { c.CustomUpdate(false); });
    });
}

void GameLogic::ResolveCover_CountDown() {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), CoverType::Cover_CountDown)) return;
    // Counts in the same call, whereas the two switches above wait 0.05 s.
    ForLivingCovers<CoverCountdown>([](CoverCountdown& c, Bubble&) { c.CountDown(); });
}

// ---------------------------------------------------------------- dragonflies

float GameLogic::ResolveCover_Dragonfly(float delay) { return LandDragonflies(delay, 0); }

float GameLogic::LandDragonflies(float delay, int depth) {
    // Dead references go first because the nearest-bubble search below dereferences each entry
    // unchecked.
    std::erase_if(FlightDragonfly, [](const Ref<Bubble>& b) { return !b; });
    if (!LevelUses(bubbleFactory.get(), CoverType::Cover_Dragonfly) || FlightDragonfly.empty() || !level_) return 0;
    // The test below is Row > t. With top at 0 this admits row 0; with top at 4, t is 5 and the
    // first landing row is 6.
    const int t = top == 0 ? -1 : top + 1;
    std::vector<EmptyTileInfo> cells;
    // The cells are copied so that the indices drawn below stay valid while FindFloatingIslands is
    // called inside the loop.
    for (const EmptyTileInfo& e : LevelUtils::curLandOutEdges)
        if (e.Row > t && e.Row <= bottom) cells.push_back(e);
    const int n = static_cast<int>(cells.size());
    const int k = std::min(n, static_cast<int>(FlightDragonfly.size()));
    float result = 0;
    // At most one cell per held bubble is drawn. If no list comes back, nothing lands in this pass
    // and the bubbles are left to the retry below.
    std::vector<int> order = k > 0 ? KestUtils::getRandomIntList(0, n, k, false).value_or(std::vector<int>{})
                                   : std::vector<int>{};
    for (int idx : order) {
        if (idx < 0 || idx >= n || FlightDragonfly.empty()) continue;
        const EmptyTileInfo& cell = cells[static_cast<size_t>(idx)];
        // The row below the grid is a new row: the grid grows before a bubble goes there.
        while (cell.Row >= static_cast<int>(level_->Rows.size())) level_->AddRow();
        // Checked again at landing time, since the cell may have been filled after the list was
        // made.
        if (!level_->IsValidCellOrNewRow(cell.Row, cell.Column) ||
            level_->GetBubble(cell.Row, cell.Column, false) != nullptr)
            continue;
        // The cell picks its bubble, not the other way round: of those still held, the nearest one
        // comes down here.
        float best = 999;
        size_t bi = 0;
        for (size_t i = 0; i < FlightDragonfly.size(); ++i) {
            Vector3 p = FlightDragonfly[i]->transform()->position();
            float d = std::hypot(p.x - cell.Position.x, p.y - cell.Position.y);
            if (d < best) {
                best = d;
                bi = i;
            }
        }
        Ref<Bubble> held = FlightDragonfly[bi];
        // Removed at once so the next cell can't choose the same bubble; held carries the
        // reference on into the landing callback.
        FlightDragonfly.erase(FlightDragonfly.begin() + static_cast<long>(bi));
        Bubble* b = held.get();
        b->SetRow(cell.Row);
        b->SetColumn(cell.Column);
        // The cell is claimed before the flight starts. The next cells and the scan at the end of
        // the loop thus see it as occupied, while the collider is switched on only when the bubble
        // arrives.
        level_->SetBubble(cell.Row, cell.Column, b);
        b->IsBeingDestroyed = false;
        b->IsWaitToDrop = false;
        // 0.15 s per unit plus a random 0.3 to 0.4 s: a bubble 4 units away needs 0.9 to 1.0 s.
        // The result keeps the latest arrival, with the delay included.
        const float d = best * 0.15f + Random::Range(0.3f, 0.4f);
        result = std::max(result, d + delay);
        const Vector3 to{cell.Position.x, cell.Position.y, 0};
        Ref<GameLogic> self(this);
        if (CoverDragonfly* fly = CoverDragonfly::Of(b)) fly->Flight_Fly();
        platform::Tweens::Kill(b->transform(), false);
        platform::DOMove(b->transform(), to, d)
            .SetDelay(delay)
            .SetEase(platform::Ease::InOutSine)
            .OnComplete([self, held, to] {
                if (!held) return;
                platform::Tweens::Kill(held->transform(), false);
                held->transform()->SetPosition(to);
                held->SetColliderEnabled(true);
                held->IsWaitToDrop = false;
                if (CoverDragonfly* fly = CoverDragonfly::Of(held.get())) fly->Flight_Over();
                if (self) self->CheckAndReposition(held.get(), 0.3f, 0);
                Bubble::PlaySound("sound_dragonfly_over", Random::Range(0.55f, 0.65f), 1, 0, 2);
            });
        LevelUtils::FindFloatingIslands(*level_, bottom);
    }
    // Fewer free cells than held bubbles: the rest try one row further down, a little later. The
    // depth cap keeps a board without any landing cell from recursing for ever.
    if (!FlightDragonfly.empty() && depth < MaxDragonflyDepth) {
        // With five bubbles held and three free cells, three land now and two go on to the next
        // pass, which allows one more row and starts 0.1 s later. bottom is a member and keeps its
        // new value after the call. The new scan must come before the retry, which reads the
        // landing edges again.
        bottom += 1;
        LevelUtils::FindFloatingIslands(*level_, bottom);
        result = std::max(result, LandDragonflies(delay + 0.1f, depth + 1));
    }
    return result;
}


// ---------------------------------------------------------------- bees and moths

namespace {
bool InList(const GameLogic::BubbleList& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

bool HasAny(const Bubble* b, std::initializer_list<CoverType> kinds) {
    for (CoverType k : kinds)
        if (b->HasCover(k)) return true;
    return false;
}
}  // namespace

bool GameLogic::CanAnimalLand(const Bubble* b, CoverType animal, bool forTrail) const {
    if (!b || !b->IsAlive()) return false;
    // forTrail false asks whether an animal may fly to this bubble; true asks whether the bubble
    // it is leaving may take honey or silk. That bubble is already in flyCheckedBubbles and still
    // carries the animal, so both of those tests are skipped for a trail.
    if (!forTrail && InList(flyCheckedBubbles, b)) return false;
    if (!b->canBeSelected || b->Life != 1) return false;
    const bool bee = animal == CoverType::Cover_Bee;
    // The lists differ on purpose of the kind: honey doesn't stop a bee, but a moth is refused by
    // honey, bees and silk, and a bee by silk and moths. A second animal of the same kind is
    // refused further down, and only for a landing.
    if (bee) {
        if (HasAny(b, {CoverType::Cover_Dragonfly, CoverType::Cover_SparSwitch, CoverType::Cover_Silk,
                       CoverType::Cover_Moth, CoverType::Cover_BigSnow, CoverType::Cover_LitSnow,
                       CoverType::Cover_Spark}))
            return false;
    } else if (HasAny(b, {CoverType::Cover_Bee, CoverType::Cover_Honey, CoverType::Cover_Dragonfly,
                          CoverType::Cover_SparSwitch, CoverType::Cover_Silk, CoverType::Cover_BigSnow,
                          CoverType::Cover_LitSnow, CoverType::Cover_Spark})) {
        return false;
    }
    if (!forTrail && b->HasCover(animal)) return false;
    if (!b->blockerBubble) return true;
    if (bee) {
        BlockerType t = b->blockerBubble->Type;
        // A bee may sit on a stone but leaves no honey there. Air and football blockers refuse it
        // outright; other blockers, and all blockers for a moth, depend on CanBeDestroyed.
        if (t == BlockerType::Blocker_Stone) return !forTrail;
        if (t == BlockerType::Blocker_Air || t == BlockerType::Blocker_Football) return false;
    }
    return b->CanBeDestroyed();
}

bool GameLogic::CanAnimalStopOver(const Bubble* b) const {
    // The looser rule for when no proper landing was found: up to 2 lives, and it requires one of
    // the covers that can block a landing. It tests flyTakenBubbles, because collect has already
    // put the refused neighbours into flyCheckedBubbles.
    return b && b->IsAlive() && b->canBeSelected && !InList(flyTakenBubbles, b) && b->Life <= 2 &&
           HasAny(b, {CoverType::Cover_Honey, CoverType::Cover_Silk, CoverType::Cover_BigSnow,
                      CoverType::Cover_LitSnow}) &&
           !HasAny(b, {CoverType::Cover_Bee, CoverType::Cover_Moth});
}

void GameLogic::ResolveCover_Bee() { ScheduleMoveAnimals(CoverType::Cover_Bee); }

void GameLogic::ResolveCover_Moth() { ScheduleMoveAnimals(CoverType::Cover_Moth); }

void GameLogic::ScheduleMoveAnimals(CoverType animal) {
    if (!GameStarted || !LevelUses(bubbleFactory.get(), animal)) return;
    Ref<GameLogic> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.05f, 0.07f), [self, animal] {
        if (self) self->MoveAnimals(animal);
    });
}

void GameLogic::MoveAnimals(CoverType animal) {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    if (!factory || !level_) return;
    const CoverType trail = animal == CoverType::Cover_Bee ? CoverType::Cover_Honey : CoverType::Cover_Silk;
    const char* trailSound = animal == CoverType::Cover_Bee ? "sound_coveradd_honey" : "sound_coveradd_silk";
    auto move = [&](BubbleCover& cover, Bubble& ownBubble) {
        BubbleCover* a = &cover;
        // A placeholder cover (a kind with no pool) moves too, without the animal's animation.
        auto* anim = dynamic_cast<CoverAnimal*>(a);
        Bubble* own = &ownBubble;
        if (own->Row() < top || own->Row() > bottom || !own->HasCover(animal)) return;
        const Vector3 p = a->transform()->position();
        // Two lists with different meanings: checked holds every bubble already looked at, taken
        // holds only those an animal starts from or flies to. Both are filled as each animal is
        // handled, so the next one in this pass won't choose the same target.
        flyCheckedBubbles.emplace_back(own);
        flyTakenBubbles.emplace_back(own);
        std::vector<Bubble*> ring1 = LevelUtils::GetRing(*level_, own->Row(), own->Column(), 1, false);
        std::vector<Bubble*> ring2 = LevelUtils::GetRing(*level_, own->Row(), own->Column(), 2, false);
        if (ring1.empty() && ring2.empty()) return;
        std::vector<Bubble*> candidates;
        auto collect = [&](const std::vector<Bubble*>& ring) {
            for (Bubble* b : ring) {
                if (CanAnimalLand(b, animal, false))
                    candidates.push_back(b);
                else if (b)
                    flyCheckedBubbles.emplace_back(b);
            }
        };
        collect(ring1);
        // The second ring is searched only when the first offers no landing, so an animal flies no
        // further than it has to.
        if (candidates.empty()) collect(ring2);
        auto leaveTrail = [&] {
            // Also called when the animal has nowhere to go, so one that stays put still marks its
            // own bubble. The trail is added at most once per bubble.
            if (!CanAnimalLand(own, animal, true) || own->HasCover(trail)) return;
            factory->AddCover(own, trail, 0);
            KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [trailSound] {
                Bubble::PlaySoundIfFew(trailSound, 0.9f, 1, 1);
            });
        };
        if (candidates.empty())
            for (Bubble* b : ring1)
                if (CanAnimalStopOver(b)) candidates.push_back(b);
        if (candidates.empty()) {
            leaveTrail();
            return;
        }
        Bubble* target = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        flyCheckedBubbles.emplace_back(target);
        flyTakenBubbles.emplace_back(target);
        // The trail is laid before the animal is taken off own, and the conditions are tested
        // again afterwards because AddCover has changed the bubble in between. If they fail, the
        // animal stays where it is.
        leaveTrail();
        if (!own->IsAlive() || target->HasCover(CoverType::Cover_Bee) || target->HasCover(CoverType::Cover_Moth) ||
            !target->cover)
            return;
        // CoverTypes is moved over in full before any tween starts, so the rules already treat the
        // target as occupied while the animal is still in the air.
        std::erase(own->CoverTypes, animal);
        if (anim) anim->Anim_Fly();
        target->CoverTypes.push_back(animal);
        BubbleFactory::SortCover(target->CoverTypes);
        // The place in the sorted list is also used as the sibling index, to keep the order of the
        // cover objects in line with CoverTypes.
        const int index = static_cast<int>(std::find(target->CoverTypes.begin(), target->CoverTypes.end(), animal) -
                                           target->CoverTypes.begin());
        a->transform()->SetParent(target->cover, true);
        a->transform()->SetSiblingIndex(index);
        const float d = Random::Range(0.5f, 0.7f);
        // The body swerves to one side half way and back while the animal flies over.
        if (a->transform()->childCount() > 0) {
            Transform* body = a->transform()->GetChild(0);
            const float offset = Random::Range(0.5f, 0.75f) * (Random::Range(0, 100) < 50 ? 1.0f : -1.0f);
            Vector3 bend = KestUtils::GetPerpendicular(Vector3{}, p - target->transform()->position(), offset, 0.5f);
            bend.z = 0;
            platform::Tweens::Kill(body, true);
            // The bend is added to the body's present local position, and the second yoyo leg
            // returns there. With d at 0.6 s each leg takes 0.3 s, so the swerve ends with the
            // flight.
            platform::DOLocalMove(body, body->localPosition() + bend, d / 2)
                .SetDelay(0.05f)
                .SetEase(platform::Ease::OutSine)
                .SetLoops(2, platform::LoopType::Yoyo);
        }
        Ref<CoverAnimal> flier(anim);
        platform::DOLocalMove(a->transform(), Vector3{}, d)
            .SetDelay(0.05f)
            .SetEase(platform::Ease::InOutSine)
            .OnComplete([flier] {
                if (flier) flier->Anim_FlyOver();
            });
    };
    // Iterates over the base type and filters by Type, so that placeholder covers are moved as
    // well; covers on inactive objects are passed over.
    ForLivingCovers<BubbleCover>(move, [animal](const BubbleCover& c) {
        return c.Type == animal && c.gameObject()->activeInHierarchy();
    });
}


// ---------------------------------------------------------------- mirrors

void GameLogic::ResolveCover_Mirror() {
    if (GameWon || GameLost || !LevelUses(bubbleFactory.get(), CoverType::Cover_Mirror)) return;
    Ref<GameLogic> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(0.1f, [self] {
        if (!self) return;
        PlayerBubblesSeam* launcher = self->PlayerBubbles();
        const bool special = launcher && launcher->IsSpecialBubbleActive();
        // The colour is read once, now: by the time the bubbles change the launcher may hold a
        // booster, and Null is no colour to build a bubble of.
        self->UpdateCover_Mirror(launcher ? launcher->GetCurBubbleColorType() : ColorType::Null, special);
    });
}

void GameLogic::UpdateCover_Mirror(ColorType colour, bool special) {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    // Only values from 0 up to but not including Null count as colours a bubble can be built with.
    const bool realColour = ToInt(colour) >= 0 && ToInt(colour) < ToInt(ColorType::Null);
    ForLivingCovers<Cover_Mirror>([&](Cover_Mirror& m, Bubble& b) {
        if (!b.colorBubble) return;
        // With a special bubble loaded or no usable colour, the mirror turns white and the bubble
        // behind it keeps the colour it has.
        if (special || !realColour) {
            m.switchColor(BubbleSettingColor::White);
            return;
        }
        m.switchColor(BubbleSettingColor::GetColor(colour));
        // The comparison is with the whole list: a bubble that is already just this colour is left
        // alone, while a mixed one that contains it is still rebuilt.
        if (b.colorBubble->ColorTypes == std::vector<ColorType>{colour}) return;
        const int r = b.Row(), c = b.Column();
        Ref<GameLogic> self(this);
        Ref<Bubble> target(&b);
        KestUtils::Instance()->DoBeforeTime_Once(0.15f, [self, target, colour, r, c] {
            if (!self || !target || !Living(target.get()) || !self->Level() || !self->BubbleFactory()) return;
            // The cell was noted 0.15 s ago. A bubble that has moved since is skipped, because
            // storing the result under the old row and column would put it in the wrong cell.
            if (target->Row() != r || target->Column() != c) return;
            Bubble* fresh = self->BubbleFactory()->TryResetBubbleColor(target.get(), colour,
                                                                       target->transform()->position(), 0, false, false);
            if (fresh && fresh != target.get() && self->Level()->IsValidCellOrNewRow(r, c))
                self->Level()->SetBubble(r, c, fresh);
        });
    });
    if (factory) UpdateAvailableColors(false);
}


// ---------------------------------------------------------------- lights

void GameLogic::AddLight(Vector3 position, bool isWandering, bool isBig, bool showCore) {
    if (!IsDark) return;
    Pellora::FxPool* fx = fxPool.get();
    if (!fx) return;
    // Gives the light its draw order and returns the component so the caller can set its trigger;
    // null means the object has no such component and no trigger is set.
    auto order = [this](GameObject* go) {
        if (auto* l = go->GetComponentInChildren<GamePlayVFX_2DLight>(true)) {
            if (l->light) l->light->lightOrder = 100 + LightCount();
            return l;
        }
        return static_cast<GamePlayVFX_2DLight*>(nullptr);
    };
    // A fixed light is placed in local coordinates and isn't entered in wanderingLights, so
    // ReturnWanderingLights doesn't touch it.
    if (!isWandering) {
        ObjectPool* pool = fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_2DLight);
        GameObject* go = pool ? pool->GetObject(1) : nullptr;
        if (!go) return;
        go->transform()->SetLocalPosition(position);
        if (auto* l = order(go)) l->SetTrigger(isBig ? "EverBigLight" : "EverLight");
        return;
    }
    ObjectPool* pool = fx->GetBlockerBubbleParticlePool(BlockerType::Blocker_Light);
    GameObject* go = pool ? pool->GetObject(0.7f) : nullptr;
    if (!go) return;
    go->transform()->SetPosition(position);
    Transform* root = go->transform();
    if (root->childCount() > 0) root->GetChild(0)->gameObject()->SetActive(showCore);
    if (root->childCount() > 1) {
        Transform* glow = root->GetChild(1);
        glow->gameObject()->SetActive(true);
        // The loops started below have no end of their own, and ReturnWanderingLights names only
        // the root in its Kill. They are therefore cleared here before a reused light gets new
        // ones.
        platform::Tweens::Kill(glow, false);
        glow->SetLocalPosition({});
        Transform* inner = glow->childCount() > 0 ? glow->GetChild(0) : nullptr;
        if (inner) {
            platform::Tweens::Kill(inner, false);
            inner->SetLocalPosition({0, -0.3f, 0});
        }
        std::vector<Vector3> path;
        for (const Vector3& p : lightPathPoints) path.push_back(p);
        // The first point is added again at the end to close the path, so the restarting loop
        // doesn't jump. This needs lightPathPoints to hold at least one point.
        path.push_back(lightPathPoints[0]);
        glow->SetLocalScale({});
        Ref<platform::Transform> g(glow), in(inner);
        // The bobbing and the round trip start only once the glow has grown to full size, and both
        // parts are tested again by then.
        platform::DOScale(glow, 1, Random::Range(0.4f, 0.6f)).SetEase(platform::Ease::OutBack).OnComplete([g, in, path] {
            if (in)
                platform::DOLocalMove(in.get(), in->localPosition() + Vector3{0, 0.05f, 0}, Random::Range(0.7f, 1.0f))
                    .SetEase(platform::Ease::InOutSine)
                    .SetLoops(-1, platform::LoopType::Yoyo);
            if (g)
                platform::DOLocalPath(g.get(), path, Random::Range(12.0f, 20.0f), platform::PathType::CatmullRom)
                    .SetLoops(-1, platform::LoopType::Restart);
        });
        if (auto* l = order(glow->gameObject())) l->SetTrigger("EverBigLight");
    }
    // The whole light also drifts upwards, 30 units in 360 s or one unit every 12 s, while the
    // glow circles inside it.
    platform::DOMove(root, root->position() + Vector3{0, 30, 0}, 360);
    wanderingLights.emplace_back(go);
}

void GameLogic::ReturnWanderingLights() {
    for (auto& l : wanderingLights)
        if (GameObject* go = l.get()) {
            // The root's drift is stopped before the object goes back, or it would go on moving it
            // in the pool. Entries whose object is already gone are skipped, and the cleared list
            // makes a second call do nothing.
            platform::Tweens::Kill(go->transform(), false);
            ReturnToOwnPool(go);
        }
    wanderingLights.clear();
}

}  // namespace Pellora
