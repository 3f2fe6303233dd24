/*
 * Shows the popup that announces an event zone and leads to the zone's map or back to the level
 * map. Awake finds the nodes and writes default words, SetShow replaces them by kind, and Start
 * counts the showing and dresses the portal for the zone's family. SetShow writes through refs
 * filled in Awake, so it has to run after it; if no one has called it, Start derives the kind from
 * LevelAttempt's zone. The outcome is passed on through that same field: Enter stores the zone
 * there, and closing without entering sets it to Null.
 */
#include "game/events/InstanceZonesPanel.h"

#include "game/data/Common.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/Loading.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;

void Click() {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_click");
}

// Writes to the node's "Text" child, not to the node itself. A negative id empties the label,
// which is how a zone without a title (-1 from TitleOf) is shown.
void SetTextOf(Transform* t, int id) {
    Transform* label = t ? t->Find("Text") : nullptr;
    if (auto* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr)
        text->SetText(id < 0 ? std::string() : PreData::Instance()->GetText(id));
}

void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

platform::Button* ButtonOf(Transform* t) { return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr; }

// Weekend zones share one title, while treasure maps each have their own: 20261 plus the distance
// from TreasureMap0, so a zone two values further on gets 20263. The text ids must therefore stay
// in the enum's order. A zone outside these families gives -1.
int TitleOf(InstanceZoneId zone) {
    const int z = static_cast<int>(zone);
    if (z >= static_cast<int>(InstanceZoneId::Weekend0) && z <= static_cast<int>(InstanceZoneId::Weekend3)) return 20246;
    if (z >= static_cast<int>(InstanceZoneId::TreasureMap0) && z <= static_cast<int>(InstanceZoneId::TreasureMap6))
        return 20261 + z - static_cast<int>(InstanceZoneId::TreasureMap0);
    if (zone == InstanceZoneId::ActFootball) return 20260;
    return -1;
}

// The name used in reports: the one from the zone's row, or the enum's name when no row can be
// read.
std::string ZoneName(InstanceZoneId zone) {
    InstanceZoneInfo info;
    return InstanceZoneInfo::FromRow(zone, info) ? info.Name : std::string(EnumName(zone));
}

}  // namespace

const platform::FieldTable<InstanceZonesPanel>& InstanceZonesPanel::Fields() {
    static const platform::FieldTable<InstanceZonesPanel> table{"InstanceZonesPanel", {}};
    return table;
}

void InstanceZonesPanel::Awake() {
    BaseUI<InstanceZonesPanel>::Awake();
    Transform* root = transform();
    bg = platform::Ref<Transform>(root->Find("bg"));
    title = platform::Ref<Transform>(root->Find("bg/title"));
    btnClose = platform::Ref<Transform>(root->Find("bg/btn_close"));
    btnEnter = platform::Ref<Transform>(root->Find("bg/btn_enter"));
    bgVfxs = platform::Ref<Transform>(root->Find("bgVfxs"));
    icons = platform::Ref<Transform>(root->Find("bg/icons"));
    targetReward = platform::Ref<Transform>(root->Find("bg/targetReward"));
    // Default words for title, body and button. SetShow runs later and overwrites those its kind
    // changes; "normal" keeps this body text and button label.
    SetTextOf(title.get(), 20177);
    SetTextOf(bg.get(), 20178);
    SetTextOf(btnEnter.get(), 20179);
    platform::Ref<InstanceZonesPanel> self(this);
    if (auto* b = ButtonOf(btnClose.get())) b->onClick.AddListener([self] { if (self) self->Close(); }, AliveToken());
    if (auto* b = ButtonOf(btnEnter.get())) b->onClick.AddListener([self] { if (self) self->Enter(); }, AliveToken());
}

// Marks the panel as set up, so Start does not choose a kind again. A kind and phase that match no
// branch still change the target reward's text and the title.
void InstanceZonesPanel::SetShow(const std::string& kind, const std::string& phase, InstanceZoneId shownZone) {
    shown_ = true;
    zone = shownZone;
    if (kind == "weekend" && phase == "start") {
        SetTextOf(bg.get(), 20247);
    } else if (kind == "weekend" && phase == "end") {
        SetTextOf(bg.get(), 20248);
        SetTextOf(btnEnter.get(), 10008);
        if (auto* b = ButtonOf(btnEnter.get())) {
            // At the end of a weekend the enter button only closes. The listener added in Awake
            // has to go first, or one tap would both enter and close.
            b->onClick.RemoveAllListeners();
            platform::Ref<InstanceZonesPanel> self(this);
            b->onClick.AddListener([self] { if (self) self->Close(); }, AliveToken());
        }
    } else if (kind == "activity") {
        SetTextOf(bg.get(), 20259);
        SetTextOf(btnEnter.get(), 10008);
    } else if (kind == "treasureMap") {
        SetTextOf(bg.get(), 20268);
        SetTextOf(btnEnter.get(), 10008);
    }
    SetTextOf(targetReward.get(), 31100);  // 20207 already names the treasure dig
    SetTextOf(title.get(), TitleOf(zone));
}

void InstanceZonesPanel::Start() {
    // The map names the zone in Common before it opens the popup; the kind follows its family.
    if (!shown_ && LevelAttempt::Current().Zone != InstanceZoneId::Null) {
        const std::string name(EnumName(LevelAttempt::Current().Zone));
        if (name.find("Weekend") != std::string::npos) SetShow("weekend", "start", LevelAttempt::Current().Zone);
        else if (name.find("TreasureMap") != std::string::npos) SetShow("treasureMap", "start", LevelAttempt::Current().Zone);
        else if (LevelAttempt::Current().Zone == InstanceZoneId::ActFootball) SetShow("activity", "start", LevelAttempt::Current().Zone);
        else SetShow("normal", "start", LevelAttempt::Current().Zone);
    }
    // The zone member starts as Bee, so a panel opened without SetShow and without a current zone
    // goes on as Bee. Only an explicit Null stops here, with nothing counted or dressed.
    if (zone == InstanceZoneId::Null) return;
    auto* pd = PlayerDataManager::Instance();
    pd->SetIZonesPanelShowTimes(pd->IZonesPanelShowTimes() + 1);
    if (auto* a = AnalyticsServerManager::Instance())
        a->TrackDungeonBoardShow(ZoneName(zone), pd->GetInstanceZoneAppearCount(zone), pd->IZonesPanelShowTimes());
    const std::string name(EnumName(zone));
    Transform* portal2 = nullptr;
    {
        // The second portal may be absent, and the lookup is marked optional for this one search.
        platform::OptionalLookup quiet;
        portal2 = bg ? bg->Find("InstanceZones2") : nullptr;
    }
    // Weekend zones use the portal under "icons" with its "Bee" part hidden. Difficulty 1 also
    // swaps the first background effect for the second, which needs at least two children under
    // "bgVfxs", and tints the portal.
    if (name.find("Weekend") != std::string::npos) {
        Show(icons.get(), true);
        Show(portal2, false);
        Show(icons ? icons->Find("Bee") : nullptr, false);
        InstanceZoneInfo info;
        if (InstanceZoneInfo::FromRow(zone, info) && info.Difficulty == 1 && bgVfxs && bgVfxs->childCount() > 1) {
            Show(bgVfxs->GetChild(0), false);
            Show(bgVfxs->GetChild(1), true);
            // In 8-bit values this is 221, 62, 172. The portal's image and its particles share it,
            // so change the tint here for both.
            const platform::Color hard(0.8666667f, 0.24313726f, 0.6745098f, 1);
            if (Transform* image = icons ? icons->Find("Bg") : nullptr)
                if (auto* img = image->gameObject()->GetComponent<platform::Image>()) img->SetColor(hard);
            if (Transform* p = icons ? icons->Find("UIParticle/Portal01") : nullptr)
                for (auto* system : p->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                    system->main().startColor = hard;
        }
    } else if (name.find("TreasureMap") != std::string::npos || zone == InstanceZoneId::ActFootball) {
        if (zone == InstanceZoneId::ActFootball && targetReward) {
            platform::OptionalLookup quiet;
            Transform* ball = targetReward->Find("FootBall");
            Show(ball, true);
            const std::string& heads = pd->Head_limit();
            // The head is shown while the fifth mark is '0': "00000" shows it, "00001" hides it,
            // and a string shorter than five marks hides it too.
            Show(ball ? ball->Find("head") : nullptr, heads.size() > 4 && heads[4] == '0');
        }
        // Treasure maps and football use the second portal in place of the icons. A zone in
        // neither branch, such as Bee, keeps the look the panel was built with.
        Show(icons.get(), false);
        Show(portal2, true);
        if (portal2) Common::ApplyZonePortalStyle(portal2, zone);
    }
}

void InstanceZonesPanel::Enter() {
    if (entered) return;
    Click();
    // Set before the scene change starts: it makes a second tap do nothing and tells OnClose to
    // leave the zone in place.
    entered = true;
    Common::SelectedLevel = 0;
    // The zone map's Start goes straight into a level when this flag is set and the frontier level
    // has no score. Clearing it makes entering from the popup stop at the map.
    LevelAttempt::Current().IsBackFromWin = false;
    LevelAttempt::Current().Zone = zone;
    platform::Tweens::KillAll(false);
    auto* pd = PlayerDataManager::Instance();
    pd->SetIZonesPanelEnterTimes(pd->IZonesPanelEnterTimes() + 1);
    if (auto* a = AnalyticsServerManager::Instance())
        a->TrackDungeonEnter(pd->IZonesPanelEnterTimes(), ZoneName(zone), pd->GetInstanceZoneAppearCount(zone));
    Loading* fader = Loading::Instance();
    // A new fader is hung on the popup's parent, not on the popup, so it does not depend on the
    // popup staying alive.
    if (!fader) fader = Loading::Create(transform()->parent());
    if (fader) fader->ChangScene("out", "InstanceZonesScreen");
    else platform::SceneManager::LoadScene("InstanceZonesScreen");
}

void InstanceZonesPanel::Close() {
    Click();
    // By the time the report below runs, OnClose has already set LevelAttempt's zone to Null. The
    // report still names the right zone because it uses the panel's own member.
    OnClose();
    auto* pd = PlayerDataManager::Instance();
    pd->SetIZonesPanelCloseTimes(pd->IZonesPanelCloseTimes() + 1);
    if (auto* a = AnalyticsServerManager::Instance())
        a->TrackDungeonBoardClose(ZoneName(zone), pd->GetInstanceZoneAppearCount(zone), pd->IZonesPanelCloseTimes());
}

void InstanceZonesPanel::OnClose() {
    BaseUI<InstanceZonesPanel>::OnClose();
    // The map's chain watches this popup's close and goes on by itself.
    if (!entered) LevelAttempt::Current().Zone = InstanceZoneId::Null;
}

}  // namespace Pellora
