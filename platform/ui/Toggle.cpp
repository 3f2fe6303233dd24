/*
 * Keeps an on/off state, shows it through a graphic's alpha and lets a group enforce its rule on
 * the members. Clicks and both setters go through Set, which stores the state, has an active group
 * switch the others off, then updates the graphic and tells listeners. The group calls back into
 * the same setters, so Set runs nested for the toggles it turns off. Membership follows enabling:
 * a toggle joins its group in OnEnable and leaves it in OnDisable.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPaths.h"

namespace platform {

void Toggle::Awake() {
    Selectable::Awake();
    if (!graphicPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), graphicPath_);
        graphic_ = Ref<Graphic>(go ? go->GetComponent<Graphic>() : nullptr);
        if (!graphic_) Log::Warning("Toggle '" + gameObject()->name + "': graphic '" + graphicPath_ + "' not found");
    }
    if (!groupPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), groupPath_);
        auto* g = go ? go->GetComponent<ToggleGroup>() : nullptr;
        if (!g) Log::Warning("Toggle '" + gameObject()->name + "': group '" + groupPath_ + "' not found");
        group_ = Ref<ToggleGroup>(g);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get()) g->RegisterToggle(this);
    ShowState();
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group comes first, so the toggle is not left listed there. An inactive
    // toggle only stores the new group, and OnEnable registers it later.
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, because AnyTogglesOn reads it. With A on and B clicked, B
    // is already on when the group turns A off, so A may stay off. Clicking B again finds none on,
    // and without allowSwitchOff it goes back to true, which is then also the value listeners
    // receive.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    // Shown through the tint alpha, as a fade would leave it, so the object stays active.
    if (Graphic* g = graphic_.get()) {
        Color t = g->tint();
        t.a = isOn_ ? 1.0f : 0.0f;
        g->SetTint(t);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Deserialize(const Properties& p) {
    Selectable::Deserialize(p);
    // Written directly, so no event fires and no group rule runs; OnEnable shows the result. The
    // two paths are only looked up in Awake.
    isOn_ = p.GetBool("isOn", isOn_);
    groupPath_ = p.GetString("group", groupPath_);
    graphicPath_ = p.GetString("graphic", graphicPath_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy, because a listener run by SetIsOn may register or unregister toggles and so change
    // the list during the loop.
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get(); t && t != toggle && t->isOn()) {
            if (notify) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto a = ActiveToggles();
    return a.empty() ? nullptr : a.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this, Set would turn the last toggle back on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get()) {
            if (notify) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty())
        if (Toggle* t = toggles_.front().get()) t->SetIsOn(true);
    // If several are on, the one registered first stays on.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    allowSwitchOff = p.GetBool("allowSwitchOff", allowSwitchOff);
}

}  // namespace platform
