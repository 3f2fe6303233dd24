#pragma once
// A floating score label taken from a pool: it shows its points for textDuration, fades over
// fadeDuration and goes back to the pool its marker names.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Text;
}

namespace Pellora {

class ScoreText : public platform::Component {
public:
    ScoreText() = default;

    void Initialize(int points);

    float textDuration = 1;
    float fadeDuration = 0.2f;
    platform::Ref<platform::Text> scoreText;        // "scoreText"
    platform::Ref<platform::Text> scoreTextBorder;  // "scoreTextBorder"

    PLATFORM_FIELDS(ScoreText, platform::Component)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace Pellora
