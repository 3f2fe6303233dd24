#pragma once
// A number on screen that counts from what it shows to the value it is given: what a change
// listener or a panel that spent or granted calls with the stored amount. It only shows; the
// stored value was written first. A count that is running goes on to a new value from where it
// stands.
//   CounterLabel::On(home->LotteryText.get())->CountTo(PlayerDataManager::Instance()->LotteryNums(), 0.5f);
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Text;
}

namespace Pellora {

class CounterLabel : public platform::Component {
public:
    CounterLabel() = default;
    CounterLabel(const CounterLabel& o) : platform::Component(o), format(o.format), total(o.total) {}

    // The counter of this label, added to its object the first time it is asked for.
    static CounterLabel* On(platform::Text* text);

    std::string format = "{0}";  // {0} the number, {1} `total` ("{0}/{1}": "7/12")
    int total = 0;

    // What the label shows: the number its text starts with (whoever wrote it).
    int Shown() const;
    bool Counting() const { return count_.IsActive(); }
    // At once; a running count stops.
    void Show(int value);
    // Counts to `value` in `seconds` (linear, whole numbers); 0 s or the same number: at once.
    platform::Tween CountTo(int value, float seconds);

protected:
    void OnDestroy() override;

private:
    platform::Text* Label() const;
    void Write(int value);

    platform::Tween count_;
};

}  // namespace Pellora
