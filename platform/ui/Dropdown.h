#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class GameObject;
class Sprite;

// A caption showing the chosen option; a tap opens a list of the options over the screen
// (built from the `template` child when there is one, else a plain list), a tap on an option
// chooses it, a tap outside closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Sprite* image = nullptr;
    };

    std::vector<OptionData> options;
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& opts);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* t) { captionText_ = Ref<Text>(t); }
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i) { captionImage_ = Ref<Image>(i); }
    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* t) { template_ = Ref<RectTransform>(t); }

    UIEvent<int> onValueChanged;

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    // The open list's option objects, in order (tests tap them).
    std::vector<GameObject*> OptionObjects() const;

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Deserialize(const Properties& props) override;

private:
    void Set(int v, bool notify);
    GameObject* BuildDefaultList(Transform* parent);
    GameObject* BuildFromTemplate(Transform* parent);

    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    Ref<GameObject> list_, blocker_;
    std::vector<Ref<GameObject>> items_;
    std::string captionPath_, captionImagePath_, templatePath_;
    std::vector<std::string> initialOptions_;
};

}  // namespace platform
