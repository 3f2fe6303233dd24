/*
 * Shows short messages as pooled copies of one template line. Awake finds the template and fills
 * the pool; SetText takes a line from it, or makes another, and animates it; when the animation
 * ends, ReturnLine puts the line back and closes the panel if none is still out. The free list and
 * the count of lines made are the shared state behind that decision.
 */
#include "game/framework/MsgPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Pellora {

void MsgPanel::Awake() {
    AdoptInstance(this);
    background = platform::Ref<platform::Transform>(transform()->Find("bg"));
    if (background) templateLine = platform::Ref<platform::Transform>(background->Find("texts/Text"));
    if (!templateLine) {
        platform::Log::Warning("MsgPanel: the template has no \"bg/texts/Text\"");
        return;
    }
    for (int i = 0; i < PoolSize; ++i)
        if (platform::Transform* line = MakeLine()) freeLines.emplace_back(line);
}

platform::Transform* MsgPanel::MakeLine() {
    if (!templateLine) return nullptr;
    platform::GameObject* copy = platform::Instantiate(templateLine->gameObject(), templateLine->parent());
    if (!copy) return nullptr;
    copy->SetActive(false);
    // SetText uses the group without a null check, so each line must leave here with one.
    if (!copy->GetComponent<platform::CanvasGroup>()) copy->AddComponent<platform::CanvasGroup>();
    ++linesMade_;
    return copy->transform();
}

void MsgPanel::SetText(const std::string& text, int stay, platform::Vector3 localPos) {
    platform::Transform* line = nullptr;
    // Refs whose line no longer exists come back null and are dropped until a live one turns up.
    while (!freeLines.empty() && !line) {
        line = freeLines.back().get();
        freeLines.pop_back();
    }
    // Every line is up (or the pool was dropped when the panel was disabled): one more line
    // rather than a lost message.
    if (!line) line = MakeLine();
    if (!line) return;

    line->gameObject()->SetActive(true);
    line->SetAsLastSibling();
    if (!text.empty())
        if (auto* label = line->gameObject()->GetComponentInChildren<platform::Text>(true)) label->SetText(text);
    if (localPos.sqrMagnitude() >= 1e-10f) line->SetLocalPosition(localPos);
    if (stay != 0) return;

    auto* group = line->gameObject()->GetComponent<platform::CanvasGroup>();
    group->SetAlpha(0);
    platform::Sequence sequence = platform::Tweens::Sequence();
    sequence.Append(platform::DOFade(group, 1, 0.3f));
    // Inserted at 0, the rise runs beside the fade-in and stretches the sequence to 0.5 s; the
    // pause then lasts to 1.0 and the fade-out to 1.2.
    sequence.Insert(0, platform::DOLocalMoveY(line, RiseUnits, 0.5f).SetRelative(true));
    sequence.AppendInterval(0.5f);
    sequence.Append(platform::DOFade(group, 0, 0.2f));
    // Refs rather than raw pointers, since the panel or the line may be gone when this runs.
    sequence.OnComplete([self = platform::Ref<MsgPanel>(this), lineRef = platform::Ref<platform::Transform>(line)] {
        if (self && lineRef) self->ReturnLine(lineRef.get());
    });
    curSequence = sequence;
}

void MsgPanel::ReturnLine(platform::Transform* line) {
    // Undoes the relative rise; otherwise a reused line given no position would start where its
    // last flight ended.
    if (templateLine) line->SetPosition(templateLine->position());
    line->gameObject()->SetActive(false);
    freeLines.emplace_back(line);
    // Compared after the push, so the line just returned counts: with 15 made, the fifteenth one
    // back closes the panel.
    if (FreeLineCount() == linesMade_) OnClose();
}

void MsgPanel::OnDisable() {
    freeLines.clear();
    curSequence.Kill();
    curSequence = platform::Sequence();
}

void MsgPanel::OnClose() {
    platform::Destroy(gameObject());
    ReleaseInstance(this);
}

void MsgPanel::OnDestroy() { ReleaseInstance(this); }

}  // namespace Pellora
