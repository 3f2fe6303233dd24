/*
 * Fills the component registry with the UI classes, pairing each template name with the class that
 * stands for it. The name is a plain string independent of the class, so renaming a class leaves
 * templates valid, while changing a string changes what they have to write. The classes are passed
 * as template arguments, which is why their headers are included here.
 */
#include "platform/ui/UiComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiParticle.h"

namespace platform {

// Call this before loading templates that use these names. A new component needs its header above
// and a line here before a template can name it.
void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    // This name and the next share one class, so code that looks for the marker finds it under
    // either.
    ComponentRegistry::Register<EventSystemMarker>("EventSystem");
    ComponentRegistry::Register<EventSystemMarker>("StandaloneInputModule");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    // The registered name differs from the class name in its capitals, and the string is what
    // templates go by.
    ComponentRegistry::Register<UiParticle>("UIParticle");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<Gradient>("Gradient");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<SafeArea>("SafeArea");
}

}  // namespace platform
