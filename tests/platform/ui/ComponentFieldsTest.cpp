// The platform's own components read their template keys through their field tables (setters,
// older keys and enumeration names included), and a clone of a live object keeps the same values,
// also those set in code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Objects.h"
#include "platform/fx/Light2D.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleSystemRenderer.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Runs a table of components through one loop: settings made in code, then a template read from
// JSON, then a check of the values and of the number of warnings, then a clone that must pass the
// same check. As one predicate serves both objects, a field lost in reading or in cloning fails
// its case. Code settings come first to show that reading leaves alone what the template does not
// mention. A separate test covers the scaler, whose key ends up in another component.
constexpr const char* kSprite = "Chests/sign_lid";

// Filled by position in the table, so the order of the members matters. The warning count stands
// last with a default, which lets a case that expects none leave it out.
struct Case {
    const char* name;
    // Returns the base class, so that one table can hold every component type.
    std::function<Component*(GameObject*)> add;
    const char* json;
    std::function<void(Component&)> inCode;  // settings made in code before the template is read
    // Called on the original and again on the clone, so it must not change the component.
    std::function<bool(const Component&)> holds;
    // The exact number of warnings expected from adding, setting and reading the component. More
    // than expected fails the case just as fewer does.
    int warnings = 0;
};

// Gives each component type a plain function with the same signature, so a table row can simply
// name Add<Image>.
template <class T>
Component* Add(GameObject* go) {
    return go->AddComponent<T>();
}
// An unchecked cast: T must be the type that the same row adds. For the clone, the loop compares
// the dynamic types before the predicate runs.
template <class T>
const T& As(const Component& c) {
    return static_cast<const T&>(c);
}

TEST(ComponentFields, ReadsAndClonesKeepTheValues) {
    TestApp app;
    // The predicates compare sprites by address, so they rely on a template that names the same
    // path getting this same object.
    Sprite* sprite = Sprite::Load(kSprite);
    // Lives on an object of its own, outside the one that is cloned, so the canvas case can expect
    // the clone to refer to this very camera.
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    const Case cases[] = {
        {"sprite renderer", Add<SpriteRenderer>,
         R"({"sprite": "Chests/sign_lid", "color": [0, 1, 0], "flipX": true, "flipY": true, "grey": true,
             "drawMode": "Sliced", "size": [2, 3], "sortingLayerName": "Front", "sortingOrder": 7})",
         nullptr,
         [sprite](const Component& c) {
             // Three colour numbers are enough: alpha becomes 1. A sorting layer value above zero
             // shows that the name was also resolved to a layer, not merely stored.
             auto& r = As<SpriteRenderer>(c);
             return r.sprite() == sprite && r.color() == Color(0, 1, 0, 1) && r.flipX() && r.flipY() && r.grey() &&
                    r.drawMode() == SpriteRenderer::DrawMode::Sliced && r.size() == Vector2{2, 3} &&
                    r.sortingLayerName() == "Front" && r.sortingLayerValue() > 0 && r.sortingOrder() == 7;
         }},
        {"sprite renderer: an empty sprite clears it, an unknown mode is reported", Add<SpriteRenderer>,
         R"({"sprite": "", "drawMode": "Tiled", "sortingLayerName": ""})",
         [sprite](Component& c) { static_cast<SpriteRenderer&>(c).SetSprite(sprite); },
         [](const Component& c) {
             // The sprite is set in code first, so a null here proves that the empty string
             // cleared it. The unknown mode leaves Simple and accounts for the one warning, while
             // an empty layer name quietly means Default.
             auto& r = As<SpriteRenderer>(c);
             return r.sprite() == nullptr && r.drawMode() == SpriteRenderer::DrawMode::Simple &&
                    r.sortingLayerName() == "Default";
         },
         1},
        {"line renderer: one width and colour for both ends", Add<LineRenderer>,
         R"({"width": 0.5, "color": [1, 0, 0], "loop": true, "useWorldSpace": false, "widthMultiplier": 2,
             "texture": "Chests/sign_lid", "positions": [1, 2, 3, 4, 5, 6]})",
         nullptr,
         [sprite](const Component& c) {
             // The single width and colour reach both ends, and the flat list of six numbers
             // becomes two points of three.
             auto& r = As<LineRenderer>(c);
             return r.startWidth == 0.5f && r.endWidth == 0.5f && r.startColor == Color(1, 0, 0, 1) &&
                    r.endColor == Color(1, 0, 0, 1) && r.loop && !r.useWorldSpace && r.widthMultiplier == 2 &&
                    r.texture == sprite && r.positions() == std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}};
         }},
        {"line renderer: the per-end keys win; a ragged list keeps the points", Add<LineRenderer>,
         R"({"width": 0.5, "endWidth": 0.25, "color": [1, 0, 0], "startColor": [0, 0, 1], "positions": [1, 2]})",
         [](Component& c) { static_cast<LineRenderer&>(c).SetPositions({{7, 8, 9}}); },
         [](const Component& c) {
             // The general key fills both ends and the specific one overrides its own: width 0.5
             // stays at the start while endWidth makes the end 0.25. Two numbers do not make a
             // point, so the one set in code remains, without a warning.
             auto& r = As<LineRenderer>(c);
             return r.startWidth == 0.5f && r.endWidth == 0.25f && r.startColor == Color(0, 0, 1, 1) &&
                    r.endColor == Color(1, 0, 0, 1) && r.positions() == std::vector<Vector3>{{7, 8, 9}};
         }},
        {"trail renderer", Add<TrailRenderer>,
         R"({"time": 2, "startWidth": 0.3, "endWidth": 0.2, "widthMultiplier": 3, "startColor": [1, 0, 0],
             "endColor": [0, 1, 0], "minVertexDistance": 0.5, "emitting": false, "texture": "Chests/sign_lid",
             "sortingOrder": -2})",
         nullptr,
         [sprite](const Component& c) {
             // Start and end have separate values here, so swapped keys would show. The negative
             // order must survive as it is.
             auto& r = As<TrailRenderer>(c);
             return r.time == 2 && r.startWidth == 0.3f && r.endWidth == 0.2f && r.widthMultiplier == 3 &&
                    r.startColor == Color(1, 0, 0, 1) && r.endColor == Color(0, 1, 0, 1) && r.minVertexDistance == 0.5f &&
                    !r.emitting && r.texture == sprite && r.sortingOrder() == -2;
         }},
        {"particle renderer: the sorting settings", Add<ParticleSystemRenderer>,
         R"({"sortingLayerName": "Front", "sortingOrder": 3})", nullptr,
         [](const Component& c) {
             // This component has to take its own sorting keys, and the layer name must resolve to
             // a layer above zero.
             auto& r = As<ParticleSystemRenderer>(c);
             return r.sortingLayerName() == "Front" && r.sortingLayerValue() > 0 && r.sortingOrder() == 3;
         }},
        {"light", Add<Light2D>,
         R"({"lightType": "Global", "color": [0, 0, 1], "intensity": 2, "innerRadius": 0.5, "radius": 3,
             "outerRadius": 9, "falloffIntensity": 0.25, "lightOrder": 4})",
         nullptr,
         [](const Component& c) {
             // Both radius keys are given with different values, and the newer one wins: 3, not 9.
             auto& l = As<Light2D>(c);
             return l.lightType == Light2DType::Global && l.color == Color(0, 0, 1, 1) && l.intensity == 2 &&
                    l.pointLightInnerRadius == 0.5f && l.radius() == 3 && l.falloffIntensity == 0.25f && l.lightOrder == 4;
         }},
        {"light: the older radius key, clamped; an unknown type is reported", Add<Light2D>,
         R"({"outerRadius": -2, "lightType": "Spot"})", nullptr,
         [](const Component& c) {
             // The older key works when it stands alone. Its -2 is clamped to 0 silently; the
             // single warning belongs to the unknown type, which leaves Point in place.
             auto& l = As<Light2D>(c);
             return l.radius() == 0 && l.lightType == Light2DType::Point;
         },
         1},
        {"image", Add<Image>,
         R"({"sprite": "Chests/sign_lid", "color": [1, 0, 0], "alpha": 0.5, "raycastTarget": false, "material": "UIGrey",
             "imageType": "Filled", "fillMethod": "Vertical", "fillOrigin": 2, "fillAmount": 3, "fillClockwise": false,
             "fillCenter": false, "preserveAspect": true, "pixelsPerUnitMultiplier": 0.001})",
         [](Component& c) { static_cast<Image&>(c).SetTint(Color(0, 1, 0, 1)); },
         [sprite](const Component& c) {
             // Several keys act on one another or are limited: alpha replaces the fourth colour
             // component, the UIGrey material turns grey on, a fill of 3 becomes 1, and a
             // multiplier of 0.001 is raised to 0.01. The tint comes from code and is not in the
             // template, so it must come through both the reading and the cloning.
             auto& i = As<Image>(c);
             return i.sprite() == sprite && i.color() == Color(1, 0, 0, 0.5f) && !i.raycastTarget() && i.grey() &&
                    i.material() == "UIGrey" && i.tint() == Color(0, 1, 0, 1) && i.type() == Image::Type::Filled &&
                    i.fillMethod() == Image::FillMethod::Vertical && i.fillOrigin() == 2 && i.fillAmount() == 1 &&
                    !i.fillClockwise() && !i.fillCenter() && i.preserveAspect() && i.pixelsPerUnitMultiplier() == 0.01f;
         }},
        {"image: grey after the material wins; unknown names are reported", Add<Image>,
         R"({"material": "Grey", "grey": false, "imageType": "Round", "fillMethod": "Spiral"})", nullptr,
         [](const Component& c) {
             // The grey key is applied after the material, so its false has the last word. The two
             // unknown names give one warning each and leave Simple and Radial360.
             auto& i = As<Image>(c);
             return !i.grey() && i.type() == Image::Type::Simple && i.fillMethod() == Image::FillMethod::Radial360;
         },
         2},
        {"text", Add<Text>,
         R"({"text": "hi", "font": "DejaVuSans-Bold", "fontSize": 0, "fontStyle": "Italic", "alignment": "MiddleCenter",
             "lineSpacing": 2, "supportRichText": false, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
             "bestFit": true, "resizeTextMinSize": 5, "resizeTextMaxSize": 50, "color": [0, 0, 1]})",
         nullptr,
         [](const Component& c) {
             // A font size of 0 is raised to 1. Best fit and its limits are read from their own
             // keys and do not change the font size.
             auto& t = As<Text>(c);
             return t.text() == "hi" && t.font() == "DejaVuSans-Bold" && t.fontSize() == 1 &&
                    t.fontStyle() == Text::FontStyle::Italic && t.alignment() == TextAnchor::MiddleCenter &&
                    t.lineSpacing() == 2 && !t.supportRichText() &&
                    t.horizontalOverflow() == Text::HorizontalWrapMode::Overflow &&
                    t.verticalOverflow() == Text::VerticalWrapMode::Overflow && t.resizeTextForBestFit() &&
                    t.resizeTextMinSize() == 5 && t.resizeTextMaxSize() == 50 && t.color() == Color(0, 0, 1, 1);
         }},
        {"text: the older keys, and the newer ones winning over them", Add<Text>,
         R"({"richText": false, "supportRichText": true, "resizeTextForBestFit": true, "minSize": 3, "maxSize": 30,
             "resizeTextMaxSize": 31, "horizontalOverflow": "Clip"})",
         nullptr,
         [](const Component& c) {
             // Where old and new keys disagree the new one wins: rich text is on and the largest
             // size is 31, not 30. The smallest size has only its older key and takes 3. The
             // unknown overflow name falls back to Wrap, here without a warning.
             auto& t = As<Text>(c);
             return t.supportRichText() && t.resizeTextForBestFit() && t.resizeTextMinSize() == 3 &&
                    t.resizeTextMaxSize() == 31 && t.horizontalOverflow() == Text::HorizontalWrapMode::Wrap;
         }},
        {"canvas", Add<Canvas>,
         R"({"renderMode": "WorldSpace", "planeDistance": 5, "sortingOrder": 3, "sortingLayerName": "Front",
             "overrideSorting": true, "referenceHeight": 1000})",
         [camera](Component& c) { static_cast<Canvas&>(c).SetWorldCamera(camera); },
         [camera](const Component& c) {
             // The camera is set in code because the template does not name one. The clone must
             // point to the same camera, not to a copy or to nothing.
             auto& v = As<Canvas>(c);
             return v.renderMode() == Canvas::RenderMode::WorldSpace && v.planeDistance() == 5 && v.sortingOrder() == 3 &&
                    v.sortingLayerName() == "Front" && v.overrideSorting() && v.referenceHeight() == 1000 &&
                    v.worldCamera() == camera;
         }},
        {"canvas: a bad reference height keeps the old one", Add<Canvas>, R"({"referenceHeight": 0, "renderMode": "Flat"})",
         nullptr,
         [](const Component& c) {
             // A height of 0 is refused and the default of 2732 stays. That and the unknown render
             // mode make the two warnings.
             auto& v = As<Canvas>(c);
             return v.referenceHeight() == 2732 && v.renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
         },
         2},
        {"vertical layout", Add<VerticalLayoutGroup>,
         R"({"padding": [1, 2, 3, 4], "childAlignment": "LowerRight", "spacing": 5, "childForceExpandWidth": true,
             "childForceExpandHeight": true, "childControlWidth": true, "childControlHeight": true,
             "reverseArrangement": true})",
         nullptr,
         [](const Component& c) {
             // Four numbers are read in the order left, right, top, bottom; the different values
             // would reveal a swapped pair.
             auto& g = As<VerticalLayoutGroup>(c);
             return g.padding.left == 1 && g.padding.right == 2 && g.padding.top == 3 && g.padding.bottom == 4 &&
                    g.childAlignment == TextAnchor::LowerRight && g.spacing == 5 && g.childForceExpandWidth &&
                    g.childForceExpandHeight && g.childControlWidth && g.childControlHeight && g.reverseArrangement;
         }},
        {"grid: one padding and one spacing for all sides; quiet and reported unknown names", Add<GridLayoutGroup>,
         R"({"padding": 6, "cellSize": [10, 20], "spacing": 3, "startCorner": "LowerLeft", "startAxis": "Diagonal",
             "constraint": "Wide", "constraintCount": 4})",
         nullptr,
         [](const Component& c) {
             // One number fills every side of the padding, and one fills both axes of the spacing.
             // Two names are unknown and both leave their defaults, but only one of them is
             // reported, hence a count of 1.
             auto& g = As<GridLayoutGroup>(c);
             return g.padding.left == 6 && g.padding.bottom == 6 && g.cellSize == Vector2{10, 20} &&
                    g.spacing == Vector2{3, 3} && g.startCorner == GridLayoutGroup::Corner::LowerLeft &&
                    g.startAxis == GridLayoutGroup::Axis::Horizontal &&
                    g.constraint == GridLayoutGroup::Constraint::Flexible && g.constraintCount == 4;
         },
         1},
        {"size fitter", Add<ContentSizeFitter>, R"({"horizontalFit": "PreferredSize", "verticalFit": "Tall"})", nullptr,
         [](const Component& c) {
             // The two axes are read independently: the bad vertical name leaves that axis
             // unconstrained and does not disturb the horizontal one.
             auto& f = As<ContentSizeFitter>(c);
             return f.horizontalFit == ContentSizeFitter::FitMode::PreferredSize &&
                    f.verticalFit == ContentSizeFitter::FitMode::Unconstrained;
         },
         1},
        {"skeleton animation: the older data key; the state's timing set in code", Add<SkeletonAnimation>,
         R"({"skeleton": "Old", "skeletonDataAsset": "Sample/Chest", "initialSkinName": "gold", "animationName": "idle",
             "loop": true, "timeScale": 2, "unscaledTime": true})",
         [](Component& c) { static_cast<SkeletonAnimation&>(c).state().timeScale = 3; },
         [](const Component& c) {
             // Removing const is allowed because the loop passes components that were not created
             // const; the predicate still only reads. The newer asset key wins over the older one.
             // The component's time scale of 2 and the animation state's own 3 are separate
             // values, and the clone must keep both.
             auto& a = const_cast<SkeletonAnimation&>(As<SkeletonAnimation>(c));
             return a.skeletonDataAsset == "Sample/Chest" && a.initialSkinName == "gold" && a.AnimationName() == "idle" &&
                    a.loop && a.timeScale == 2 && a.unscaledTime && a.state().timeScale == 3;
         }},
        {"particle system: the modules' settings, read and set in code", Add<ParticleSystem>,
         R"({"duration": 2, "loop": false, "startColorMax": [1, 0, 0], "rateOverTime": 4,
             "bursts": [{"time": 0.5, "count": 3}], "shape": "Circle", "endSize": 0, "sortingOrder": 6, "randomSeed": 9})",
         [](Component& c) { static_cast<ParticleSystem&>(c).main().gravityModifier = 2; },
         [](const Component& c) {
             // Giving a maximum start colour is enough to have random colours on, with no separate
             // key for it. An end size of 0 is a real setting and not a missing one, so the
             // lifetime module must be enabled. Gravity is set in code only and must survive next
             // to the values that were read.
             auto& s = const_cast<ParticleSystem&>(As<ParticleSystem>(c));
             return s.main().duration == 2 && !s.main().loop && s.main().randomColor &&
                    s.main().startColorMax == Color(1, 0, 0, 1) && s.main().gravityModifier == 2 &&
                    s.emission().rateOverTime == 4 && s.emission().bursts.size() == 1 &&
                    s.emission().bursts[0].count == 3 && s.shape().shape == ParticleSystemShape::Circle &&
                    s.overLifetime().enabled && s.overLifetime().endSize == 0 && s.renderer().sortingOrder == 6 &&
                    s.randomSeed == 9u;
         }},
        {"canvas group: alpha clamped", Add<CanvasGroup>,
         R"({"alpha": 1.5, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true})", nullptr,
         [](const Component& c) {
             // An alpha of 1.5 is limited to 1 without a warning, as the default count of zero
             // demands.
             auto& g = As<CanvasGroup>(c);
             return g.alpha() == 1 && !g.interactable() && !g.blocksRaycasts() && g.ignoreParentGroups();
         }},
        {"camera", Add<Camera>,
         R"({"orthographicSize": 8, "backgroundColor": [0, 0, 0], "depth": 2, "clearFlags": "Depth",
             "cullingMask": ["UI", "Bubble"]})",
         [](Component& c) {
             // The clip planes are not among this template's keys, so they show that reading keeps
             // them and that cloning copies them.
             static_cast<Camera&>(c).nearClipPlane = -10;
             static_cast<Camera&>(c).farClipPlane = 10;
         },
         [](const Component& c) {
             // Each layer name becomes one bit at the layer's index, and the bits are joined: an
             // index of 5, for instance, would give 1 << 5 = 32. The shift binds tighter than the
             // bitwise or, so the expression needs no inner brackets.
             auto& k = As<Camera>(c);
             return k.orthographicSize() == 8 && k.backgroundColor() == Color(0, 0, 0, 1) && k.depth() == 2 &&
                    k.clearFlags() == Camera::ClearFlags::Depth &&
                    k.cullingMask() == (1 << Layers::NameToLayer("UI") | 1 << Layers::NameToLayer("Bubble")) &&
                    k.nearClipPlane == -10 && k.farClipPlane == 10;
         }},
        {"camera: a numeric mask; a bad size keeps the old one", Add<Camera>,
         R"({"cullingMask": 6, "orthographicSize": -1, "clearFlags": "Sky"})", nullptr,
         [](const Component& c) {
             // A number is taken as the mask itself: 6 is binary 110, the layers 1 and 2. The
             // negative size is refused and 5 stays; it and the unknown clear mode are the two
             // warnings.
             auto& k = As<Camera>(c);
             return k.cullingMask() == 6 && k.orthographicSize() == 5 && k.clearFlags() == Camera::ClearFlags::SolidColor;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the warnings of earlier rows would be added to the count of this one.
        app.log().Clear();
        GameObject* go = GameObject::Create("original");
        Component* original = c.add(go);
        // Empty for rows that give nullptr, and calling an empty std::function throws. It must run
        // before the template is read, or it could overwrite values that the row expects from the
        // JSON.
        if (c.inCode) c.inCode(*original);
        original->Deserialize(Properties::FromText(c.json));
        EXPECT_TRUE(c.holds(*original));
        // Counted before the clone is made, so warnings from cloning would not be part of this
        // number.
        EXPECT_EQ(app.log().Count(LogLevel::Warning), c.warnings);

        // Turned off only after the first check, to give the clone a flag that differs from a
        // newly added component.
        original->SetEnabled(false);
        GameObject* copy = Instantiate(go);
        // The transform and the component under test. This is an assertion because the next line
        // indexes the second entry; a failure ends the whole test, including the rows still to
        // come.
        ASSERT_EQ(copy->components().size(), 2u);
        Component* clone = copy->components()[1].get();
        // Dereferencing gives the dynamic type, not Component. A mismatch has to stop here,
        // because the predicate casts the clone without checking.
        ASSERT_EQ(typeid(*clone), typeid(*original));
        // The clone never sees the JSON in this loop, so the values can only have come from the
        // live original.
        EXPECT_TRUE(c.holds(*clone));
        EXPECT_FALSE(clone->enabled());
    }
}

// The scaler keeps nothing itself: its reference resolution goes to the canvas beside it.
TEST(ComponentFields, ScalerSetsTheCanvasReferenceHeight) {
    TestApp app;
    GameObject* go = GameObject::Create("canvas");
    // Added before the scaler, so there is a canvas beside it when its template is read.
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    // The second number is the height, and it is the one that reaches the canvas.
    scaler->Deserialize(Properties::FromText(R"({"referenceResolution": [800, 1600]})"));
    EXPECT_EQ(canvas->referenceHeight(), 1600);
    // A height of 0 must not pass through to the canvas; the 1600 from the first reading stays.
    scaler->Deserialize(Properties::FromText(R"({"referenceResolution": [800, 0]})"));
    EXPECT_EQ(canvas->referenceHeight(), 1600);
    GameObject* copy = Instantiate(go);
    // No template is read for the copy. Its canvas carries the height as its own value, and the
    // copied scaler must not set it back to the default.
    EXPECT_EQ(copy->GetComponent<Canvas>()->referenceHeight(), 1600);
    EXPECT_NE(copy->GetComponent<CanvasScaler>(), nullptr);
}

}  // namespace
