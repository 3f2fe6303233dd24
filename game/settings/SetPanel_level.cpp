/*
 * Runs the settings panel of the level map and the helper that opens web pages for the settings
 * screens. Awake shows the stored switch values, attaches the handlers, and sets the labels and
 * link texts; afterwards everything is driven by taps. Other panels are opened through
 * BaseUIPanel, with OpenSure handling the confirm dialog. Two tap counters shared by the title and
 * the version button lead to the debug panel.
 */
#include "game/settings/SetPanel_level.h"

#include "game/data/DebugAbilities.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/settings/SettingSwitches.h"
#include "game/settings/SettingsPages.h"
#include "game/settings/SurePanel.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Pellora {

using PanelNodes::Child;
using PanelNodes::ComponentAt;

void SettingsPages::Open(const char* page) { platform::Device::OpenURL(page); }

namespace {
std::string Text(int id) { return platform::Format(PreData::Instance()->GetText(id)); }

// Links read as links: each gets the link colour.
std::string ColourLinks(const std::string& s) { return platform::Text::ColourLinks(s, "#1e5fc8"); }

// Loads the dialog and then gives it its question through Init. If no BaseUIPanel is alive or the
// dialog does not load, nothing is asked and so nothing is carried out.
void OpenSure(SureMode question) {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    if (!panels) return;
    if (platform::Transform* t = panels->LoadPref(PanelId::SurePanel, true))
        if (auto* sure = t->gameObject()->GetComponent<SurePanel>()) sure->Init(question);
}
}  // namespace

void SetPanel_level::Awake() {
    BaseUI<SetPanel_level>::Awake();
    bgRoot = Child(transform(), "bg");
    platform::Transform* b = bgRoot.get();
    btnLogin = Child(b, "btn_login");
    PanelNodes::SetText(b, "Version", "v" + platform::Application::version());
    btnMusic = SettingSwitches::Find(b, "btn_music");
    btnSound = SettingSwitches::Find(b, "btn_sound");
    btnShock = SettingSwitches::Find(b, "btn_shock");
    btnColor = SettingSwitches::Find(b, "btn_color");

    // The values are put on the switches before the listeners below are added and without
    // notifying, so opening the panel does not count as a change. For vibration this matters
    // twice, as a change also sets the mark that the player has chosen.
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (btnMusic) btnMusic->SetIsOnWithoutNotify(data->IsMusic());
    if (btnSound) btnSound->SetIsOnWithoutNotify(data->IsSound());
    if (btnShock) btnShock->SetIsOnWithoutNotify(data->IsShock());
    if (btnColor) btnColor->SetIsOnWithoutNotify(data->IsColorBlindMode());
    for (platform::Toggle* t : {btnMusic.get(), btnSound.get(), btnShock.get(), btnColor.get()}) SettingSwitches::ShowImages(t);

    if (btnMusic) btnMusic->onValueChanged.AddListener([this](bool v) { SettingSwitches::Music(btnMusic.get(), v); }, AliveToken());
    if (btnSound) btnSound->onValueChanged.AddListener([this](bool v) { SettingSwitches::Sound(btnSound.get(), v); }, AliveToken());
    if (btnShock)
        btnShock->onValueChanged.AddListener(
            [this](bool v) {
                // From the first change here on, the player's own choice beats the remote value.
                PlayerDataManager* data = PlayerDataManager::Instance();
                // Written only while the mark is unset, so later changes of the switch do not
                // store it again.
                if (!data->IsUseShock()) data->SetIsUseShock(true);
                SettingSwitches::Shock(btnShock.get(), v);
            },
            AliveToken());
    if (btnColor) btnColor->onValueChanged.AddListener([this](bool v) { SettingSwitches::ColorBlind(btnColor.get(), v); }, AliveToken());

    PanelWidgets::OnTap(Child(b, "btn_back"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_levelclick");
        // Captures nothing, since it runs when this panel has closed; the question is asked only
        // if the panel is really gone.
        OnClose([](bool gone) {
            if (gone) OpenSure(SureMode::quitGame);
        });
    });
    PanelWidgets::OnTap(Child(b, "btn_replay"), this, [] { PanelWidgets::PlaySound("sound_levelclick"); });
    // Shared by btn_continue and btn_close, which here do the same thing.
    auto plainClose = [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    };
    PanelWidgets::OnTap(Child(b, "btn_continue"), this, plainClose);
    PanelWidgets::OnTap(Child(b, "btn_close"), this, plainClose);
    PanelWidgets::OnTap(Child(b, "btn_Rate"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        AdServerManager::RateOrOpenStore();
    });
    PanelWidgets::OnTap(Child(b, "btn_privacy"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->LoadPref(PanelId::PrivacyPanel, true);
    });
    PanelWidgets::OnTap(Child(b, "btn_Language"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->LoadPref(PanelId::SetPanel_Language, true);
        PlayerDataManager* data = PlayerDataManager::Instance();
        // The count is raised before it is reported, so the report includes this tap: a stored 4
        // becomes 5 and 5 is sent.
        data->SetLanguageBtnClickCount(data->LanguageBtnClickCount() + 1);
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
            analytics->TrackLanguageButtonClick(data->LanguageBtnClickCount());
    });

    // Signed out it asks to sign in (which says the service is missing); signed in it shows the card.
    PanelWidgets::OnTap(btnLogin.get(), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        // The sign-in state is read at the tap and not when the panel opens, so a sign-out made on
        // the card while this panel stays up leads to the prompt next time.
        if (BaseUIPanel* panels = BaseUIPanel::Alive())
            panels->LoadPref(PlayerDataManager::Instance()->IsLogin() ? PanelId::RankPanel : PanelId::LoginPanel, true);
    });

    PanelWidgets::OnTap(Child(b, "title"), this, [this] {
        OnTitleTap();
    });
    PanelWidgets::OnTap(Child(b, "btn_Version"), this, [this] {
        OnVersionTap();
    });

    PanelWidgets::SetTextId(Child(b, "title"), 10021);
    PanelWidgets::SetTextId(Child(b, "btn_Rate"), 10052);
    PanelWidgets::SetTextId(Child(b, "btn_privacy"), 20156);
    PanelWidgets::SetTextId(Child(b, "btn_Language"), 20236);
    PanelWidgets::SetTextId(Child(b, "btn_back"), 20256);
    // Needs btnLogin, which was looked up at the start of Awake.
    UpdateBtnLogin();
    // "Text" takes its links from text 20255, while "Text2" is put together here from the version
    // and a DeleteData link. Either may be absent from the layout and is then skipped.
    for (const char* path : {"Text", "Text2"}) {
        auto* link = ComponentAt<platform::Text>(b, path);
        if (!link) continue;
        link->SetText(ColourLinks(std::string(path) == "Text" ? Text(20255)
                                                             : platform::Format("{0} <link=DeleteData>{1}</link>",
                                                                                "v" + platform::Application::version(), Text(20159))));
        link->onLinkClicked.AddListener([this](const std::string& id) { OnLink(id); }, AliveToken());
    }
}

// The ids are those written in the link tags and must match exactly, including case; an id not
// listed here does nothing. Changing the DeleteData id in Awake means changing it here too.
void SetPanel_level::OnLink(const std::string& id) {
    if (id == "Privacy") Privacy();
    else if (id == "Service") Service();
    else if (id == "DeleteData") BtnClearData();
}

// Unlike btn_back, this leaves the settings panel open and puts the dialog up over it.
void SetPanel_level::BtnClearData() {
    PanelWidgets::PlaySound("sound_levelclick");
    OpenSure(SureMode::delData);
}

void SetPanel_level::Privacy() {
    PanelWidgets::PlaySound("sound_levelclick");
    SettingsPages::Open(SettingsPages::PrivacyPolicy);
}

void SetPanel_level::Service() {
    PanelWidgets::PlaySound("sound_levelclick");
    SettingsPages::Open(SettingsPages::TermsOfService);
}

// Called at the end of Awake and again by RankPanel after a sign-out, because the label does not
// follow the sign-in state by itself.
void SetPanel_level::UpdateBtnLogin() {
    PanelWidgets::SetTextId(btnLogin.get(), PlayerDataManager::Instance()->IsLogin() ? 10086 : 10152);
}

void SetPanel_level::InitDebugClickCount() { titleClickCount = versionClickCount = 0; }

// The reset comes before the increment, so this tap already counts as the first of the new
// sequence: counters at 5 title and 2 version taps become 1 and 0.
void SetPanel_level::OnTitleTap() {
    // A title tap after the version taps began starts the sequence over.
    if (versionClickCount > 0) InitDebugClickCount();
    ++titleClickCount;
}

// Version taps count only after at least DebugTitleTaps title taps; one made too early clears both
// counters. Extra title taps before the first version tap do no harm, since the test is for a
// minimum.
void SetPanel_level::OnVersionTap() {
    if (titleClickCount < DebugTitleTaps) {
        InitDebugClickCount();
        return;
    }
    if (++versionClickCount < DebugVersionTaps) return;
    // Cleared before the build check, so in any build the whole sequence has to be tapped again
    // for another try.
    InitDebugClickCount();
    if (!kDebugAbilities) return;  // a release build has no debug panel to reach
    if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->LoadPref(PanelId::DebugPanel, false);
}

// Ends tweens still running on the background when the panel is disabled.
void SetPanel_level::OnDisable() {
    if (bgRoot) platform::DOKill(bgRoot.get());
}

}  // namespace Pellora
