/*
 * Runs a pooled label through its life. Enabling it restarts the clock and makes both texts
 * opaque, Update adds up frame time, and after textDuration a tween sequence fades the texts and
 * hands the object back to its pool.
 */
#include "game/board/ScoreText.h"

#include "game/base/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

void SetAlpha(platform::Text* text, float a) {
    if (!text) return;
    platform::Color c = text->color();
    text->SetColor({c.r, c.g, c.b, a});
}

}  // namespace

const platform::FieldTable<ScoreText>& ScoreText::Fields() {
    static const platform::FieldTable<ScoreText> table{"ScoreText", {
        platform::Field<&ScoreText::textDuration>("textDuration"),
        platform::Field<&ScoreText::fadeDuration>("fadeDuration"),
    }};
    return table;
}

void ScoreText::Awake() {
    for (auto [path, field] : {std::pair{"scoreText", &scoreText}, std::pair{"scoreTextBorder", &scoreTextBorder}})
        if (platform::Transform* t = transform()->Find(path)) *field = platform::Ref<platform::Text>(t->gameObject()->GetComponent<platform::Text>());
}

void ScoreText::Initialize(int points) {
    if (scoreText) scoreText->SetText(std::to_string(points));
    // The border copies the main text, so without a main text it keeps its old content.
    if (scoreText && scoreTextBorder) scoreTextBorder->SetText(scoreText->text());
}

// The last fade left a reused label at alpha 0, so both alphas must be restored here.
void ScoreText::OnEnable() {
    elapsed_ = 0;
    SetAlpha(scoreText.get(), 1);
    SetAlpha(scoreTextBorder.get(), 1);
}

void ScoreText::Update() {
    elapsed_ += platform::Time::deltaTime();
    if (elapsed_ < textDuration) return;
    // Zeroing the clock keeps the next frame from starting a second fade.
    elapsed_ = 0;
    if (scoreText) platform::DOFade(scoreText.get(), 0, fadeDuration);
    platform::Ref<ScoreText> self(this);
    platform::Sequence seq = platform::Tweens::Sequence();
    // Either branch lasts fadeDuration, so the label goes back as the fade ends.
    if (scoreTextBorder) seq.Append(platform::DOFade(scoreTextBorder.get(), 0, fadeDuration));
    else seq.AppendInterval(fadeDuration);
    seq.AppendCallback([self] {
        // The label may be destroyed before the callback runs.
        if (!self) return;
        if (ObjectPool* pool = PoolOf(self->gameObject())) pool->ReturnObject(self->gameObject());
    });
}

}  // namespace Pellora
