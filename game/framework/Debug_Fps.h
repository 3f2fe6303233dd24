#pragma once
// Developer label with the frames counted in the last full second of real time ("Fps:60"),
// drawn at the top left over everything.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class Debug_Fps : public platform::Component {
public:
    Debug_Fps() = default;
    // A copy counts and draws on its own.
    Debug_Fps(const Debug_Fps& o) : platform::Component(o) {}

    int ShownRate() const { return shownRate_; }
    std::string LabelText() const;
    platform::Text* Label() const { return label_.get(); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float nextSampleTime_ = 0;
    int frames_ = 0;
    int shownRate_ = 0;
    platform::Ref<platform::GameObject> overlay_;
    platform::Ref<platform::Text> label_;
};

}  // namespace Pellora
