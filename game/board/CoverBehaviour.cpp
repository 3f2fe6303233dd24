// The cover kinds' set-up, hits and reactions, and the table that finds a kind's.
#include "game/board/CoverBehaviour.h"

#include <array>
#include <string>
#include <utility>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BoardLogic.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleCover.h"
#include "game/board/BubbleFactory.h"
#include "game/board/FxPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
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
// The object of the i-th cover (covers and their objects share one order).
GameObject* CoverObject(const Bubble& b, size_t i) {
    if (!b.cover || static_cast<int>(i) >= b.cover->childCount()) return nullptr;
    return b.cover->GetChild(static_cast<int>(i))->gameObject();
}

BubbleCover* CoverOf(GameObject* obj) { return obj ? obj->GetComponent<BubbleCover>() : nullptr; }

// Takes the i-th cover off the bubble; answers its object (still under the cover node).
GameObject* TakeCover(Bubble& b, size_t i) {
    GameObject* go = CoverObject(b, i);
    if (i < b.CoverTypes.size()) b.CoverTypes.erase(b.CoverTypes.begin() + static_cast<long>(i));
    return go;
}

platform::SpriteRenderer* FirstChildSprite(GameObject* go) {
    if (!go || go->transform()->childCount() == 0) return nullptr;
    return go->transform()->GetChild(0)->gameObject()->GetComponent<platform::SpriteRenderer>();
}

// ---------------------------------------------------------------- layers

// Ice, oil, honey, countdowns, colour switches and every kind without a rule of its own: one
// more life for the bubble, and one layer breaks per hit it survives.
class Layer : public CoverBehaviour {
public:
    void Apply(BubbleFactory&, Bubble& bubble, GameObject*, int, bool, bool) const override { bubble.Life += 1; }

    std::optional<float> Hit(const CoverHit& hit) const override {
        if (hit.life < 1) return std::nullopt;
        Bubble& bubble = hit.bubble;
        GameObject* layer = TakeCover(bubble, hit.at);
        if (ObjectPool* pool = PoolOf(layer))
            pool->ReturnObjectAfterTime(layer, 0.22f, true);
        else if (layer)
            layer->SetActive(false);
        const float grow = bubble.IsStaticScale ? 0.0f : 0.12f;
        Ref<BoardLogic> self(&hit.logic);
        Ref<Bubble> target(&bubble);
        if (bubble.main)
            platform::DOScale(bubble.main, bubble.main->localScale() + Vector3::one() * grow, 0.25f)
                .SetDelay(0.02f)
                .SetEase(platform::Ease::InOutSine);
        if (bubble.cover)
            platform::DOScale(bubble.cover, bubble.cover->localScale() + Vector3::one() * grow, 0.25f)
                .SetDelay(0.02f)
                .SetEase(platform::Ease::InOutSine);
        auto start = [this, self, target, score = hit.score] {
            if (!self || !target) return;
            Broken(*self, *target);
            if (score > 0) self->UpdateScore(score);
        };
        auto end = [self, target] {
            if (self && target && target->IsAlive()) self->CheckAndReposition(target.get(), 0.3f, 0);
        };
        if (bubble.destory)
            platform::DOScale(bubble.destory, bubble.destory->localScale() + Vector3::one() * grow, 0.2f)
                .SetDelay(0.02f)
                .SetEase(platform::Ease::InOutSine)
                .OnStart(start)
                .OnComplete(end);
        else
            start(), end();
        return 0.22f;
    }

protected:
    // What the kind shows as its layer breaks.
    virtual void Broken(BoardLogic& /*logic*/, Bubble& /*bubble*/) const {}
};

class Honey : public Layer {
    void Broken(BoardLogic& logic, Bubble& bubble) const override {
        TakeEffect(logic.fxPool.get(), CoverType::Cover_Honey, 0.6f, bubble.destory, bubble.transform()->position());
        Bubble::PlaySound("sound_coverclear_honey", Random::Range(0.9f, 0.95f), Random::Range(0.97f, 1.0f), 0, 1);
    }
};

// A countdown counts its turns down from the tile's parameter; laid on in play, it is one life.
class CountDown : public Layer {
public:
    void Apply(BubbleFactory&, Bubble& bubble, GameObject* coverObject, int param, bool,
               bool duringPlay) const override {
        if (duringPlay)
            bubble.Life += 1;
        else if (BubbleCover* cover = CoverOf(coverObject))
            cover->SetCountDown(param);
    }
};

// A colour switch alternates its bubble between its colour and the tile's other colour (a
// random one when a spark switch shares the bubble); laid on in play, it is one life.
class ColorSwitch : public Layer {
public:
    void Apply(BubbleFactory& factory, Bubble& bubble, GameObject* coverObject, int param, bool,
               bool duringPlay) const override {
        if (duringPlay) {
            bubble.Life += 1;
            return;
        }
        BubbleCover* cover = CoverOf(coverObject);
        if (!cover) return;
        ColorType other = ColorType::Null;
        if (!bubble.HasCover(CoverType::Cover_SparSwitch)) {
            if (IsMember<ColorType>(param))
                other = static_cast<ColorType>(param);
            else
                platform::Log::Warning("BubbleFactory: colour switch parameter " + std::to_string(param) +
                                       " is no colour");
        }
        cover->init(bubble.FirstColorOrNull(), other, &factory);
    }
};

// ---------------------------------------------------------------- covers that react to every hit

// A hit on their bubble is a hit on the reactive covers (bees, moths, silk, snows).
class ReactsWhenHit : public CoverBehaviour {
public:
    std::optional<float> Hit(const CoverHit& hit) const override {
        hit.logic.HitReactiveCovers(&hit.bubble, hit.postHash, false);
        return std::nullopt;
    }
};

// A bee or moth flies off at a hit and bursts.
class Animal : public ReactsWhenHit {
public:
    void React(const CoverHit& hit, bool) const override {
        GameObject* obj = CoverObject(hit.bubble, hit.at);
        TakeCover(hit.bubble, hit.at);
        Ref<GameObject> animal(obj);
        Ref<Bubble> target(&hit.bubble);
        Ref<BoardLogic> self(&hit.logic);
        KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.1f, 0.15f), [animal, target, self] {
            if (!animal) return;
            Vector3 at = animal->transform()->childCount() > 0 ? animal->transform()->GetChild(0)->position()
                                                               : animal->transform()->position();
            ReturnToOwnPool(animal.get());
            if (self && target) TakeEffect(self->fxPool.get(), CoverType::Cover_Bee, 0.18f, target->destory, at);
            Bubble::PlaySound("sound_coverclear_bee", 1.1f, 1, 0, 1);
        });
    }
};

class Silk : public ReactsWhenHit {
public:
    void React(const CoverHit& hit, bool) const override {
        Bubble& bubble = hit.bubble;
        GameObject* obj = CoverObject(bubble, hit.at);
        TakeCover(bubble, hit.at);
        ReturnToOwnPool(obj);
        TakeEffect(hit.logic.fxPool.get(), CoverType::Cover_Silk, 0.24f, bubble.destory,
                    bubble.destory ? bubble.destory->position() : bubble.transform()->position());
        Bubble::PlaySound("sound_coverclear_silk", 1, Random::Range(0.97f, 1.0f), 0, 1);
    }
};

// Snow is one more life. A landing next to it melts it; another hit only when the step already
// hit its bubble. A big snow throws a flake that gives another bubble a small snow.
class Snow : public ReactsWhenHit {
public:
    explicit Snow(bool big) : big_(big) {}
    void Apply(BubbleFactory&, Bubble& bubble, GameObject*, int, bool, bool) const override { bubble.Life += 1; }

    void React(const CoverHit& hit, bool reduceLife) const override {
        Bubble& bubble = hit.bubble;
        if (reduceLife) {
            bubble.Life -= 1;
            bubble.CheckHashAbleAdd(hit.postHash);
        } else if (bubble.CheckHashAble(hit.postHash)) {
            return;
        }
        GameObject* obj = CoverObject(bubble, hit.at);
        BubbleCover* cover = CoverOf(obj);
        Pellora::FxPool* fx = hit.logic.fxPool.get();
        const int state = cover ? cover->CurState : 0;
        TakeCover(bubble, hit.at);
        if (big_) {
            GameObject* flake =
                TakeEffect(fx, CoverType::Cover_LitSnow, obj ? obj->transform()->lossyScale().x : 1, nullptr,
                            obj ? obj->transform()->position() : bubble.transform()->position());
            if (platform::SpriteRenderer* sr = FirstChildSprite(flake)) {
                platform::Tweens::Kill(sr, false);
                platform::DOFade(sr, 1, 0.2f);
            }
            ReturnToOwnPool(obj);
            TakeEffect(fx, CoverType::Cover_Oil, 0.5f, bubble.cover, bubble.transform()->position());
            hit.logic.SetWaitResolveTime(hit.logic.FlySnowflake(&bubble, bubble.transform()->position(), flake));
            if (state == 0)
                KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [] {
                    Bubble::PlaySound("sound_coverclear_bigSnow", Random::Range(0.95f, 1.0f), 1, 0, 2);
                });
        } else {
            hit.logic.SetIsCombo(true);
            ReturnToOwnPool(obj);
            TakeEffect(fx, CoverType::Cover_Oil, 0.5f, bubble.cover, bubble.transform()->position());
            if (state == 0) Bubble::PlaySound("sound_coverclear_litSnow", Random::Range(0.95f, 1.0f), 1, 0, 2);
        }
    }

private:
    bool big_;
};

// A spark switch stays: it only clicks at a hit while it is off. Its parameter sets its state.
class SparSwitch : public CoverBehaviour {
public:
    void Apply(BubbleFactory&, Bubble&, GameObject* coverObject, int param, bool, bool) const override {
        if (BubbleCover* cover = CoverOf(coverObject)) cover->CustomInit(param);
    }
    void React(const CoverHit& hit, bool) const override {
        BubbleCover* cover = CoverOf(CoverObject(hit.bubble, hit.at));
        if (cover && cover->CurState == 0)
            KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [] {
                Bubble::PlaySound("sound_coverclear_spar", Random::Range(0.9f, 0.95f), Random::Range(0.95f, 1.0f), 0,
                                  2);
            });
    }
};

// ---------------------------------------------------------------- covers that go with their bubble

// A map piece flies to the bag when its bubble goes.
class MapPiece : public CoverBehaviour {
public:
    std::optional<float> Hit(const CoverHit& hit) const override {
        if (hit.life != 0) return std::nullopt;
        Bubble& bubble = hit.bubble;
        hit.logic.ShowCollectAni(1, bubble.cover ? bubble.cover->position() : bubble.transform()->position());
        ReturnToOwnPool(CoverObject(bubble, hit.at));
        return 0.2f;
    }
};

// The rope goes down with its bubble.
class Rope : public CoverBehaviour {
public:
    std::optional<float> Hit(const CoverHit& hit) const override {
        if (hit.life != 0) return std::nullopt;
        if (GameObject* rope = TakeCover(hit.bubble, hit.at); rope && hit.bubble.destory)
            rope->transform()->SetParent(hit.bubble.destory, true);
        return std::nullopt;
    }
};

// A spark waits hidden in play; its bubble's going sets it free.
class Spark : public CoverBehaviour {
public:
    void Apply(BubbleFactory& factory, Bubble&, GameObject* coverObject, int, bool keepSparkHidden,
               bool duringPlay) const override {
        if ((keepSparkHidden || duringPlay) && coverObject) {
            coverObject->SetActive(false);
            factory.freePropObjects.emplace_back(coverObject);
        }
    }
    std::optional<float> Hit(const CoverHit& hit) const override {
        if (hit.life != 0) return std::nullopt;
        hit.logic.ReleaseSpark(hit.bubble.Row(), hit.bubble.transform()->position(), 0.15f);
        return 1.0f;
    }
};

// A crystal hides its bubble's body and is collected when the bubble goes.
class Crystal : public CoverBehaviour {
public:
    void Apply(BubbleFactory&, Bubble& bubble, GameObject*, int, bool, bool) const override { bubble.Hide(); }
    std::optional<float> Hit(const CoverHit& hit) const override {
        if (hit.life != 0) return std::nullopt;
        hit.logic.ShowCrystalCollectAni(hit.bubble.FirstColorOrNull(), hit.bubble.transform()->position());
        return 0.2f;
    }
};

// Every kind's rules, and the kinds by value.
struct Kinds {
    Layer layer;
    Honey honey;
    CountDown countDown;
    ColorSwitch colorSwitch;
    Animal animal;
    Silk silk;
    Snow bigSnow{true}, litSnow{false};
    SparSwitch sparSwitch;
    CoverBehaviour stays;  // dragonflies and mirrors: hits pass them by
    MapPiece mapPiece;
    Rope rope;
    Spark spark;
    Crystal crystal;
    std::array<const CoverBehaviour*, 202> byValue{};

    Kinds() {
        using C = CoverType;
        const std::pair<CoverType, const CoverBehaviour*> rows[] = {
            {C::Cover_Honey, &honey},         {C::Cover_CountDown, &countDown}, {C::Cover_ColorSwitch, &colorSwitch},
            {C::Cover_Bee, &animal},          {C::Cover_Moth, &animal},         {C::Cover_Silk, &silk},
            {C::Cover_BigSnow, &bigSnow},     {C::Cover_LitSnow, &litSnow},     {C::Cover_SparSwitch, &sparSwitch},
            {C::Cover_Dragonfly, &stays},     {C::Cover_Mirror, &stays},        {C::Cover_MapPiece, &mapPiece},
            {C::Cover_Rope, &rope},           {C::Cover_Spark, &spark},         {C::Cover_Crystal, &crystal},
        };
        byValue.fill(&layer);
        for (const auto& [kind, behaviour] : rows) byValue[static_cast<size_t>(kind)] = behaviour;
    }
};
}  // namespace

GameObject* CoverBehaviour::TakeEffect(Pellora::FxPool* fxPool, CoverType type, float scale, Transform* parent,
                                       Vector3 worldPos) {
    ObjectPool* pool = fxPool ? fxPool->GetCoverParticlePool(type) : nullptr;
    GameObject* go = pool ? pool->GetObject(scale) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetPosition(worldPos);
    if (parent) go->transform()->SetParent(parent, true);
    return go;
}

const CoverBehaviour& CoverBehaviour::Of(CoverType type) {
    static const Kinds kinds;
    const auto i = static_cast<size_t>(static_cast<uint32_t>(type));
    return i < kinds.byValue.size() ? *kinds.byValue[i] : kinds.layer;
}

}  // namespace Pellora
