#pragma once
// Floating one-line messages ("no network", "not enough diamonds"): each fades in, rises 250
// units and fades out (1.2 s), several at once, drawn from a pool of copies of the template line
// "bg/texts/Text". Opened with LoadPref(PanelId::MsgPanel, false); closes itself once every
// animated line is back in the pool. Not a BaseUI panel: the back key never reaches it.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace Pellora {

class MsgPanel : public platform::Component, public StaticInstance<MsgPanel> {
public:
    static constexpr int PoolSize = 15;
    static constexpr float RiseUnits = 250;

    MsgPanel() = default;
    // A copy builds its own pool when it is created.
    MsgPanel(const MsgPanel& o) : platform::Component(o) {}

    // `stay` non-zero leaves the line on screen, unanimated, for good; a zero `localPos` keeps
    // the template line's place; an empty `text` keeps the line's previous text.
    void SetText(const std::string& text, int stay = 0, platform::Vector3 localPos = {});
    void OnClose();

    int FreeLineCount() const { return static_cast<int>(freeLines.size()); }
    // Lines made so far: the pool grows past PoolSize when more messages are up at once.
    int LineCount() const { return linesMade_; }
    platform::Transform* TemplateLine() const { return templateLine.get(); }
    const platform::Sequence& CurrentSequence() const { return curSequence; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Transform* MakeLine();
    void ReturnLine(platform::Transform* line);

    platform::Ref<platform::Transform> background;    // "bg"
    platform::Ref<platform::Transform> templateLine;  // "bg/texts/Text", never shown itself
    std::vector<platform::Ref<platform::Transform>> freeLines;  // a stack: the top is the back
    platform::Sequence curSequence;
    int linesMade_ = 0;
};

}  // namespace Pellora
