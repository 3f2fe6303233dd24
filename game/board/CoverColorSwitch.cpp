/*
 * Keeps the colour the bubble has now and the one the cover shows, and moves the pair on once per
 * change. switchColor starts from the pair left by init, so init has to come first; the tint
 * follows a little later.
 */
#include "game/board/CoverColorSwitch.h"

#include "game/base/KestUtils.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleSettingColor.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {

void CoverColorSwitch::init(ColorType colour, ColorType param, BubbleFactory* factory) {
    if (coverRenderer) platform::Tweens::Kill(coverRenderer, false);
    transform()->SetLocalRotation(0);
    curColor = colour;
    paramColor = param;
    // A fixed param is taken as it is, while Null asks the factory for a colour; with no factory
    // otherColor stays Null.
    otherColor = param != ColorType::Null || !factory ? param : factory->GetRandomCurLastColorType(colour);
    if (coverRenderer) coverRenderer->SetColor(BubbleSettingColor::GetColor(otherColor));
}

void CoverColorSwitch::switchColor(BubbleFactory* factory) {
    bool repaint = true;
    if (paramColor == ColorType::Null) {
        curColor = otherColor;
        otherColor = factory ? factory->GetRandomCurLastColorType(curColor) : ColorType::Null;
        // With no other colour left the cover keeps showing what it showed.
        repaint = otherColor != ColorType::Null;
    } else {
        // With A current and B shown, this gives B and A, and the next change brings A and B back.
        std::swap(curColor, otherColor);
    }
    platform::DOPunchScale(transform(), platform::Vector3::one() * -0.5f, 0.25f, 10, 1);
    if (!repaint) return;
    // The cover may be gone before the delay ends, so the callback tests a Ref. It reads
    // otherColor only then, and so paints the newest value.
    platform::Ref<CoverColorSwitch> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(0.15f, [self] {
        if (self && self->coverRenderer) self->coverRenderer->SetColor(BubbleSettingColor::GetColor(self->otherColor));
    });
}

}  // namespace Pellora
