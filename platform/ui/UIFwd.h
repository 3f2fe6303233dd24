#pragma once
// Forward declarations of the UI classes, for headers that name them only by pointer or reference
// and so need not pull in their definitions.

namespace platform {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

}  // namespace platform
