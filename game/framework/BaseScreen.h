#pragma once
// A screen that owns a canvas and opens popups over it by template name, each behind its own
// dark backdrop, closing them again in reverse order.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/resources/Fields.h"

namespace platform {
class Canvas;
}

namespace Pellora {

class BaseScreen : public platform::Component {
public:
    static constexpr float BackdropAlpha = 0.859375f;
    static constexpr float BackdropFadeSeconds = 0.2f;

    BaseScreen() = default;

    platform::Ref<platform::Canvas> Canvas;  // parent of every backdrop and popup ("canvas" path in a template)
    std::vector<platform::Ref<platform::GameObject>> CurrentPopups;   // topmost last
    std::vector<platform::Ref<platform::GameObject>> popupBackdrops;  // one per popup, same order

    // Opens the template at `popupName` over the canvas; `onOpened` (may be empty) receives the
    // popup's component of type T (null when it has none). A name that is no template opens
    // nothing (logged).
    template <class T>
    void OpenPopup(const std::string& popupName, std::function<void(T*)> onOpened = {}) {
        std::function<void(platform::GameObject*)> opened;
        if (onOpened)
            opened = [onOpened = std::move(onOpened)](platform::GameObject* go) { onOpened(go->GetComponent<T>()); };
        StartCoroutine(OpenPopupRoutine(popupName, std::move(opened)));
    }
    // Fades out and destroys the topmost popup's backdrop (the popup's own Close calls it).
    void ClosePopup();
    // Closes the topmost popup when it is still alive.
    void CloseCurrentPopup();

    PLATFORM_FIELDS(BaseScreen, platform::Component)

protected:
    void Awake() override;
    void Start() override {}

private:
    platform::Routine OpenPopupRoutine(std::string popupName, std::function<void(platform::GameObject*)> onOpened);
    std::string canvasPath_;
};

}  // namespace Pellora
