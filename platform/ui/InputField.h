#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;
class Text;

// A one-line (or multi-line) text entry. A tap focuses it; typed characters pass the content
// type's rule, or the onValidateInput hook instead when one is set (return 0 to refuse a
// character), and the character limit. Enter submits (onSubmit, then onEndEdit); tapping
// elsewhere or Escape ends the edit (onEndEdit).
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool r) { readOnly_ = r; }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t) { textComponent_ = Ref<Text>(t); }
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = Ref<Graphic>(g); }

    Validator onValidateInput;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Types one character as the keyboard would (tests, on-screen keyboards).
    void Append(char32_t c);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Deserialize(const Properties& props) override;

private:
    void Set(const std::string& t, bool notify);
    char32_t Validate(char32_t c) const;
    void EndEdit();
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string textPath_, placeholderPath_;
};

}  // namespace platform
