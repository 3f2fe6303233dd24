#pragma once
// The submit event kind (a confirm on the selected object: a tap forwarded as "submit, then
// click", or a key). The UI toolkit sends no submit events of its own; forwarding code and the
// components that want them use this kind.
#include "platform/ui/ExecuteEvents.h"

namespace Pellora {

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(platform::BaseEventData& e) = 0;
};

inline constexpr platform::ExecuteEvents::EventFunction<ISubmitHandler, platform::BaseEventData> submitHandler{
    &ISubmitHandler::OnSubmit};

}  // namespace Pellora
