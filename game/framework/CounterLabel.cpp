/*
 * Uses the label's own text as the state of the counter: Shown parses the number back out of it,
 * and CountTo starts from there. Show and CountTo both kill the running tween before they write,
 * so one tween at a time drives the text. Every write goes through format and total, so these need
 * their values before the call.
 */
#include "game/framework/CounterLabel.h"

#include <cctype>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Pellora {

CounterLabel* CounterLabel::On(platform::Text* text) {
    if (!text) return nullptr;
    platform::GameObject* go = text->gameObject();
    CounterLabel* counter = go->GetComponent<CounterLabel>();
    return counter ? counter : go->AddComponent<CounterLabel>();
}

platform::Text* CounterLabel::Label() const { return gameObject()->GetComponent<platform::Text>(); }

int CounterLabel::Shown() const {
    platform::Text* text = Label();
    if (!text) return 0;
    // "1,250", "-3" and "7/12" read as 1250, -3 and 7; anything else as 0.
    const std::string& s = text->text();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (negative) ++i;
    long long n = 0;
    // Commas are skipped and the first other character ends the number. The limit on n stops it
    // growing long before a long long could overflow, and the clamp below brings it into int
    // range.
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ','); ++i)
        if (s[i] != ',' && n < 1000000000000LL) n = n * 10 + (s[i] - '0');
    if (n > 2147483647LL) n = 2147483647LL;
    return static_cast<int>(negative ? -n : n);
}

void CounterLabel::Write(int value) {
    if (platform::Text* text = Label()) text->SetText(platform::Format(format, value, total));
}

void CounterLabel::Show(int value) {
    count_.Kill();
    Write(value);
}

platform::Tween CounterLabel::CountTo(int value, float seconds) {
    const int from = Shown();
    count_.Kill();
    // Written as a negation so that a NaN duration also takes the immediate path. The caller then
    // gets an empty tween.
    if (!(seconds > 0) || from == value) {
        Write(value);
        return {};
    }
    platform::Ref<CounterLabel> self(this);
    // The tween runs on floats and each step is rounded to the nearest whole number: 7.6 shows as
    // 8.
    count_ = platform::Tweens::Float(static_cast<float>(from), static_cast<float>(value), seconds, [self](float v) {
                 if (self) self->Write(static_cast<int>(std::lround(v)));
             })
                 .SetEase(platform::Ease::Linear)
                 .SetTarget(this);
    return count_;
}

void CounterLabel::OnDestroy() { count_.Kill(); }

}  // namespace Pellora
