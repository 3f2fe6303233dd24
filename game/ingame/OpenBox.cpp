/*
 * Runs a chest from a data table: a request becomes an index into MainMMF, and Play turns that
 * entry into an animator state, a tween of the box and a feedback bundle. The table and the node
 * paths come from the field tables, and Awake resolves the paths into references, so nothing can
 * play before it has run. Progress comes back the other way: the animator raises two named events,
 * which the handlers added in Awake pass on to the callbacks the owner installed. Missing nodes or
 * entries mostly cost a warning and the effect they carry, while the rest goes on.
 */
#include "game/ingame/OpenBox.h"

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/data/GameplayEnums.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/Animator.h"
#include "platform/fx/FeedbackPlayer.h"
#include "platform/resources/Properties.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {
namespace {

// An empty name and "None" quietly mean no motion; any other unknown name also gives None but is
// logged, so a typing error in the data shows up.
OpenBox::Motion MotionNamed(const std::string& name) {
    if (name == "PopIn") return OpenBox::Motion::PopIn;
    if (name == "FlyIn") return OpenBox::Motion::FlyIn;
    if (name == "Bounce") return OpenBox::Motion::Bounce;
    if (name == "Punch") return OpenBox::Motion::Punch;
    if (!name.empty() && name != "None") platform::Log::Warning("OpenBox: unknown motion '" + name + "'");
    return OpenBox::Motion::None;
}

// The two BoxPngs entries and the scale of each chest look.
struct ChestLook {
    // a is the picture for ImageA and b the one for ImageB.
    int a, b;
    float scale;
};

// Several kinds share a look. A kind without a case of its own gets picture 0 on both images at
// scale 1.
ChestLook LookOf(ChestKind kind) {
    switch (kind) {
        case ChestKind::LevelPass: return {0, 1, 1};
        case ChestKind::LevelPass_InstanceZones:
        case ChestKind::Sign1: return {2, 3, 1};
        case ChestKind::TreasureMap0: return {8, 9, 2};
        case ChestKind::TreasureMap1: return {10, 11, 2};
        case ChestKind::TreasureMap2: return {12, 13, 2};
        case ChestKind::InstanceZones0:
        case ChestKind::InstanceZones1:
        case ChestKind::Sign3: return {4, 5, 1};
        case ChestKind::Sign2: return {6, 7, 1.5f};
        default: return {0, 0, 1};
    }
}

}  // namespace

const platform::FieldTable<OpenBox::Entry>& OpenBox::Entry::Fields() {
    static const platform::FieldTable<Entry> table{"OpenBox", {
        platform::Field<&Entry::state>("state"),
        platform::Field<&Entry::motion>("motion",
                                        [](Entry& e, const platform::Properties& p, std::string_view key, std::string_view) {
                                            // The data holds the motion as a word, so this field
                                            // needs its own reader to turn it into the enum.
                                            e.motion = MotionNamed(p.GetString(key));
                                        }),
        platform::Field<&Entry::duration>("duration"),
        platform::Field<&Entry::feedbackPath>("feedback"),
    }};
    return table;
}

const platform::FieldTable<OpenBox>& OpenBox::Fields() {
    static const platform::FieldTable<OpenBox> table{"OpenBox", {
        platform::Field<&OpenBox::startPointPath_>("StartPoint"),
        platform::Field<&OpenBox::lastTextPath_>("LastText"),
        platform::Field<&OpenBox::MainMMF>("MainMMF"),
    }};
    return table;
}

void OpenBox::Awake() {
    platform::GameObject* self = gameObject();
    // An empty path means the node is not wanted and stays silent; a path that leads nowhere is
    // logged. Both give null.
    auto find = [self](const std::string& path) -> platform::GameObject* {
        platform::GameObject* go = path.empty() ? nullptr : platform::ResolveObjectPath(self, path);
        if (!go && !path.empty()) platform::Log::Warning("OpenBox '" + self->name + "': '" + path + "' not found");
        return go;
    };
    if (platform::GameObject* go = find(startPointPath_)) StartPoint = platform::Ref<platform::Transform>(go->transform());
    if (platform::GameObject* go = find(lastTextPath_))
        LastText = platform::Ref<platform::Text>(go->GetComponent<platform::Text>());
    if (platform::GameObject* go = find("Box")) {
        box_ = platform::Ref<platform::Transform>(go->transform());
        // Taken before any motion has moved the box: Move puts the box back here each time and
        // FlyIn lands here.
        boxHome_ = box_->localPosition();
    }
    for (Entry& e : MainMMF)
        if (platform::GameObject* go = find(e.feedbackPath))
            e.feedback = platform::Ref<platform::FeedbackPlayer>(go->GetComponent<platform::FeedbackPlayer>());

    animator_ = platform::Ref<platform::Animator>(GetComponentInChildren<platform::Animator>(true));
    if (!animator_) return;
    // The handlers hold a reference they test, not a bare this, so an event that arrives after the
    // chest has gone does nothing.
    platform::Ref<OpenBox> me(this);
    animator_->AddEventHandler("Event_GetBox", [me](const platform::AnimationEvent&) {
        if (me) me->Event_GetBox();
    });
    animator_->AddEventHandler("Event_Opened", [me](const platform::AnimationEvent&) {
        if (me) me->Event_Opened();
    });
}

void OpenBox::OnDestroy() {
    // Emptying the callbacks releases whatever they captured, and a late event then finds nothing
    // to call.
    event_Opened = nullptr;
    event_GetBox = nullptr;
}

void OpenBox::FromIn_Once(float x, float y, float z) {
    // The point must be set before Play, because FlyIn reads its position once, as the motion
    // starts.
    if (StartPoint) StartPoint->SetPosition({x, y, z});
    Play(1);
}

void OpenBox::Open_Loop(int lastCount) {
    Play(4);
    // The delayed call captures the text reference and the count, not the chest, and tests the
    // text again when it runs, since the screen may have closed by then.
    KestUtils::Instance()->DoBeforeTime_Once(0.52f, [text = LastText, lastCount] {
        if (text) text->SetText(platform::Format("{0}", lastCount));
    });
}

void OpenBox::Play(int index) {
    // MainMMF is filled from data and may be shorter than the indexes the callers use.
    if (index < 0 || index >= static_cast<int>(MainMMF.size())) {
        platform::Log::Warning("OpenBox '" + gameObject()->name + "': no feedback entry " + std::to_string(index));
        return;
    }
    const Entry& e = MainMMF[index];
    if (!e.state.empty() && animator_) animator_->Play(e.state);
    Move(e);
    if (e.feedback) e.feedback->PlayFeedbacks();
}

void OpenBox::Move(const Entry& e) {
    platform::Transform* box = box_.get();
    // An entry without a motion leaves the box alone, so a bounce that is already running goes on
    // through it.
    if (!box || e.motion == Motion::None) return;
    // The old tween has to go first: an endless bounce would keep writing the scale against the
    // new motion. The reset below then gives each motion the same start, however far the last one
    // had got.
    platform::DOKill(box);
    box->SetLocalPosition(boxHome_);
    box->SetLocalScale({1, 1, 1});
    switch (e.motion) {
        case Motion::PopIn:
            box->SetLocalScale({0, 0, 0});
            platform::DOScale(box, 1.0f, e.duration).SetEase(platform::Ease::OutBack);
            break;
        case Motion::FlyIn:
            // The start is a world position while the flight ends at a local one, the box's home.
            // Without a StartPoint the box only grows in place.
            if (StartPoint) box->SetPosition(StartPoint->position());
            box->SetLocalScale({0.3f, 0.3f, 0.3f});
            platform::DOLocalMove(box, boxHome_, e.duration).SetEase(platform::Ease::OutQuad);
            platform::DOScale(box, 1.0f, e.duration).SetEase(platform::Ease::OutBack);
            break;
        case Motion::Bounce:
            // Swings between full scale and slightly wide and flat without end; only the kill at
            // the next motion stops it.
            platform::DOScale(box, platform::Vector3{1.06f, 0.94f, 1}, e.duration)
                .SetEase(platform::Ease::InOutSine)
                .SetLoops(-1, platform::LoopType::Yoyo);
            break;
        case Motion::Punch: platform::DOPunchScale(box, {0.25f, 0.25f, 0}, e.duration, 6, 0.6f); break;
        case Motion::None: break;
    }
}

void OpenBox::ChestPng(ChestKind kind) {
    // Null keeps the look the chest already has.
    if (kind == ChestKind::Null) return;
    GameUIManager* ui = GameUIManager::Instance();
    if (!ui) {
        platform::Log::Warning("OpenBox: no game UI to take the chest pictures from");
        return;
    }
    // For example, Sign2 gives pictures 6 and 7 at 1.5 times their size.
    ChestLook look = LookOf(kind);
    const char* paths[2] = {"Box/Main/ImageA", "Box/Main/ImageB"};
    int sprites[2] = {look.a, look.b};
    for (int i = 0; i < 2; ++i) {
        platform::Transform* t = transform()->Find(paths[i]);
        auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
        platform::Sprite* sprite = SpriteAt(ui->BoxPngs, sprites[i]);
        // A missing image or picture skips only its own half of the chest; the loop still sets the
        // other.
        if (!image || !sprite) {
            platform::Log::Warning(std::string("OpenBox: no ") + (image ? "chest picture " + std::to_string(sprites[i])
                                                                        : std::string("image \"") + paths[i] + "\""));
            continue;
        }
        image->SetSprite(sprite);
        // Follows SetSprite because the native size is that of the picture now set.
        image->SetNativeSize();
        t->SetLocalScale({look.scale, look.scale, look.scale});
    }
}

// A callback may install the next one or destroy the chest: it runs from a copy.
void OpenBox::Event_GetBox() {
    if (auto callback = event_GetBox) callback();
}

void OpenBox::Event_Opened() {
    // The haptic comes before the callback and is played even when no callback is installed.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->Hapic(HapticType::Soft, 1);
    if (auto callback = event_Opened) callback();
}

}  // namespace Pellora
