/*
 * Switches one Image between two sprites taken from the field table, with Awake finding the Image
 * and setting the off picture.
 */
#include "game/ingame/ScoreStarWidget.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Image.h"

namespace Pellora {

const platform::FieldTable<ScoreStarWidget>& ScoreStarWidget::Fields() {
    static const platform::FieldTable<ScoreStarWidget> table{"ScoreStarWidget", {
        platform::Field<&ScoreStarWidget::OnSprite>("OnSprite"),
        platform::Field<&ScoreStarWidget::OffSprite>("OffSprite"),
    }};
    return table;
}

void ScoreStarWidget::Awake() {
    // Must come before Deactivate, which does nothing while Image is null; so does an Activate
    // called before Awake.
    Image = platform::Ref<platform::Image>(GetComponent<platform::Image>());
    Deactivate();
}

void ScoreStarWidget::Activate() {
    if (Image) Image->SetSprite(OnSprite);
}

void ScoreStarWidget::Deactivate() {
    if (Image) Image->SetSprite(OffSprite);
}

}  // namespace Pellora
