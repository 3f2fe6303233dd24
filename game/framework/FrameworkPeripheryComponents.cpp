/*
 * Ties fourteen component classes to the strings by which templates ask for them. The one function
 * fills the shared ComponentRegistry and keeps nothing itself, so it has to run before the first
 * template that uses one of these components is instantiated.
 */
#include "game/framework/FrameworkPeripheryComponents.h"

#include "game/framework/AutoDestructParticleSystem.h"
#include "game/framework/CanvasSizeAdjust.h"
#include "game/framework/DebugRes.h"
#include "game/framework/Debug_Fps.h"
#include "game/framework/ExitController.h"
#include "game/framework/ExternalTool.h"
#include "game/framework/MsgPanel.h"
#include "game/framework/PassMouseEvent.h"
#include "game/framework/SpriteSwapper.h"
#include "game/framework/TextMesthProSet.h"
#include "game/framework/TextSet.h"
#include "game/framework/TextSpacing.h"
#include "game/framework/UIScaleConstraint.h"
#include "game/framework/destroyMe.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterFrameworkPeripheryComponents() {
    using platform::ComponentRegistry;
    // Each string is the lookup key and has to match the spelling in the templates exactly, case
    // and underscore included, as in "destroyMe", "Debug_Fps" or "TextMesthProSet". Renaming a
    // class is harmless to templates as long as its string stays.
    ComponentRegistry::Register<MsgPanel>("MsgPanel");
    ComponentRegistry::Register<PassMouseEvent>("PassMouseEvent");
    ComponentRegistry::Register<TextSet>("TextSet");
    ComponentRegistry::Register<TextMesthProSet>("TextMesthProSet");
    ComponentRegistry::Register<TextSpacing>("TextSpacing");
    ComponentRegistry::Register<UIScaleConstraint>("UIScaleConstraint");
    ComponentRegistry::Register<CanvasSizeAdjust>("CanvasSizeAdjust");
    ComponentRegistry::Register<SpriteSwapper>("SpriteSwapper");
    ComponentRegistry::Register<AutoDestructParticleSystem>("AutoDestructParticleSystem");
    ComponentRegistry::Register<destroyMe>("destroyMe");
    ComponentRegistry::Register<DebugRes>("DebugRes");
    ComponentRegistry::Register<Debug_Fps>("Debug_Fps");
    ComponentRegistry::Register<ExitController>("ExitController");
    ComponentRegistry::Register<ExternalTool>("ExternalTool");
}

}  // namespace Pellora
