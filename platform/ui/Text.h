#pragma once
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/render/TextAnchor.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// A label. Sizes are canvas units; glyphs are rasterised at the canvas's pixel scale. Rich
// text understands <color=#rrggbb>, <b>, <size=N> and <link=id>; a click on a link fires
// onLinkClicked with its id (the event system routes clicks here when the text is a raycast
// target).
class Text : public Graphic {
public:
    // `markup` with each link's text in `colour` ("#rrggbb"), so links read as links.
    static std::string ColourLinks(const std::string& markup, const std::string& colour);

    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { text_ = t; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s > 0 ? s : 1; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    const std::string& font() const { return font_; }
    void SetFont(const std::string& name);  // "DejaVuSans", "DejaVuSans-Bold" (others: the regular face)
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { richText_ = on; }
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { hOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
    int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int s) { minSize_ = s; }
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int s) { maxSize_ = s; }

    // The size best fit chose (the font size otherwise), in units.
    int cachedFontSize() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    int lineCount() const;

    // Link id under a local point, "" when none.
    std::string LinkAt(Vector2 localPoint) const;
    UIEvent<std::string> onLinkClicked;

    void PopulateMesh(DrawContext& ctx) const override;
    PLATFORM_FIELDS(Text, Graphic)

    // Layout in pixels for the current rectangle (cached).
    const TextLayoutResult& Layout() const;
    float PixelsPerUnit() const;

private:
    TextStyle StyleFor(float widthUnits, float heightUnits, bool wrap) const;

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10, maxSize_ = 40;
    bool boldFont_ = false;

    struct Cache {
        std::string text;
        TextStyle style;
        int minPx = 0, maxPx = 0;
        bool bestFit = false;
        TextLayoutResult result;
        bool valid = false;
    };
    mutable Cache cache_;
    mutable Cache prefCache_;
};

}  // namespace platform
