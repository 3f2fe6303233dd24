#include "platform/ui/InputField.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/TextLayout.h"
#include "platform/resources/Properties.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPaths.h"

namespace platform {
namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
}  // namespace

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    if (characterLimit_ > 0) {
        auto cps = DecodeUtf8(text_);
        if (static_cast<int>(cps.size()) > characterLimit_) Set(EncodeUtf8(std::u32string_view(cps).substr(0, characterLimit_)), true);
    }
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = t;
    if (characterLimit_ > 0) {
        auto cps = DecodeUtf8(v);
        if (static_cast<int>(cps.size()) > characterLimit_) v = EncodeUtf8(std::u32string_view(cps).substr(0, characterLimit_));
    }
    if (v == text_) return;
    text_ = v;
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

char32_t InputField::Validate(char32_t c) const {
    int index = static_cast<int>(DecodeUtf8(text_).size());
    if (onValidateInput) return onValidateInput(text_, index, c);
    switch (contentType_) {
        case ContentType::IntegerNumber:
            if (IsDigit(c)) return c;
            return (c == '-' && index == 0 && text_.find('-') == std::string::npos) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == '-' && index == 0 && text_.find('-') == std::string::npos) return c;
            return (c == '.' && text_.find('.') == std::string::npos) ? c : 0;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::Alphanumeric:
            return (IsDigit(c) || (c < 0x80 && IsLetter(c))) ? c : 0;
        case ContentType::Name:
            return (IsLetter(c) || c == ' ' || c == '\'') ? c : 0;
        case ContentType::EmailAddress:
            if (IsDigit(c) || (c < 0x80 && IsLetter(c))) return c;
            return (c == '@' || c == '.' || c == '_' || c == '-' || c == '+') ? c : 0;
        default:
            return c;
    }
}

void InputField::Append(char32_t c) {
    if (readOnly_ || c == 0) return;
    if (c == '\n' && lineType_ != LineType::MultiLineNewline) return;
    if (c < 0x20 && c != '\n') return;
    if (characterLimit_ > 0 && static_cast<int>(DecodeUtf8(text_).size()) >= characterLimit_) return;
    char32_t v = Validate(c);
    if (v == 0) return;
    std::string next = text_;
    AppendUtf8(next, v);
    Set(next, true);
}

void InputField::Backspace() {
    if (readOnly_ || text_.empty()) return;
    auto cps = DecodeUtf8(text_);
    cps.pop_back();
    Set(EncodeUtf8(cps), true);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
    focused_ = true;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Refresh();
    auto* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
}

void InputField::EndEdit() {
    if (!focused_) return;
    DeactivateInputField();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData&) {
    if (focused_) {
        focused_ = false;
        Refresh();
        onEndEdit.Invoke(text_);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    std::string typed = Input::inputString();
    for (char32_t c : DecodeUtf8(typed)) Append(c);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType_ == LineType::MultiLineNewline) {
            Append('\n');
        } else {
            Ref<InputField> self(this);
            onSubmit.Invoke(text_);
            if (self) EndEdit();
        }
    } else if (Input::GetKeyUp(KeyCode::Escape)) {
        EndEdit();
    }
}

void InputField::LateUpdate() { Refresh(); }

void InputField::Refresh() {
    if (Text* t = textComponent_.get()) {
        std::string shown;
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            shown.assign(DecodeUtf8(text_).size(), '*');
        } else {
            shown = text_;
        }
        if (focused_) shown += "|";
        t->SetSupportRichText(false);
        t->SetText(shown);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::OnDisable() {
    if (focused_) EndEdit();
    Selectable::OnDisable();
}

void InputField::Awake() {
    Selectable::Awake();
    if (!textPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), textPath_);
        textComponent_ = Ref<Text>(go ? go->GetComponent<Text>() : nullptr);
        if (!textComponent_) Log::Warning("InputField '" + gameObject()->name + "': text '" + textPath_ + "' not found");
    }
    if (!placeholderPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), placeholderPath_);
        placeholder_ = Ref<Graphic>(go ? go->GetComponent<Graphic>() : nullptr);
    }
    Refresh();
}

void InputField::Deserialize(const Properties& p) {
    Selectable::Deserialize(p);
    if (p.Has("text")) text_ = p.GetString("text");
    characterLimit_ = std::max(0, p.GetInt("characterLimit", characterLimit_));
    std::string ct = p.GetString("contentType");
    static const char* types[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                  "Name", "EmailAddress", "Password", "Pin"};
    bool found = ct.empty();
    for (int i = 0; i < 9; ++i)
        if (ct == types[i]) {
            contentType_ = static_cast<ContentType>(i);
            found = true;
        }
    if (!found) Log::Warning("InputField: unknown contentType '" + ct + "'");
    std::string lt = p.GetString("lineType");
    if (lt == "SingleLine") lineType_ = LineType::SingleLine;
    else if (lt == "MultiLineSubmit") lineType_ = LineType::MultiLineSubmit;
    else if (lt == "MultiLineNewline") lineType_ = LineType::MultiLineNewline;
    readOnly_ = p.GetBool("readOnly", readOnly_);
    textPath_ = p.GetString("textComponent", textPath_);
    placeholderPath_ = p.GetString("placeholder", placeholderPath_);
}

}  // namespace platform
