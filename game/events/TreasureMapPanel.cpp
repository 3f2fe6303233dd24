// The treasure map's steps and timers: what each stored step shows, the exploring and digging
// countdowns rebuilt from the stored times, the diamond or advertisement speed-up, and the idle
// start of the next level while the explorer walks.
#include "game/data/Tuning.h"
#include "game/events/TreasureMapPanel.h"
#include "game/base/MetaRandom.h"
#include "game/events/TreasureMapPanelParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/MsgPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Owned.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/fx/Material.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;

using namespace treasure_map;

const platform::FieldTable<TreasureMapPanel>& TreasureMapPanel::Fields() {
    static const platform::FieldTable<TreasureMapPanel> table{"TreasureMapPanel", {
        platform::Field<&TreasureMapPanel::FragmentPngs>("FragmentPngs"),
    }};
    return table;
}

// The material exists from construction on, so Awake and OnDisable set its fade without testing
// the pointer.
TreasureMapPanel::TreasureMapPanel() : mapMaterial(std::make_shared<platform::Material>()) {}
TreasureMapPanel::~TreasureMapPanel() = default;

// A missing object is logged and comes back as null instead of stopping the panel. The references
// filled from it can therefore be empty, which is why the step methods test them before use.
Transform* TreasureMapPanel::Under(Transform* parent, const char* path) const {
    Transform* t = parent ? parent->Find(path) : nullptr;
    if (!t) platform::Log::Warning(platform::Format("TreasureMapPanel: no \"{0}\" in the template", path));
    return t;
}

// ShowNullStep compares this number with `placedCount` to choose between the bag and the explore
// button.
int TreasureMapPanel::Need() const { return Tuning::Get().TreasureMapPieces[kMap]; }

// One rule wherever the exploration is timed: the table's time of the map.
int TreasureMapPanel::ExploreSeconds() const { return Common::TreasureMapExploreSeconds(kMap); }

// The object's address is part of the id, so killing a timer by its tag touches this panel only,
// not another instance that uses the same tag.
std::string TreasureMapPanel::TimerTag(const char* tag) const {
    return "TreasureMapPanel." + std::string(tag) + "." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void TreasureMapPanel::KillTimer(const char* tag) { platform::Tweens::Kill(TimerTag(tag)); }

// Restarts rather than adds: a pending timer of the same tag is killed first, so each tag has at
// most one action waiting.
void TreasureMapPanel::After(const char* tag, float seconds, void (TreasureMapPanel::*action)()) {
    KillTimer(tag);
    platform::Tweens::DelayedCall(seconds, [this, action] {
        (this->*action)();
    }).SetOwner(this).SetId(TimerTag(tag));
}

void TreasureMapPanel::Sound(const char* clip) const { PanelWidgets::PlaySound(clip); }

void TreasureMapPanel::SetTouchable(Transform* t, bool on) const {
    if (auto* b = Get<platform::Button>(t)) b->SetInteractable(on);
}

// A missing button counts as not touchable.
bool TreasureMapPanel::Touchable(Transform* t) const {
    auto* b = Get<platform::Button>(t);
    return b && b->interactable();
}

// A canvas group is preferred because its alpha covers everything below it. Without one, only the
// object's own graphic changes, and its colour is kept.
void TreasureMapPanel::SetAlpha(Transform* t, float alpha) const {
    if (auto* group = Get<platform::CanvasGroup>(t)) group->SetAlpha(alpha);
    else if (auto* g = Get<platform::Graphic>(t)) {
        platform::Color c = g->color();
        c.a = alpha;
        g->SetColor(c);
    }
}

void TreasureMapPanel::FadeInText(Transform* t, int textId) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    auto* text = Get<platform::Text>(t);
    if (!text) return;
    text->SetText(TextById(textId));
    // An earlier fade would go on writing the alpha along with the new one, so it is killed before
    // the alpha goes to 0.
    platform::Tweens::Kill(text);
    platform::Color c = text->color();
    c.a = 0;
    text->SetColor(c);
    platform::DOFade(text, 1, 0.2f);
}

void TreasureMapPanel::SetExploreText(int textId, bool fade) {
    Transform* t = exploreGroup ? exploreGroup->Find("Text") : nullptr;
    // The fading way also switches the text object on. ShowNullStep relies on that: it hides the
    // text first and then asks for a fade.
    if (fade) FadeInText(t, textId);
    else SetLabel(t, TextById(textId));
}

void TreasureMapPanel::RefreshMapButton() const {
    LevelMapView().RefreshTreasureMap();
}

// ---------------------------------------------------------------- creation

void TreasureMapPanel::Awake() {
    BaseUI<TreasureMapPanel>::Awake();
    // Starts from the same fade value that OnDisable puts back.
    mapMaterial->SetFloat("_Fade", 1);
    Transform* self = transform();
    root = platform::Ref<Transform>(Under(self, "bg/s2"));
    Transform* r = root.get();
    // Everything below is looked up under this root, so without it the panel stops here with no
    // step shown and no button connected.
    if (!r) return;
    platform::Vector3 p = r->localPosition();
    r->SetLocalPosition({p.x, p.y + 100, p.z});
    r->gameObject()->SetActive(true);

    auto ref = [](Transform* t) { return platform::Ref<Transform>(t); };
    titleLabel = ref(Under(r, "title"));
    btnClose = ref(Under(r, "btn_close"));
    mapPicture = ref(Under(r, "map"));
    statusTip = ref(Under(r, "tip"));
    showGroup = ref(Under(r, "show"));
    exploreGroup = ref(Under(r, "show/explore"));
    speedUpGroup = ref(Under(r, "show/speedUp"));
    receiveGroup = ref(Under(r, "show/receive"));
    excavateGroup = ref(Under(r, "show/excavate"));
    btnExplore = ref(Under(r, "show/explore/btn_explore"));
    btnSpeedUp = ref(Under(r, "show/speedUp/btn_speedUp"));
    btnReceive = ref(Under(r, "show/receive/btn_receive"));
    progressBar = ref(Under(r, "show/speedUp/progress"));
    pet = ref(Under(r, "show/speedUp/progress/pet"));
    btnTip = ref(Under(r, "show/speedUp/progress/btn_tip"));
    helpTip = ref(Under(r, "show/speedUp/tip"));
    curNums = ref(Under(r, "show/explore/curNums"));
    needNums = ref(Under(r, "needNums"));
    mask1 = ref(Under(r, "mask1"));
    goPath = ref(Under(r, "GoPath"));
    speedUpSelect = ref(Under(r, "speedUpSelect"));
    btnAd = ref(Under(r, "speedUpSelect/btns/btn_ad"));
    btnDiamonds = ref(Under(r, "speedUpSelect/btns/btn_diamonds"));
    btnSelectClose = ref(Under(r, "speedUpSelect/btn_close"));
    // The group of slots is named after their number: a count of 36 looks for "items/36".
    fragmentItems = ref(Under(r, platform::Format("items/{0}", slotCount).c_str()));
    fragments = ref(Under(r, "fragments"));
    bag = ref(Under(r, "show/explore/bag"));
    exploreTimeText = platform::Ref<platform::Text>(Get<platform::Text>(Under(r, "show/speedUp/progress/Text_time")));
    excavateTimeText = platform::Ref<platform::Text>(Get<platform::Text>(Under(r, "show/excavate/Text_time")));
    slider = platform::Ref<platform::Slider>(Get<platform::Slider>(Under(r, "show/speedUp/progress/progress")));
    PanelNodes::SetActive(pet.get(), false);
    // The resting height is read before any bob has started. PlayWalkerBob returns to it each
    // time, so a bob cut off halfway up does not leave the picture a little higher with each
    // restart.
    if (Transform* icon = goPath ? goPath->Find("npc/icon") : nullptr) walkerIconY_ = icon->localPosition().y;

    // The pool of flying pieces: the template's one and its copies, one per slot.
    fragmentPool.clear();
    if (Transform* pieces = fragments.get(); pieces && pieces->childCount() > 0) {
        // The template's piece serves as slot 0, which is why the copies start at 1. For 36 slots
        // 35 copies are made.
        Transform* first = pieces->GetChild(0);
        fragmentPool.emplace_back(first);
        for (int i = 1; i < slotCount; ++i) {
            platform::GameObject* copy = platform::Instantiate(first->gameObject(), pieces);
            copy->transform()->SetLocalPosition(platform::Vector3::zero());
            fragmentPool.emplace_back(copy->transform());
        }
        for (auto& piece : fragmentPool) PanelNodes::SetActive(piece.get(), false);
    }

    // Comes before ShowStep because `guideType` has to be set by then: the dig view compares it
    // with the running guide.
    InitMapState();
    std::string stored = Data().GetTreasureMapStep(kMap);
    // StoredStep reads "-1" as Null as well, but TreasureMapGuide2 compares the stored text with
    // "Null", so the text itself is brought into line here.
    if (stored == "-1") Data().SetTreasureMapStep(kMap, "Null");
    TreasureMapStep step = StoredStep();
    // Not saved, as the step comes from the store. This is also the call that settles the path and
    // delays the guide.
    ShowStep(step, false);

    SetLabel(titleLabel ? titleLabel->Find("Text") : nullptr, TextById(20095));
    SetLabel(btnExplore ? btnExplore->Find("Text") : nullptr, TextById(20096));
    SetLabel(btnSpeedUp ? btnSpeedUp->Find("Text") : nullptr, TextById(20098));
    SetLabel(btnReceive ? btnReceive->Find("Text") : nullptr, TextById(20099));
    SetLabel(helpTip ? helpTip->Find("Text") : nullptr, TextById(20207));
    // The placed pieces belong to the time before the explorer sets out; in the later steps their
    // group is hidden.
    if (step == TreasureMapStep::Null || step == TreasureMapStep::PuzzleSuccess) {
        slotCount = 36;
        UpdateFragments();
    } else {
        PanelNodes::SetActive(fragmentItems.get(), false);
    }
    SetLabel(btnExplore ? btnExplore->Find("Text_nums") : nullptr, platform::Format("{0}", Need()));

    // The sound sits in this listener and not in OnClose, because Update also calls OnClose when
    // the player has been idle.
    if (platform::Button* b = PanelNodes::ButtonOf(btnClose.get()))
        b->onClick.AddListener(
            [this] {
                Sound("sound_click");
                OnClose();
            },
            AliveToken());
    Wire(btnExplore.get(), &TreasureMapPanel::StartExplore);
    Wire(btnSpeedUp.get(), &TreasureMapPanel::OpenSpeedUpSelect);
    Wire(btnReceive.get(), &TreasureMapPanel::ReceiveReward);
    Wire(receiveGroup ? receiveGroup->Find("s1/Chest/btn_box") : nullptr, &TreasureMapPanel::ReceiveReward);
    // Not connected through Wire, since the handler needs the button itself to pass on to the
    // rewarded ad call.
    if (platform::Button* b = PanelNodes::ButtonOf(btnAd.get()))
        b->onClick.AddListener(
            [this, b] {
                SpeedUpByAd(b);
            },
            AliveToken());
    Wire(btnDiamonds.get(), &TreasureMapPanel::SpeedUpByDiamonds);
    Wire(btnSelectClose.get(), &TreasureMapPanel::CloseSpeedUpSelect);
    Wire(btnTip.get(), &TreasureMapPanel::ShowTip);
}

// Earlier listeners are dropped first, so a button has one handler even if it is wired twice. The
// AliveToken ties the listener to the panel's life, as it captures a bare `this`.
void TreasureMapPanel::Wire(Transform* button, void (TreasureMapPanel::*handler)()) {
    platform::Button* b = PanelNodes::ButtonOf(button);
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(
        [this, handler] {
            (this->*handler)();
        },
        AliveToken());
}

void TreasureMapPanel::InitMapState() {
    Common::CurLevelMap = kMap;
    guideType = OnceGuideType::TreasureMap1;
}

// "-1" and an empty text are ordinary signs of a map not yet begun and give Null silently. A text
// that names no step also gives Null, but with a warning.
TreasureMapStep TreasureMapPanel::StoredStep() const {
    const std::string stored = Data().GetTreasureMapStep(kMap);
    TreasureMapStep step = TreasureMapStep::Null;
    if (stored == "-1" || stored.empty()) return step;
    if (!TryParseEnum(stored, step)) {
        // Never written by the game: read as a fresh map rather than stuck on nothing.
        platform::Log::Warning(platform::Format("TreasureMapPanel: stored step \"{0}\" is no step; read as Null", platform::Log::Cut(stored)));
        return TreasureMapStep::Null;
    }
    return step;
}

float TreasureMapPanel::GetElapsedSeconds(const std::string& startText, int limit) {
    return Common::GetElapsedSecondsCapped(startText, limit);
}

// ---------------------------------------------------------------- the steps

void TreasureMapPanel::SettlePath() {
    // The valid paths are 0 and 1. A stored -1 means none was drawn yet and passes without a
    // warning; a 7 would be logged and replaced. The drawn path is stored at once, so that
    // reopening the panel shows the same route and not a new one.
    int path = Data().GetTreasureMapPath(kMap);
    if (path != 0 && path != 1) {
        if (path != -1) platform::Log::Warning(platform::Format("TreasureMapPanel: stored path {0} is no path; a new one is drawn", path));
        path = MetaRandom::Range(0, 2);
        Data().SetTreasureMapPath(kMap, path);
    }
    pathIndex = path;
}

// The one way from step to step. With `save` the step is stored and the guide runs at once.
// Without it, on opening, the path is settled and the guide follows 0.25 s later. The path has to
// be settled before the code below, which picks lines, maps and waypoints by `pathIndex`.
void TreasureMapPanel::ShowStep(TreasureMapStep step, bool save) {
    if (save) {
        Data().SetTreasureMapStep(kMap, std::string(EnumName(step)));
        TreasureMapGuide();
    } else {
        SettlePath();
        After("TreasureMapGuide", 0.25f, &TreasureMapPanel::TreasureMapGuide);
    }
    PanelNodes::SetActive(needNums.get(), step == TreasureMapStep::Null);
    PanelNodes::SetActive(statusTip.get(), false);
    // Every group is hidden first, and the step's own method switches on what it needs. A new step
    // method therefore has to show its groups itself.
    if (Transform* show = showGroup.get())
        for (int i = 0; i < show->childCount(); ++i) show->GetChild(i)->gameObject()->SetActive(false);
    Transform* npc = goPath ? goPath->Find("npc") : nullptr;
    if (Transform* g = goPath.get()) {
        // Children are chosen by position, so the lines and the maps must stand in the order of
        // the path numbers: path 1 shows the second child of each list.
        for (const char* group : {"paths/line", "maps"})
            if (Transform* list = g->Find(group))
                for (int i = 0; i < list->childCount(); ++i) list->GetChild(i)->gameObject()->SetActive(i == pathIndex);
        PanelNodes::SetActive(npc, step != TreasureMapStep::Null);
    }
    // Rebuilt on each call, so the speed-up starts again from the full route and drops the part
    // already walked. These are world positions, as the path tween moves the walker in world
    // space.
    waypoints_.clear();
    if (Transform* points = goPath ? goPath->Find(platform::Format("paths/path_UI/{0}", pathIndex)) : nullptr)
        for (int i = 0; i < points->childCount(); ++i) waypoints_.push_back(points->GetChild(i)->position());

    // PuzzleSuccess shares the view of Null. SpeedUpEnd has no view of its own, so the groups
    // hidden above stay hidden.
    switch (step) {
        case TreasureMapStep::Null:
        case TreasureMapStep::PuzzleSuccess: ShowNullStep(); break;
        case TreasureMapStep::Exploring: ShowExploring(); break;
        case TreasureMapStep::SpeedUping: ShowSpeedUping(); break;
        case TreasureMapStep::SpeedUpEnd: break;
        case TreasureMapStep::Excavate: ShowExcavate(); break;
        case TreasureMapStep::Receive: ShowReceive(); break;
    }

    // The groups may each carry a counter of their own, so `curNums` is pointed at the one in the
    // first shown group. If that group has none, the earlier reference stays and the label below
    // is written there.
    for (Transform* group : {exploreGroup.get(), speedUpGroup.get(), receiveGroup.get()})
        if (Shown(group)) {
            if (Transform* counter = group->Find("curNums")) curNums = platform::Ref<Transform>(counter);
            break;
        }
    SetLabel(curNums ? curNums->Find("Text") : nullptr, platform::Format("{0}", Data().GetTreasureMapFragmentCount(kMap)));
}

void TreasureMapPanel::ShowNullStep() {
    // No phase is running in this step, so the stored start of the last one is cleared.
    Data().SetTreasureMapTime(kMap, "-1");
    // At the start the explorer stands.
    if (auto* walker = Get<platform::SkeletonAnimation>(goPath ? goPath->Find("npc/icon") : nullptr)) walker->state().ClearTrack(0);
    PanelNodes::SetActive(mask1.get(), false);
    PanelNodes::SetActive(exploreGroup.get(), true);
    // Hidden first because only the complete map shows this text; the branch below brings it back
    // with a fade.
    PanelNodes::SetActive(exploreGroup ? exploreGroup->Find("Text") : nullptr, false);
    // Undoes the dimming that the speed-up and dig views leave on this button.
    SetAlpha(btnSpeedUp.get(), 1);
    SetTouchable(btnSpeedUp.get(), true);
    // With 36 pieces needed, 35 placed still shows the bag, and the 36th swaps it for the explore
    // button.
    if (placedCount < Need()) {
        PanelNodes::SetActive(bag.get(), true);
        PanelNodes::SetActive(btnExplore.get(), false);
    } else {
        SetExploreText(20116, true);
        PanelNodes::SetActive(bag.get(), false);
        PanelNodes::SetActive(btnExplore.get(), true);
        SetAlpha(btnExplore.get(), 1);
        SetTouchable(btnExplore.get(), true);
    }
    Transform* npc = goPath ? goPath->Find("npc") : nullptr;
    // Each path has its own start mark, so the walker is placed by the chosen map's one.
    if (Transform* start = goPath ? goPath->Find(platform::Format("maps/{0}/start", pathIndex)) : nullptr; npc && start) {
        platform::Vector3 at = start->position();
        npc->SetPosition({at.x, at.y, 0});
    }
}

// The walker's step: its picture bobs while it walks and rests when it digs.
void TreasureMapPanel::PlayWalkerBob(bool on) {
    Transform* icon = goPath ? goPath->Find("npc/icon") : nullptr;
    if (!icon) return;
    // The running bob is killed before the height is reset, as it would otherwise write its own
    // height over the reset one.
    platform::Tweens::Kill(icon);
    platform::Vector3 p = icon->localPosition();
    icon->SetLocalPosition({p.x, walkerIconY_, p.z});
    // Goes 14 units up in 0.25 s and back in the next 0.25 s, without end, until the next call
    // kills it.
    if (on) platform::DOLocalMoveY(icon, walkerIconY_ + 14, 0.25f).SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo);
}

// Turns a slider value from 0 to 1 into a place along the bar. The bar's x is taken as its middle:
// at x 0 and width 400, a value of 0.25 gives 0 - 200 + 100 = -100. The height is kept.
void TreasureMapPanel::PlacePet(float value) {
    Transform* p = pet.get();
    auto* bar = slider ? dynamic_cast<platform::RectTransform*>(slider->transform()) : nullptr;
    if (!p || !bar) return;
    const float width = bar->rect().width;
    platform::Vector3 local = p->localPosition();
    p->SetLocalPosition({bar->localPosition().x - width / 2 + width * value, local.y, 0});
}

void TreasureMapPanel::ShowExploring() {
    PanelNodes::SetActive(needNums.get(), false);
    PanelNodes::SetActive(exploreGroup.get(), false);
    PanelNodes::SetActive(speedUpGroup.get(), true);
    PanelNodes::SetActive(statusTip.get(), true);
    SetLabel(statusTip ? statusTip->Find("exploring/Text") : nullptr, TextById(20097));
    if (Transform* t = speedUpGroup ? speedUpGroup->Find("Text") : nullptr) {
        t->gameObject()->SetActive(true);
        SetLabel(t, TextById(20210));
    }
    // The one way to the speed-up dialog: shown and live while the explorer walks (the speed-up
    // and dig views dim it).
    PanelNodes::SetActive(btnSpeedUp.get(), true);
    SetAlpha(btnSpeedUp.get(), 1);
    SetTouchable(btnSpeedUp.get(), true);
    const int seconds = ExploreSeconds();
    // The view is rebuilt from the stored start time, so it is right however long the panel was
    // closed. If an exploration takes 3600 s and began 900 s ago, both tweens below are created at
    // full length and moved on to 900 s, which puts the slider at 0.25.
    const float elapsed = GetElapsedSeconds(Data().GetTreasureMapExploreTime(kMap), seconds);
    if (Transform* npc = goPath ? goPath->Find("npc") : nullptr; npc && waypoints_.size() > 1) {
        // The walk of an earlier step would pull the walker along with the new one.
        platform::Tweens::Kill(npc);
        auto walk = platform::DOPath(npc, waypoints_, static_cast<float>(seconds), platform::PathType::CatmullRom,
                                     platform::PathMode::TopDown2D, 10)
                        .SetEase(platform::Ease::Linear)
                        .SetOwner(this)
                        .OnWaypointChange([this](int i) {
                            // Kept for the speed-up, which goes on from the last waypoint reached
                            // instead of from the start.
                            lastWaypoint = i;
                        });
        walk.Goto(elapsed, true);
    }
    PlayWalkerBob(true);
    PanelNodes::SetActive(progressBar.get(), true);
    if (platform::Slider* s = slider.get()) {
        platform::Tweens::Kill(s);
        s->SetValue(0);
        // Runs from 0 over the whole time and not from the current value. Only then does moving it
        // on by the elapsed seconds land on the right share, and the linear ease keeps bar and
        // time in step.
        auto fill = platform::Tweens::Float(0, 1, static_cast<float>(seconds),
                                            [s = platform::Ref<platform::Slider>(s), this](float v) {
                                                if (!s) return;
                                                s->SetValue(v);
                                                PlacePet(v);
                                            })
                        .SetEase(platform::Ease::Linear)
                        .SetTarget(s)
                        .SetOwner(this);
        fill.Goto(elapsed, true);
    }
    PanelNodes::SetActive(pet.get(), true);
    PlayPetAnimation(TreasureMapAnim::go, true);
}

void TreasureMapPanel::ShowSpeedUping() {
    // While the run plays there is nothing left to speed up, so the way to the dialog is closed.
    SetAlpha(btnSpeedUp.get(), 0.7f);
    SetTouchable(btnSpeedUp.get(), false);
    PanelNodes::SetActive(exploreGroup.get(), false);
    PanelNodes::SetActive(speedUpGroup.get(), true);
    PanelNodes::SetActive(pet.get(), true);
    PlayPetAnimation(TreasureMapAnim::run, true);
    PanelNodes::SetActive(statusTip.get(), true);
    SetLabel(statusTip ? statusTip->Find("exploring/Text") : nullptr, TextById(20097));
    if (platform::Slider* s = slider.get()) {
        platform::Tweens::Kill(s);
        // Starts at the bar's present value, so the run goes on from where the exploration stood
        // and covers the rest in 3 s. Its end also ends the step through EndSpeedUp.
        platform::Tweens::Float(s->value(), 1, 3,
                                [s = platform::Ref<platform::Slider>(s), this](float v) {
                                    if (!s) return;
                                    s->SetValue(v);
                                    PlacePet(v);
                                })
            .SetEase(platform::Ease::Linear)
            .SetTarget(s)
            .SetOwner(this)
            .OnComplete([this] {
                EndSpeedUp();
            });
    } else {
        // Without a slider there is no tween to finish the step, so a timer of the same 3 s takes
        // over.
        After("SpeedUp", 3, &TreasureMapPanel::EndSpeedUp);
    }
    std::vector<platform::Vector3> rest = waypoints_;
    // -1 means no waypoint was noted, and the whole route is kept. With six points and 2 as the
    // last one, points 0 and 1 are removed and the run has four left. The min keeps the erase
    // inside the list, and the reset makes the note count only once.
    if (lastWaypoint != -1) {
        rest.erase(rest.begin(), rest.begin() + std::min<size_t>(static_cast<size_t>(lastWaypoint), rest.size()));
        lastWaypoint = -1;
    }
    PlayWalkerBob(true);
    // A path needs two points. With fewer left the walker stays put, and ShowExcavate sets it on
    // the end mark.
    if (Transform* npc = goPath ? goPath->Find("npc") : nullptr; npc && rest.size() > 1) {
        platform::Tweens::Kill(npc);
        // The same 3 s as the bar, so that walker and bar arrive together.
        platform::DOPath(npc, rest, 3, platform::PathType::CatmullRom, platform::PathMode::TopDown2D, 10)
            .SetEase(platform::Ease::Linear);
    }
}

void TreasureMapPanel::EndSpeedUp() {
    PlayerDataManager& pd = Data();
    // The dig's start time is stored before ShowStep, because ShowExcavate reads it there to work
    // out the time left. The phase time takes a copy of the same start.
    pd.SetTreasureMapExploreTime(kMap, "-1");
    if (exploreTimeText) exploreTimeText->SetText("00:00:00");
    pd.SetTreasureMapExcavateTime(kMap, Common::NowText());
    pd.SetTreasureMapTime(kMap, pd.GetTreasureMapExcavateTime(kMap));
    ShowStep(TreasureMapStep::Excavate, true);
    RefreshMapButton();
}

void TreasureMapPanel::ShowExcavate() {
    // The guide is closed only when the running one is this map's, so another guide is left alone.
    if (Data().GuideOnceStrs() == EnumName(guideType)) CloseGuideIfMine();
    PlayWalkerBob(false);
    Transform* npc = goPath ? goPath->Find("npc") : nullptr;
    if (npc) {
        // The walk is stopped first, or it would move the walker away from the end mark again.
        platform::Tweens::Kill(npc);
        if (Transform* end = goPath->Find(platform::Format("maps/{0}/end", pathIndex))) {
            platform::Vector3 at = end->position();
            npc->SetPosition({at.x, at.y, 0});
        }
    }
    // The exploration's fill is stopped before the bar is set to 1 further down; a tween still
    // running would write its own value over that.
    if (slider) platform::Tweens::Kill(slider.get());
    if (goPath) platform::Tweens::Kill(goPath.get());
    SetAlpha(btnSpeedUp.get(), 0.7f);
    SetTouchable(btnSpeedUp.get(), false);
    PanelNodes::SetActive(exploreGroup.get(), false);
    PanelNodes::SetActive(speedUpGroup.get(), true);
    PanelNodes::SetActive(excavateGroup.get(), true);
    PanelNodes::SetActive(pet.get(), true);
    PlayPetAnimation(TreasureMapAnim::Excavate, true);
    if (slider) slider->SetValue(1);
    PlacePet(1);
    SetLabel(excavateGroup ? excavateGroup->Find("Text") : nullptr, TextById(20100));
    // Counted from the stored start, so closing the panel does not stretch the dig. If a dig takes
    // 60 s and began 20 s ago, 40 s remain. Below 0 is raised to 0 where the number is used, and
    // the step then ends on the next timer.
    const float remaining = ExcavateSeconds - GetElapsedSeconds(Data().GetTreasureMapExcavateTime(kMap), ExcavateSeconds);
    // TickTimers watches the same end. Whichever comes first stores Receive: the tick also kills
    // this timer, and after EndExcavate the tick no longer finds "Excavate".
    After("Excavate", std::max(0.0f, remaining), &TreasureMapPanel::EndExcavate);
    Transform* glass = excavateGroup ? excavateGroup->Find("hourglass") : nullptr;
    if (auto* top = Get<platform::Image>(glass ? glass->Find("sand_top") : nullptr)) {
        platform::Tweens::Kill(top);
        // The glass starts full on each opening and empties over the time that remains. It runs
        // out with the dig but does not show how much had passed before.
        top->SetFillAmount(1);
        platform::DOFillAmount(top, 0, std::max(0.0f, remaining)).SetEase(platform::Ease::Linear);
    }
    if (auto* line = dynamic_cast<platform::RectTransform*>(glass ? glass->Find("sand_line") : nullptr)) {
        platform::Tweens::Kill(line);
        line->SetAnchoredPosition({0, -42});
        platform::DOAnchorPosY(line, -109, 0.3f).SetEase(platform::Ease::Linear);
    }
    if (auto* sand = dynamic_cast<platform::RectTransform*>(glass ? glass->Find("sand_bottom/sand1") : nullptr)) {
        platform::Tweens::Kill(sand);
        sand->SetAnchoredPosition({0, -84});
        platform::DOAnchorPosY(sand, 0, std::max(0.0f, remaining)).SetEase(platform::Ease::Linear);
    }
}

// The time is cleared and the step saved as Receive, which also keeps TickTimers from finishing
// the dig a second time.
void TreasureMapPanel::EndExcavate() {
    Data().SetTreasureMapExcavateTime(kMap, "-1");
    if (excavateTimeText) excavateTimeText->SetText("00:00:00");
    ShowStep(TreasureMapStep::Receive, true);
    RefreshMapButton();
}

void TreasureMapPanel::PlayPetAnimation(TreasureMapAnim anim, bool loop) {
    // The explorer on the map walks, runs and digs with his dog on the bar.
    for (Transform* figure : {pet.get(), goPath ? goPath->Find("npc/icon") : nullptr}) {
        // The enumerator's name is used as the animation's name, so the two must be spelled alike,
        // case included: `go`, `run`, `Excavate`. A figure without a valid skeleton is passed
        // over.
        auto* skeleton = Get<platform::SkeletonAnimation>(figure);
        if (skeleton && skeleton->valid()) skeleton->state().SetAnimation(0, std::string(EnumName(anim)), loop);
    }
}

// ---------------------------------------------------------------- the explore

void TreasureMapPanel::StartExplore() {
    Sound("sound_levelclick");
    PanelNodes::SetActive(fragmentItems.get(), false);
    PlayerDataManager& pd = Data();
    {
        // Emptying the slots, both start times and the new step belong together. If only a part
        // were kept, the pieces could be gone with no exploration running, or an exploration could
        // run without a start time.
        platform::Prefs::Batch batch;
        pd.SetTreasureMapFragmentMask(slotCount, "");
        pd.SetTreasureMapExploreTime(kMap, Common::NowText());
        // A second copy of the start. The exploration's own time is set to "-1" when its countdown
        // ends, and TickTimers then needs this one to see how far past the end it is.
        pd.SetTreasureMapTime(kMap, pd.GetTreasureMapExploreTime(kMap));
        pd.SetTreasureMapStep(kMap, "Exploring");
    }
    Common::ScheduleNotifications(true);
    // The step is already stored; saving it again changes nothing, but this form of the call also
    // runs the guide at once.
    ShowStep(TreasureMapStep::Exploring, true);
    RefreshMapButton();
    if (pd.GuideOnceStrs() == EnumName(guideType) && btnExplore) {
        // The guide panel is loaded only if no overlay is open, and the hand appears only when
        // Show reports that the tip is up.
        if (!GuideOverlay().IsOpen()) BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, false, 0);
        if (GuideOverlay().Show({.target = btnExplore.get(),
                                 .passTouches = true,
                                 .layout = GuideTipLayout::t5,
                                 .tipPos = {0, 300, 0},
                                 .text = TextById(20129),
                                 .showSkipText = false}))
            GuideOverlay().ShowHand({0, 0, 0}, GuideHandMotion::Null, false);
    }
    const int level = pd.CurSelectLevel();
    const bool onMap = LevelMapView().IsSelectLevelPanelOpen();
    AnalyticsServerManager::Instance()->TrackTreasureMapExplore(
        level, onMap ? Common::ResolveNextLevel(level, Common::GameConfiguration()) : level, "A");
}

void TreasureMapPanel::TreasureMapGuide2() {
    // Starts only from a map not yet begun, so a guide that comes late cannot restart a running
    // exploration.
    if (Data().GetTreasureMapStep(kMap) == "Null") StartExplore();
}

// ---------------------------------------------------------------- the speed-up

int TreasureMapPanel::GetSpeedUpDiamonds() const {
    // One diamond plus one for each full hour left, as the division is cut to a whole number: 5400
    // s cost 2, 7200 s cost 3, and the last 59 minutes cost 1. The price is never below 1 here;
    // the free maps are handled in OpenSpeedUpSelect.
    const int seconds = ExploreSeconds();
    const float remaining = std::max(0.0f, seconds - GetElapsedSeconds(Data().GetTreasureMapExploreTime(kMap), seconds));
    return static_cast<int>(remaining / 3600) + 1;
}

void TreasureMapPanel::OpenSpeedUpSelect() {
    Sound("sound_levelclick");
    // Update does not count while the dialog is up, so the player has the full five seconds again
    // once it closes.
    idleTime = 0;
    Transform* dialog = speedUpSelect.get();
    if (!dialog) return;
    dialog->gameObject()->SetActive(true);
    dialog->SetLocalScale({0, 0, 1});
    SetLabel(dialog->Find("Text"), TextById(30601));
    SetLabel(btnAd ? btnAd->Find("Text") : nullptr, TextById(20098));
    SetLabel(btnDiamonds ? btnDiamonds->Find("Text") : nullptr, TextById(20098));
    // The first two maps speed up for free.
    speedUpPrice = Data().GetTreasureMapOpenCount(kMap) <= 1 ? 0 : GetSpeedUpDiamonds();
    PanelNodes::SetActive(btnAd.get(), false);
    PanelNodes::SetActive(btnDiamonds.get(), true);
    // The price is settled on opening, and SpeedUpByDiamonds takes the same `speedUpPrice`. The
    // player pays the number on the button even if an hour mark passes in the meantime.
    SetLabel(btnDiamonds ? btnDiamonds->Find("Text_nums") : nullptr, platform::Format("{0}", speedUpPrice));
    // A closing tween still under way would hide the dialog when it ends, so it is killed before
    // the dialog opens again.
    platform::Tweens::Kill(dialog);
    platform::DOScale(dialog, 1.0f, 0.2f);
}

void TreasureMapPanel::CloseSpeedUpSelect() {
    Sound("sound_click");
    // This comes before the test for an open dialog, so the map's guide is closed even when the
    // dialog is not showing, as when TickTimers calls this at the end of an exploration.
    if (Data().GuideOnceStrs() == EnumName(guideType)) CloseGuideIfMine();
    SetTouchable(btnSelectClose.get(), true);
    Transform* dialog = speedUpSelect.get();
    if (!dialog || !dialog->gameObject()->activeSelf()) return;
    platform::Tweens::Kill(dialog);
    // The dialog is hidden only after it has shrunk, so Shown may still report it open for 0.2 s.
    platform::DOScale(dialog, 0.0f, 0.2f).OnComplete([d = platform::Ref<Transform>(dialog)] {
        if (d) d->gameObject()->SetActive(false);
    });
}

void TreasureMapPanel::SpeedUpByDiamonds() {
    Sound("sound_levelclick");
    PlayerDataManager& pd = Data();
    // Reported before the balance is checked, so a tap without enough diamonds counts too.
    AnalyticsServerManager::Instance()->TrackTreasureMapSpeedUp("Speedup_Diamonds");
    if (pd.LotteryNums() < speedUpPrice) {
        // A message panel that is already open is closed first, so the text goes to a newly loaded
        // one. Nothing has been written at this point, and the dialog stays open.
        if (MsgPanel* open = MsgPanel::Instance()) open->OnClose();
        MsgPanel* msg = nullptr;
        if (Transform* t = BaseUIPanel::Instance()->LoadPref(PanelId::MsgPanel, false, false, 0))
            msg = t->gameObject()->GetComponent<MsgPanel>();
        if (msg) msg->SetText(TextById(20050), 0, {0, -250, 0});
        return;
    }
    {
        // The price and the run it buys are one write: a kill never charges for nothing.
        platform::Prefs::Batch batch;
        Wallet::Spend(Currency::Diamonds, speedUpPrice,
                      {.reason = "Speedup_Diamonds", .source = "TreasureMapPanel", .unreported = true});
        pd.SetTreasureMapStep(kMap, "SpeedUping");
        // With the exploration time cleared, Update no longer counts idle seconds, so the panel
        // does not close itself during the run.
        pd.SetTreasureMapExploreTime(kMap, "-1");
    }
    CloseSpeedUpSelect();
    ShowStep(TreasureMapStep::SpeedUping, true);
    RefreshMapButton();
}

void TreasureMapPanel::SpeedUpByAd(platform::Button* button) {
    Sound("sound_levelclick");
    // The callback is bound to the panel through Owned, since an ad can outlast it.
    Common::ShowRewardedAdForButton(button, "SpeedUpAd", platform::Owned(this, [this] {
        OnSpeedUpAdDone();
    }), RewardedAdPlace::TreasureMap_extra);
    AnalyticsServerManager::Instance()->TrackTreasureMapSpeedUp("Speedup_Ad");
}

void TreasureMapPanel::OnSpeedUpAdDone() {
    {
        // The step is stored as soon as the ad is done, while the view waits for the ad to close.
        // If the game ends in between, the next opening finds SpeedUping and plays the run.
        platform::Prefs::Batch batch;
        Data().SetTreasureMapStep(kMap, "SpeedUping");
        Data().SetTreasureMapExploreTime(kMap, "-1");
    }
    RefreshMapButton();
    // The explorer runs where the player sees it, once the ad has closed.
    Common::AfterRewardedAdClosed(platform::Owned(this, [this] {
        CloseSpeedUpSelect();
        ShowStep(TreasureMapStep::SpeedUping, true);
    }));
}

void TreasureMapPanel::ShowTip() {
    Sound("sound_click");
    idleTime = 0;
    Transform* tip = helpTip.get();
    // A tip that is already up ignores further taps, so a second pair of scale tweens does not
    // start over the first.
    if (!tip || tip->gameObject()->activeSelf()) return;
    tip->gameObject()->SetActive(true);
    tip->SetLocalScale({0, 0, 1});
    // The tip grows for 0.2 s, stands until 1.2 s and is gone at 1.4 s, when the second tween
    // switches it off.
    platform::DOScale(tip, 1.0f, 0.2f).SetEase(platform::Ease::OutBack);
    platform::DOScale(tip, 0.0f, 0.2f).SetDelay(1.2f).SetEase(platform::Ease::InBack).OnComplete([t = platform::Ref<Transform>(tip)] {
        if (t) t->gameObject()->SetActive(false);
    });
}

// ---------------------------------------------------------------- per frame

void TreasureMapPanel::Update() {
    // Each frame first counts the idle time and then advances the timers. The idle count runs only
    // while a stored exploration time exists, so digging and receiving do not send the player on
    // to a level.
    PlayerDataManager& pd = Data();
    // A tap anywhere on the map counts as the player looking: the 5 s count from the last one.
    if (platform::Input::GetMouseButtonDown(0)) idleTime = 0;
    // The speed-up dialog counts as the player looking.
    if (!isReceiving && pd.GetTreasureMapExploreTime(kMap) != "-1" && !Shown(speedUpSelect.get())) {
        idleTime += platform::Time::deltaTime();
        if (idleTime >= 5) {
            // Left alone while the explorer walks: on with the next level.
            idleTime = 0;
            // The panel is closed before the level starts, and the return keeps the timers below
            // from running on a panel that has just been told to close.
            OnClose();
            LevelMapView().StartLevel(pd.CurUnlockLevel());
            return;
        }
    }
    // The exploring, speed-up and dig views are the ones that show this group; in the other steps
    // there is no countdown to advance.
    if (!Shown(speedUpGroup.get())) return;
    TickTimers();
}

void TreasureMapPanel::TickTimers() {
    PlayerDataManager& pd = Data();
    // The stored step is read once, so a call passes through one change at most: an exploration
    // that ends now has its dig looked at in the next frame.
    const std::string step = pd.GetTreasureMapStep(kMap);
    const int seconds = ExploreSeconds();
    if (step == "Exploring") {
        // A "-1" under the step Exploring means the countdown is over already, so it is skipped
        // and the change to the next step is made.
        if (const std::string explore = pd.GetTreasureMapExploreTime(kMap); explore != "-1") {
            if (!Common::CheckCountdown(seconds, explore, exploreTimeText.get(), 0)) return;
            pd.SetTreasureMapExploreTime(kMap, "-1");
        }
        if (exploreTimeText) exploreTimeText->SetText("00:00:00");
        // Nothing is left to speed up, so an open offer is withdrawn before it can be paid.
        CloseSpeedUpSelect();
        platform::DateTime began;
        // Finds out how long ago the exploration began, as it may have ended while the panel was
        // closed. Time past its end is credited to the dig.
        if (const std::string phase = pd.GetTreasureMapTime(kMap); phase != "-1" && Common::TryParseDateText(phase, began)) {
            const double s = (platform::DateTime::Now() - began).TotalSeconds();
            if (s > seconds) {
                const double over = s - seconds;
                // If an exploration of 3600 s began 3700 s ago, 100 s are over. A dig shorter than
                // that has finished as well, and the panel goes straight to Receive; a longer one
                // is entered below with 100 s already passed.
                if (over > ExcavateSeconds) {
                    // A dig timer left waiting would call EndExcavate later and store Receive once
                    // more.
                    KillTimer("Excavate");
                    pd.SetTreasureMapExcavateTime(kMap, "-1");
                    if (excavateTimeText) excavateTimeText->SetText("00:00:00");
                    ShowStep(TreasureMapStep::Receive, true);
                    RefreshMapButton();
                    return;
                }
                // The dig's start is dated back by the time over, so ShowExcavate and the
                // countdown both work from the right remainder.
                pd.SetTreasureMapExcavateTime(kMap, Common::ToDateText(platform::DateTime::Now().AddSeconds(-over)));
                pd.SetTreasureMapTime(kMap, pd.GetTreasureMapExcavateTime(kMap));
            }
        } else {
            // With no readable phase time the overrun cannot be known, so the dig counts from now.
            pd.SetTreasureMapExcavateTime(kMap, Common::NowText());
            pd.SetTreasureMapTime(kMap, pd.GetTreasureMapExcavateTime(kMap));
        }
        ShowStep(TreasureMapStep::Excavate, true);
        RefreshMapButton();
    } else if (step == "Excavate") {
        if (const std::string dig = pd.GetTreasureMapExcavateTime(kMap); dig != "-1") {
            if (!Common::CheckCountdown(ExcavateSeconds, dig, excavateTimeText.get(), 0)) return;
            pd.SetTreasureMapExcavateTime(kMap, "-1");
        }
        // The timer set in ShowExcavate waits for the same moment; it is stopped so that the dig
        // ends only once.
        KillTimer("Excavate");
        if (excavateTimeText) excavateTimeText->SetText("00:00:00");
        ShowStep(TreasureMapStep::Receive, true);
        RefreshMapButton();
    }
}

// ---------------------------------------------------------------- closing

void TreasureMapPanel::OnClose() {
    // The close button's state doubles as the mark that closing has begun. A second tap, or the
    // idle close from Update, returns here while the pieces are still flying.
    if (!Touchable(btnClose.get())) return;
    idleTime = 0;
    SetTouchable(btnClose.get(), false);
    AnalyticsServerManager::Instance()->TrackPanelClose("TreasureMap", gameObject()->name);
    // Pieces on show in the explore view go back to the bag first, and the panel closes when that
    // reports its end. The callback checks its reference, as the panel may be gone by then.
    if (Shown(exploreGroup.get()) && Data().GetTreasureMapFragmentCount(kMap) > 0) {
        ReturnFragmentsToBag([self = platform::Ref<TreasureMapPanel>(this)](bool) {
            if (self) self->CloseNow();
        });
        return;
    }
    CloseNow();
}

void TreasureMapPanel::CloseNow() {
    // The panel is closed before the level map goes on with its popups, so they do not start while
    // it is still open.
    BaseUI<TreasureMapPanel>::OnClose();
    LevelMapView().ContinuePopups();
}

void TreasureMapPanel::CloseGuideIfMine() {
    GuideOverlay().Close(false);
}

void TreasureMapPanel::KillAll() {
    // Timers are found by their id, so a new tag used with After has to be added to this list to
    // be stopped here.
    for (const char* tag : {"Excavate", "FragmentLight", "MapComplete", "TreasureMapGuide", "TreasureMapGuide0", "SpeedUp",
                            "Wave", "Burn"})
        KillTimer(tag);
    // Every tween on the panel's own objects: slots, pieces, the walker, the bars, the chest.
    std::vector<Transform*> stack{transform()};
    // Walks the whole tree, hidden children included. Tweens are bound either to a transform, such
    // as the walker's path, or to a component, such as the slider's fill or a text's fade, so both
    // are killed for each object.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        platform::Tweens::Kill(t);
        for (platform::Component* c : t->gameObject()->GetComponents<platform::Component>()) platform::Tweens::Kill(c);
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
    }
}

void TreasureMapPanel::OnDisable() {
    CloseGuideIfMine();
    // The pool's references are dropped before the tweens are stopped; the pieces themselves are
    // children of the panel and are still reached by KillAll's walk.
    fragmentPool.clear();
    KillAll();
    // Set after KillAll, so that no burn or wave timer still waiting can follow the reset.
    mapMaterial->SetFloat("_Fade", 1);
}

}  // namespace Pellora
