// A component's field table reads each kind of template value, keeps the member's value (with a
// diagnostic) for a value of the wrong kind, and makes a clone take over exactly the listed fields.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Fields.h"
#include "platform/resources/Template.h"

using namespace platform;

namespace {

// Both paths are repeated inside the JSON texts below, so a change here has to be made there as
// well.
constexpr const char* kSprite = "Chests/sign_lid";
constexpr const char* kTemplate = "Prefabs/Game/AimDot";

// Holds one member for each kind of value a table can read. The starting values are part of the
// tests: partial and rejected values are checked against them, so changing a default means
// changing the expectations.
class Sample : public Component {
public:
    // An element type of a list, not a component; it supplies its own table through a static
    // Fields(), which is used for each entry of script.
    struct Step {
        std::string name;
        float at = 0;
        int reached = 0;  // run-time state: neither read nor copied
        static const FieldTable<Step>& Fields();
    };

    int count = 3;
    float speed = 1.5f;
    bool on = true;
    std::string label = "x";
    Vector2 size{1, 2};
    Vector3 offset{1, 2, 3};
    Color tint = Color::white();
    std::vector<std::string> names{"a"};
    std::vector<int> steps{1};
    std::vector<float> weights{0.5f};
    // Sprites are compared by address: loading the same path has to yield the same Sprite that
    // Sprite::Load() returned.
    Sprite* icon = nullptr;
    std::vector<Sprite*> frames;
    std::shared_ptr<const Template> prefab;
    std::vector<Step> script;
    float spacing = 1;  // "spacing", or the older "space"
    int made = 0;       // set in code, copied by clones
    int scratch = 0;    // neither read nor copied

    PLATFORM_FIELDS(Sample, Component)
};

// reached is left out of the table on purpose, which is what keeps it from being read or cloned.
// The local static builds the table on the first call and hands out the same one afterwards.
const FieldTable<Sample::Step>& Sample::Step::Fields() {
    static const FieldTable<Step> table{"Sample", {
        Field<&Step::name>("name"),
        Field<&Step::at>("at"),
    }};
    return table;
}

const FieldTable<Sample>& Sample::Fields() {
    // Two keys feed spacing. When a template gives both, "spacing" wins over the older "space": 3
    // and 4 end as 4. The last entry has no key, so a template cannot set made, but a clone still
    // receives it.
    static const FieldTable<Sample> table{"Sample", {
        Field<&Sample::count>("count"),
        Field<&Sample::speed>("speed"),
        Field<&Sample::on>("on"),
        Field<&Sample::label>("label"),
        Field<&Sample::size>("size"),
        Field<&Sample::offset>("offset"),
        Field<&Sample::tint>("tint"),
        Field<&Sample::names>("names"),
        Field<&Sample::steps>("steps"),
        Field<&Sample::weights>("weights"),
        Field<&Sample::icon>("icon"),
        Field<&Sample::frames>("frames"),
        Field<&Sample::prefab>("prefab"),
        Field<&Sample::script>("script"),
        Alias<&Sample::spacing>("space"),
        Field<&Sample::spacing>("spacing"),
        Copied<&Sample::made>(),
    }};
    return table;
}

// A sub-kind with a table of its own: the base's fields read and copy first.
class Special : public Sample {
public:
    int level = 0;
    // Naming Sample as the base joins the two tables, so the table below lists just the added
    // field, and one Deserialize() call fills both count and level.
    PLATFORM_FIELDS(Special, Sample)
};

const FieldTable<Special>& Special::Fields() {
    static const FieldTable<Special> table{"Special", {Field<&Special::level>("level")}};
    return table;
}

// Builds a Sample on its own, without a GameObject, and reads the JSON over the member defaults,
// so whatever the text does not set shows its starting value.
Sample Read(const std::string& json) {
    Sample s;
    s.Deserialize(Properties::FromText(json));
    return s;
}

struct Case {
    const char* json;
    std::function<bool(const Sample&)> holds;
};

TEST(FieldTable, ReadsEachKindOfValue) {
    TestApp app;
    Sprite* sprite = Sprite::Load(kSprite);
    // Some rows fix the conversions: 7.9 is cut to 7, 0 reads as false, a short array or an object
    // with one key leaves the other coordinates alone, a colour of three numbers gets alpha 1, and
    // hex 80 is 128 / 255, about 0.502. A list of one path is accepted for a single sprite.
    const Case cases[] = {
        {R"({"count": 7})", [](const Sample& s) { return s.count == 7; }},
        {R"({"count": 7.9})", [](const Sample& s) { return s.count == 7; }},
        {R"({"speed": 2.25})", [](const Sample& s) { return s.speed == 2.25f; }},
        {R"({"on": false})", [](const Sample& s) { return !s.on; }},
        {R"({"on": 0})", [](const Sample& s) { return !s.on; }},
        {R"({"label": "go"})", [](const Sample& s) { return s.label == "go"; }},
        {R"({"label": ""})", [](const Sample& s) { return s.label.empty(); }},
        {R"({"size": [4, 5]})", [](const Sample& s) { return s.size == Vector2{4, 5}; }},
        {R"({"size": {"y": 9}})", [](const Sample& s) { return s.size == Vector2{1, 9}; }},
        {R"({"offset": [4, 5]})", [](const Sample& s) { return s.offset == Vector3{4, 5, 3}; }},
        {R"({"tint": "#ff000080"})", [](const Sample& s) { return s.tint.r == 1 && s.tint.g == 0 && s.tint.a > 0.49f && s.tint.a < 0.51f; }},
        {R"({"tint": [0, 1, 0]})", [](const Sample& s) { return s.tint == Color{0, 1, 0, 1}; }},
        {R"({"names": ["p", "q"]})", [](const Sample& s) { return s.names == std::vector<std::string>{"p", "q"}; }},
        {R"({"names": []})", [](const Sample& s) { return s.names.empty(); }},
        {R"({"steps": [2, 3]})", [](const Sample& s) { return s.steps == std::vector<int>{2, 3}; }},
        {R"({"weights": [0.25]})", [](const Sample& s) { return s.weights == std::vector<float>{0.25f}; }},
        {R"({"icon": "Chests/sign_lid"})", [sprite](const Sample& s) { return s.icon == sprite; }},
        {R"({"icon": ["Chests/sign_lid"]})", [sprite](const Sample& s) { return s.icon == sprite; }},
        {R"({"frames": ["Chests/sign_lid", "Chests/sign_lid"]})",
         [sprite](const Sample& s) { return s.frames == std::vector<Sprite*>{sprite, sprite}; }},
        {R"({"prefab": "Prefabs/Game/AimDot"})", [](const Sample& s) { return s.prefab && s.prefab->source() == kTemplate; }},
        {R"({"script": [{"name": "in", "at": 0.5}, {"at": 2}]})",
         [](const Sample& s) {
             // List entries start from the element's defaults and not from the entry before: the
             // second has no name and stays empty rather than taking over "in".
             return s.script.size() == 2 && s.script[0].name == "in" && s.script[0].at == 0.5f && s.script[1].name.empty() &&
                    s.script[1].at == 2;
         }},
        {R"({"space": 3})", [](const Sample& s) { return s.spacing == 3; }},
        {R"({"space": 3, "spacing": 4})", [](const Sample& s) { return s.spacing == 4; }},
        {R"({"enabled": false})", [](const Sample& s) { return !s.enabled(); }},
        {R"({"made": 5, "scratch": 5})", [](const Sample& s) { return s.made == 0 && s.scratch == 0; }},
        // Absent keys keep what is there: a template over another overrides only what it names.
        {R"({})", [](const Sample& s) { return s.count == 3 && s.label == "x" && s.names.size() == 1 && !s.prefab; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Clearing first ties the warning count to this row. A value that is accepted has to
        // arrive without any diagnostic.
        app.log().Clear();
        EXPECT_TRUE(c.holds(Read(c.json)));
        EXPECT_EQ(app.log().Count(LogLevel::Warning), 0);
    }
}

TEST(FieldTable, BadValueKeepsTheDefaultAndIsReported) {
    TestApp app;
    // This path is meant to be absent, so the app is told before the last row asks for it.
    app.ExpectMissing("Prefabs/Nowhere");
    struct Bad {
        const char* json;
        const char* report;
        std::function<bool(const Sample&)> holds;
        // Rows that stop before this member get the default of 1; the missing template is the one
        // that spells out 2.
        int warnings = 1;
    };
    // Values are not converted across kinds: a number is no label, three numbers are no Vector2,
    // and a bare string is not wrapped into a list. A bad value inside a list entry costs just
    // that field: the step with "soon" is still added, with at left at 0.
    const Bad cases[] = {
        {R"({"count": "seven"})", "Sample: bad value \"seven\" for 'count'", [](const Sample& s) { return s.count == 3; }},
        {R"({"speed": true})", "for 'speed'", [](const Sample& s) { return s.speed == 1.5f; }},
        {R"({"on": "yes"})", "for 'on'", [](const Sample& s) { return s.on; }},
        {R"({"label": 12})", "for 'label'", [](const Sample& s) { return s.label == "x"; }},
        {R"({"size": [1, 2, 3]})", "for 'size'", [](const Sample& s) { return s.size == Vector2{1, 2}; }},
        {R"({"offset": "up"})", "for 'offset'", [](const Sample& s) { return s.offset == Vector3{1, 2, 3}; }},
        {R"({"tint": "#zz0000"})", "for 'tint'", [](const Sample& s) { return s.tint == Color::white(); }},
        {R"({"names": "p"})", "for 'names'", [](const Sample& s) { return s.names == std::vector<std::string>{"a"}; }},
        {R"({"steps": 4})", "for 'steps'", [](const Sample& s) { return s.steps == std::vector<int>{1}; }},
        {R"({"icon": 4})", "for 'icon'", [](const Sample& s) { return s.icon == nullptr; }},
        {R"({"frames": "Chests/sign_lid"})", "for 'frames'", [](const Sample& s) { return s.frames.empty(); }},
        {R"({"script": {"name": "in"}})", "for 'script'", [](const Sample& s) { return s.script.empty(); }},
        {R"({"script": [{"at": "soon"}]})", "for 'at'", [](const Sample& s) { return s.script.size() == 1 && s.script[0].at == 0; }},
        {R"({"prefab": "Prefabs/Nowhere"})", "Sample: no template at 'Prefabs/Nowhere'", [](const Sample& s) { return !s.prefab; },
         2},  // the resources report the missing file too
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.json);
        app.log().Clear();
        EXPECT_TRUE(c.holds(Read(c.json)));
        // The report is matched as a fragment. The first row carries the whole message, with the
        // table's name, the rejected value and the key; most others check the key alone.
        EXPECT_TRUE(app.log().Contains(c.report));
        EXPECT_EQ(app.log().Count(LogLevel::Warning), c.warnings);
    }
}

// A clone is made fresh and takes the enabled flag and the listed fields, its bases' first; what
// the table does not list (run-time state) starts at its default.
TEST(FieldTable, CloneTakesTheListedFields) {
    TestApp app;
    GameObject* go = GameObject::Create("original");
    auto* s = go->AddComponent<Special>();
    s->Deserialize(Properties::FromText(R"({"count": 9, "label": "kept", "level": 4, "script": [{"name": "in"}]})"));
    // These values differ from the defaults, so a field that was not carried over can be told from
    // one that was.
    s->made = 6;
    s->scratch = 6;
    s->script[0].reached = 6;
    s->SetEnabled(false);

    GameObject* copy = Instantiate(go);
    auto* c = copy->GetComponent<Special>();
    ASSERT_NE(c, nullptr);
    // The clone has to own a component of its own; sharing the original would make every
    // comparison below pass without any copying.
    ASSERT_NE(c, s);
    EXPECT_EQ(c->count, 9);
    EXPECT_EQ(c->label, "kept");
    EXPECT_EQ(c->level, 4);
    EXPECT_EQ(c->made, 6);
    // made and scratch were both set to 6, and the table alone makes the difference: made is
    // listed as copied, scratch is not listed.
    EXPECT_EQ(c->scratch, 0);
    ASSERT_EQ(c->script.size(), 1u);
    EXPECT_EQ(c->script[0].name, "in");
    // Entries of a list are cloned through their own table, so name travels and the run-time
    // counter starts again at 0.
    EXPECT_EQ(c->script[0].reached, 0);
    // The flag is not in either table and is carried over separately from the fields.
    EXPECT_FALSE(c->enabled());
}

}  // namespace
