#pragma once
// A floating score label taken from a pool: it shows its points for textDuration, fades over
// fadeDuration and goes back to the pool its marker names.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

namespace Pellora {

class ScoreText : public platform::Component {
public:
    ScoreText() = default;
    ScoreText(const ScoreText& o)
        : platform::Component(o), textDuration(o.textDuration), fadeDuration(o.fadeDuration) {}

    void Initialize(int points);

    float textDuration = 1;
    float fadeDuration = 0.2f;
    platform::Ref<platform::Text> scoreText;        // "scoreText"
    platform::Ref<platform::Text> scoreTextBorder;  // "scoreTextBorder"

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace Pellora
