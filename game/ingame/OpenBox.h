#pragma once
// The animated chest of the reward screens. The driving panel plays its numbered feedback
// entries (jump in, fly in from StartPoint, bounce, open, open with a count, second open), sets
// its look by chest kind, and installs the two callbacks that the chest's animation events
// raise: the chest has arrived (Event_GetBox) and the chest has opened (Event_Opened, which also
// plays a soft haptic). Each entry plays an animator state of the chest (whose authored events
// raise the two events), a motion of the "Box" node and an optional feedback bundle.
#include <functional>
#include <string>
#include <vector>

#include "game/data/CommonEnums.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class FeedbackPlayer;
}  // namespace platform

namespace Pellora {

using ChestKind = ChestPictureKind;

class OpenBox : public platform::Component {
public:
    OpenBox() = default;

    // How an entry moves the chest body "Box".
    enum class Motion { None, PopIn, FlyIn, Bounce, Punch };
    struct Entry {
        std::string state;  // animator state to play; empty: none
        Motion motion = Motion::None;
        float duration = 0.5f;
        platform::Ref<platform::FeedbackPlayer> feedback;  // optional shakes and haptics; a copy finds its own
        std::string feedbackPath;
        static const platform::FieldTable<Entry>& Fields();
    };

    std::vector<Entry> MainMMF;                  // entries 0 to 5 are played
    platform::Ref<platform::Transform> StartPoint;  // "StartPoint"
    platform::Ref<platform::Text> LastText;         // "LastText"
    std::function<void()> event_Opened;
    std::function<void()> event_GetBox;

    void JumpIn_Once() { Play(0); }
    void FromIn_Once(float x, float y, float z);
    void Bounce_Loop() { Play(2); }
    void Open_Once() { Play(3); }
    // Plays entry 4 and shows the count 0.52 s later.
    void Open_Loop(int lastCount);
    void Open2_Once() { Play(5); }
    void ChestPng(ChestKind kind);

    // Raised by the chest's animation data by name.
    void Event_GetBox();
    void Event_Opened();

    PLATFORM_FIELDS(OpenBox, platform::Component)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(int index);
    void Move(const Entry& entry);

    platform::Ref<platform::Transform> box_;  // "Box"
    platform::Ref<platform::Animator> animator_;
    platform::Vector3 boxHome_{};
    std::string startPointPath_ = "StartPoint";
    std::string lastTextPath_ = "LastText";
};

}  // namespace Pellora
