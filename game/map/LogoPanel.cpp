/*
 * Drives the start-up screen as a chain of callbacks. Awake resolves the template's nodes and
 * copies stored player data into Common and Edition, so both are filled before Start runs. Start
 * launches the fades, the end of the black fade calls OnLogoFaded, and a timer there calls
 * LoadFirstScene, which picks the scene from the unlocked level. The delayed callbacks hold a Ref
 * to the panel and do nothing once it is gone. Nodes the template lacks are skipped, and the chain
 * goes on without them.
 */
#include "game/map/LogoPanel.h"

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingVFX.h"
#include "game/map/InitManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora {

const char* LogoPanel::FirstSceneFor(int unlockLevel) { return unlockLevel >= 2 ? "LevelScreen" : "GameScreen"; }

const platform::FieldTable<LogoPanel>& LogoPanel::Fields() {
    // Built on the first call and shared by all later ones. The quoted names are the template's
    // keys, so renaming a member is harmless but changing a string breaks the link to the template
    // data.
    static const platform::FieldTable<LogoPanel> table{"LogoPanel", {
        platform::Field<&LogoPanel::logoPath>("logo"),
        platform::Field<&LogoPanel::coverPath>("cover"),
        platform::Field<&LogoPanel::blackPath>("black"),
        platform::Field<&LogoPanel::LogoAPaths>("LogoA"),
        platform::Field<&LogoPanel::LogoBPaths>("LogoB"),
        platform::Field<&LogoPanel::loadingVFXTemplate>("loadingVFX"),
    }};
    return table;
}

void LogoPanel::Awake() {
    // The instance also tells the logo-screen port that this screen is open, until OnDestroy
    // releases it.
    AdoptInstance(this);
    InitManager::PrepareStartup();
    // A wrong path is logged; a node that exists but has no CanvasGroup gives an empty Ref without
    // a message. Start and OnLogoFaded test the refs before fading.
    auto group = [this](const std::string& path) {
        platform::Transform* t = transform()->Find(path);
        if (!t) platform::Log::Warning("LogoPanel: no '" + path + "'");
        return platform::Ref<platform::CanvasGroup>(t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr);
    };
    logo = group(logoPath);
    cover = group(coverPath);
    black = group(blackPath);
    // Paths that match no child are dropped, so the resulting list can be shorter than the path
    // list and its indices need not agree with it.
    auto objects = [this](const std::vector<std::string>& paths) {
        std::vector<platform::Ref<platform::GameObject>> out;
        for (const std::string& p : paths)
            if (platform::Transform* t = transform()->Find(p)) out.emplace_back(t->gameObject());
        return out;
    };
    LogoA = objects(LogoAPaths);
    LogoB = objects(LogoBPaths);

    if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
        panels->Init(true);
        panels->ClearOnBackStack();
    }
    CopySettings();
}

void LogoPanel::CopySettings() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // An empty stored group selects the non-free edition with the Ad segment, and the
    // group-dependent values further down are then left at what Common already holds. Start can
    // still replace the segment from the stored edition name.
    const bool noGroup = data->UserGroup().empty();
    if (noGroup) {
        data->SetIsFree(false);
        Edition::SetFree(false);
        Edition::SetSegment(PlayerSegment::Ad);
    }
    if (data->PrevDayTime() == "-1") data->SetPrevDayTime(Common::NowText());
    Common::IsFirstMapVisit = true;
    Common::CurScene = SceneName::Logo;
    if (!noGroup) {
        Common::UserGroup = data->UserGroup();
        Edition::SetFree(data->IsFree());
        Common::IsIOSCheck = data->IsIOSCheck();
        Common::IsSeasonOffGroup = data->CurUserGroup_isSeasonOFF();
        Common::NewVersionText = data->NewUpdateVersion();
    }
    // In these stored numbers -1 stands for "not set" and leaves the value in Common alone. The
    // same holds for the two ad indices below.
    if (data->IntervalSec_InterstitialAd() != -1) Common::InterstitialIntervalSeconds = data->IntervalSec_InterstitialAd();

    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    const std::string network = data->AdSDKNetwork();
    if (!network.empty()) {
        AdNetwork parsed{};
        if (TryParseEnum(network, parsed)) {
            Common::MainAdNetwork = parsed;
        } else {
            // The game's network enumeration has no "none": its first member stands in.
            platform::Log::Warning("LogoPanel: unknown ad network '" + platform::Log::Cut(network) + "'");
            Common::MainAdNetwork = AdNetwork{};
        }
        // Analytics gets the stored text as it is, even when the enumeration does not know the
        // name and Common falls back to its first member.
        analytics->SetAdResourceProperty(network);
    } else {
        Common::MainAdNetwork = AdNetwork::AppLovin;
        analytics->SetAdResourceProperty("AppLovin");
    }
    if (data->Index_Interstitial() != -1) Common::IndexInterstitial = data->Index_Interstitial();
    if (data->Index_Rewarded() != -1) Common::IndexRewarded = data->Index_Rewarded();

    CopyRemoteRecordsAndLanguage();
    analytics->SetInstallVersionProperty(platform::Application::version());
}

void LogoPanel::CopyRemoteRecordsAndLanguage() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    // A broken record costs only itself: the language set-up below must still run.
    if (!data->MarkScore().empty()) {
        // Each record is parsed on its own. One that fails sets its shared pointer to null, so
        // readers of these two settings must allow for null.
        auto mark = MarkScore::Parse(data->MarkScore());
        if (!mark) platform::Log::Warning("LogoPanel: stored \"markScore\" is no score-mark record");
        Common::MarkScoreConfig = mark ? std::make_shared<MarkScore>(*mark) : nullptr;
        auto skip = SkipLevels::Parse(data->SkipLevel());
        if (!skip) platform::Log::Warning("LogoPanel: stored \"skipLevel\" is no skip-level record");
        Common::SkipLevelsConfig = skip ? std::make_shared<SkipLevels>(*skip) : nullptr;
    }
    std::string system = KestUtils::getSysLanguage();
    // Has to come first: the test property and the language property below both read the selected
    // language, which is empty until this line fills it from the system.
    if (data->SelectLanguage().empty()) data->SetSelectLanguage(system);
    // Runs on the first game start only, and storing the value makes the first condition false
    // afterwards, so the test language stays the one chosen then.
    if (data->Abj_language_test().empty() && data->GameStartTimes() == 1) {
        data->SetAbj_language_test(data->SelectLanguage());
        analytics->SetLanguageTestProperty(data->SelectLanguage());
    }
    analytics->SetLanguageProperty(data->SelectLanguage());
}

void LogoPanel::Start() {
    for (auto& go : LogoA)
        if (go) go->SetActive(true);
    for (auto& go : LogoB)
        if (go) go->SetActive(false);
    if (logo) platform::DOFade(logo.get(), 1, LogoFade);
    // The black fade also acts as the clock: 1.4 s of delay plus 0.5 s of fading reach OnLogoFaded
    // after about 1.9 s, long after the 0.7 s logo fade is over. With no black group the next step
    // is called directly.
    if (black) {
        platform::DOFade(black.get(), 1, BlackFade)
            .SetDelay(BlackDelay)
            .OnComplete([self = platform::Ref<LogoPanel>(this)] {
                if (self) self->OnLogoFaded();
            });
    } else {
        OnLogoFaded();
    }
    Common::GameConfiguration();
    const std::string edition = PlayerDataManager::Instance()->GameEdition();
    // A stored name that does not parse counts as Pay. An empty one keeps the segment that is
    // already set.
    if (!edition.empty()) {
        PlayerSegment segment{};
        Edition::SetSegment(TryParseEnum(edition, segment) ? segment : PlayerSegment::Pay);
    }

}

void LogoPanel::OnLogoFaded() {
    if (cover) {
        platform::DOFade(cover.get(), 1, CoverFade);
        // Child 1 exists only when there are at least two children, hence the test for more than
        // one.
        if (cover->transform()->childCount() > 1) cover->transform()->GetChild(1)->gameObject()->SetActive(true);
    }
    if (KestUtils* timers = KestUtils::Instance())
        timers->DoBeforeTime_Once(FirstSceneDelay, [self = platform::Ref<LogoPanel>(this)] {
            if (self) self->LoadFirstScene();
        });
    Common::ScheduleNotifications(false);
}

void LogoPanel::LoadFirstScene() {
    const std::string scene = FirstSceneFor(PlayerDataManager::Instance()->CurUnlockLevel());
    // Made only now: the effect draws its own logo from the moment it exists.
    std::string vfxPath = loadingVFXTemplate.empty() ? LoadingVFX::TemplatePath : loadingVFXTemplate;
    // An effect that already exists is used again. A failed template load, a failed instantiation
    // and a missing component all leave the Ref empty and lead to the plain scene load below.
    if (!loadingVFX)
        if (auto tpl = platform::Resources::LoadTemplate(vfxPath))
            if (platform::GameObject* vfx = tpl->Instantiate()) loadingVFX = platform::Ref<LoadingVFX>(vfx->GetComponent<LoadingVFX>());
    if (loadingVFX) {
        // The cover shows the game's name once: the effect over it brings no logo of its own.
        loadingVFX->HideLogo();
        loadingVFX->LoadScene(scene);
    } else {
        platform::Log::Warning("LogoPanel: no loading effect from '" + vfxPath + "'");
        platform::SceneManager::LoadScene(scene);
    }
}

void LogoPanel::OnDestroy() {
    ReleaseInstance(this);
    if (cover && cover->transform()->childCount() > 0) platform::DOKill(cover->transform()->GetChild(0));
}

}  // namespace Pellora
