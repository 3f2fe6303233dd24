#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch. Its graphic (the checkmark) shows while on. In a group, turning one on
// turns the others off, and the last one on cannot be switched off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const Properties& props) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    std::string groupPath_, graphicPath_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // With switch-off not allowed, exactly one toggle ends up on.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
    void Deserialize(const Properties& props) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
