#pragma once
// The currency bar: gold, diamonds and (in the event zones) lives. The bar never stores. Its gold
// and diamond counters listen to the wallet while the bar lives (WalletCounter): they show the
// stored value, or count up to it when a fly-in lands on them. The lives count by the change a
// caller names after storing it: from (stored - delta) to the stored value. A bar destroyed
// mid-count keeps its text where it was and drops that call's callback, which is why no grant
// may wait on one.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

using TopUIEndCallback = std::function<void(bool)>;

class TopUI : public platform::Component {
public:
    TopUI() = default;

    // The first live bar; a later bar takes over only once that one is gone.
    static TopUI* Instance();

    // The lives of the zone in play, always animated; -1 after a life was spent counts down by one.
    void LifeGetAction(int delta, TopUIEndCallback onEnd);
    // Lays the gold and diamond counters over the home shell's, when the shell is open.
    void SyncWithMapCounters();

    platform::Ref<platform::Transform> Top;      // "top"
    platform::Ref<platform::Transform> Gold;     // "top/gold"
    platform::Ref<platform::Transform> Lottery;  // "top/lottery"
    platform::Ref<platform::Transform> Life;     // "top/life"
    platform::Tween LifeCountTween;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Pellora
