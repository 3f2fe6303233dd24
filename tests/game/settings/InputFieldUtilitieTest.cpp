// The weighed comment field: an ideograph fills two places of the limit, a Latin letter one, and
// other scripts none (only the field's own limit on plain characters stops them).
#include <gtest/gtest.h>

#include <string>

#include "game/framework/PanelTestSupport.h"
#include "game/settings/InputFieldUtilitie.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class InputFieldUtilitieField : public PanelTest {};

// The keys go in one at a time; kept is the UTF-8 text the field should then hold. A limit of 0
// means none.
struct Typed {
    const char* name;
    std::u32string keys;
    int limit;
    std::string kept;
};

TEST_F(InputFieldUtilitieField, TypingStopsAtTheWeighedLimit) {
    const Typed cases[] = {
        {"ten letters fill ten", U"abcdefghijk", 10, "abcdefghij"},
        {"five ideographs fill ten, a sixth is refused", U"好好好好好好", 10, "好好好好好"},
        {"after nine letters an ideograph still goes in", U"abcdefghi好x", 10, "abcdefghi好"},
        {"Cyrillic weighs nothing; the plain limit stops it", U"абвгдежзийкл", 10, "абвгдежзий"},
        {"no limit", U"好好好好好好", 0, "好好好好好好"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject* go = platform::GameObject::Create("field");
        auto* field = go->AddComponent<platform::InputField>();
        // This one number is both the plain character limit and the weighed one. A key is weighed
        // against the text before it: nine letters weigh 9, below 10, so an ideograph still goes
        // in and brings the weight to 11.
        field->SetCharacterLimit(c.limit);
        Pellora::InputFieldUtilitie::Install(field);
        for (char32_t k : c.keys) field->Append(k);
        EXPECT_EQ(field->text(), c.kept);
        platform::DestroyImmediate(go);
    }
}

TEST(InputFieldUtilitie, WeighsCutsAndChecksTexts) {
    // 1 + 1 + 2 + 1: an accented letter weighs the same as a plain one.
    EXPECT_EQ(Pellora::InputFieldUtilitie::WeightedLength("ab好é"), 5);
    EXPECT_EQ(Pellora::InputFieldUtilitie::WeightedLength("ж😀"), 0);
    EXPECT_EQ(Pellora::InputFieldUtilitie::Utf16Length("a😀好"), 4) << "an emoji is two units";
    // The reported comment: its first 100 units, never half an emoji.
    EXPECT_EQ(Pellora::InputFieldUtilitie::CutToUtf16(std::string(120, 'x'), 100), std::string(100, 'x'));
    // The text is 101 units long and the cut at 100 would fall between the emoji's two halves, so
    // the whole emoji goes and 99 units remain.
    EXPECT_EQ(Pellora::InputFieldUtilitie::CutToUtf16(std::string(99, 'x') + "😀", 100), std::string(99, 'x'));
    EXPECT_EQ(Pellora::InputFieldUtilitie::CutToUtf16("short", 100), "short");

    struct Check {
        const char* text;
        int limit;
        bool ok;
    };
    // The limit is inclusive and counts weight: five ideographs weigh exactly 10 and pass, six
    // weigh 12. The empty text, the space, the emoji and the byte that is not valid UTF-8 are
    // refused although they stay within the limit.
    const Check checks[] = {
        {"Player_1.x", 10, true}, {"好好好好好", 10, true}, {"好好好好好好", 10, false}, {"", 10, false},
        {"two words", 20, false}, {"smile😀", 20, false}, {"\xff", 20, false},
    };
    for (const Check& c : checks)
        EXPECT_EQ(Pellora::InputFieldUtilitie::IsCompliance(c.text, c.limit), c.ok) << "'" << c.text << "' limit " << c.limit;
}

}  // namespace
}  // namespace Pellora::test
