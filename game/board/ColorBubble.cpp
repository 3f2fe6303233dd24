/*
 * Loads a bubble's colour from its template, records its body's scale and renderer, and adds
 * colour bursts and a pop sound to the base explosion. The colour list ties these together:
 * loading fills it with one entry, and an ordinary pop takes one pooled effect per entry.
 */
#include "game/board/ColorBubble.h"

#include "game/base/EnumField.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/FxPool.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora {

const platform::FieldTable<ColorBubble>& ColorBubble::Fields() {
    static const platform::FieldTable<ColorBubble> table{"ColorBubble", {
        platform::Field<&ColorBubble::ColorTypes>("colorType",
                                                 [](ColorBubble& b, const platform::Properties& p, std::string_view key,
                                                    std::string_view owner) {
                                                     // Null stands if ReadField leaves the value alone,
                                                     // so the list gets exactly one entry either way.
                                                     ColorType c = ColorType::Null;
                                                     ReadField(p, key, c, owner);
                                                     b.ColorTypes = {c};
                                                 }),
        platform::Copied<&ColorBubble::bodyScale>(),
    }};
    return table;
}

void ColorBubble::Awake() {
    Bubble::Awake();
    if (main) {
        bodyScale = main->localScale();
        bodyRenderer = main->gameObject()->GetComponent<platform::SpriteRenderer>();
    }
}

void ColorBubble::OnDisable() {
    Bubble::OnDisable();
    if (main && main->childCount() > 0) {
        ReturnPooledChildren(main);
        // Three colours shrink to the first, the one FirstColor answers. The size test also keeps
        // resize from adding an entry to an empty list.
        if (ColorTypes.size() > 1) ColorTypes.resize(1);
    }
}

void ColorBubble::ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) {
    Bubble::ShowExplosionFx(fxPool, vfxType);
    if (fxPool && vfxType == GamePlayVFXType::GamePlayVFX_Remove_Null && destory) {
        for (ColorType colour : ColorTypes) {
            ObjectPool* pool = fxPool->GetColorBubbleParticlePool(colour);
            platform::GameObject* fx = pool ? pool->GetObject(0.9f) : nullptr;
            // A colour that gets no pool or no object loses only its own burst.
            if (!fx) continue;
            fx->transform()->SetPosition(destory->position());
            fx->transform()->SetParent(destory, true);
        }
    }
    // Many bubbles pop at once: a cap per name and a small random delay keep it from blaring.
    float delay = platform::Random::Range(0.0f, 0.05f);
    float volume = platform::Random::Range(0.95f, 1.0f);
    float fadeIn = platform::Random::Range(0.0f, 0.05f);
    // The callback copies the drawn numbers and holds no pointer to the bubble, which may be
    // disabled or reused before it runs.
    KestUtils::Instance()->DoBeforeTime_Once(
        delay, [volume, fadeIn] { PlaySound("sound_bubbleExplo", volume, 1, fadeIn, 3); });
}

}  // namespace Pellora
