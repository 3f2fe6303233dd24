/*
 * Runs the sign-in prompt and the player card, two panels that both work through CloudSaveManager.
 * A tap on the login button starts a chain of callbacks: Login leads to OnLoginResult, a success
 * there reads the saved game, and OnSaveRead gives the welcome gold if it is still due and loads
 * LevelScreen. A loading panel is opened for each of the two waits and has to be closed again
 * whichever way the wait ends. The card is filled from PlayerDataManager at once, while its rank
 * comes later through OnRankResult.
 */
#include "game/settings/LoginPanel.h"

#include <string>

#include "game/data/CloudSaveManager.h"
#include "game/data/Common.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardPanel.h"
#include "game/settings/SetPanel_level.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Pellora {

using PanelNodes::Child;

namespace {
// Does nothing when there is no loading panel, so callbacks may call it without knowing whether
// one is still up.
void CloseLoading() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->ForceDestroy();
}
void OpenLoading() {
    if (LoadingPanel* loading = LoadingPanel::Open(false)) loading->SetText("login", -1, 0);
}
void ShowTip(const std::string& kind) { LevelScreenView().ShowStartEndTip(kind); }
}  // namespace

void LoginPanel::Awake() {
    BaseUI<LoginPanel>::Awake();
    platform::Transform* b = Child(transform(), "bg");
    PanelWidgets::SetTextId(Child(b, "title"), 10142);
    // The amount in the prompt and the amount granted in OnSaveRead both come from WelcomeGold, so
    // the text cannot promise 100 while the reward pays another sum.
    PanelNodes::SetText(b, "Text", platform::Format(PreData::Instance()->GetText(10141), WelcomeGold));
    PanelWidgets::SetTextId(Child(b, "btn_login"), 10142);
    PanelWidgets::OnTap(Child(b, "btn_close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    PanelWidgets::OnTap(Child(b, "btn_login"), this, [this] {
        if (!IsLeaving()) OnLoginClicked();
    });
}

// The loading panel opens before Login is called: if the result came back inside that call,
// opening it afterwards would leave it up with no callback to close it. The callback tests a Ref
// instead of using a bare `this`, because the panel may be gone by the time the answer comes; it
// then closes the loading panel itself.
void LoginPanel::OnLoginClicked() {
    PanelWidgets::PlaySound("sound_levelclick");
    OpenLoading();
    platform::Ref<LoginPanel> self(this);
    CloudSaveManager::Instance()->Login([self](bool success) {
        if (self) self->OnLoginResult(success);
        else CloseLoading();
    });
}

// A failed sign-in leaves the prompt open, so the player can try again. After a success the
// loading panel is opened anew, since reading the save is a second wait with its own callback.
void LoginPanel::OnLoginResult(bool success) {
    CloseLoading();
    if (!success) {
        ShowTip("loginFail");
        return;
    }
    OpenLoading();
    platform::Ref<LoginPanel> self(this);
    CloudSaveManager::Instance()->ReadSavedGame([self](bool ok) {
        if (self) self->OnSaveRead(ok);
        else CloseLoading();
    });
}

// A failed read ends here with no tip: the prompt stays open, no gold is given and the first-login
// mark stays unset, so a later successful sign-in still earns it.
void LoginPanel::OnSaveRead(bool ok) {
    CloseLoading();
    if (!ok) return;
    // Comes before the reward panel is loaded, so tweens started by that panel are not killed with
    // the rest.
    platform::Tweens::KillAll(false);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    if (!pd->IsLoginFirst()) {
        // The welcome gold and its mark are one write, so a kill can neither lose nor double it.
        platform::Prefs::Batch batch;
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
            platform::Transform* root = panels->LoadPref(PanelId::RewardPanel, true);
            if (auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
                reward->Actions(RewardBoxType::box, "loginFisrt", std::map<int, int>{{0, WelcomeGold}}, "noBox", {},
                                false, "", platform::Vector3::zero());
        }
        pd->SetIsLoginFirst(true);
    }
    platform::SceneManager::LoadSceneAsync("LevelScreen");
}

void RankPanel::Awake() {
    BaseUI<RankPanel>::Awake();
    platform::Transform* b = Child(transform(), "bg");
    PanelWidgets::SetTextId(Child(b, "title"), 10086);
    PanelWidgets::SetTextId(Child(b, "btn_loginOut"), 10143);
    FillCard();
    PanelWidgets::OnTap(Child(b, "btn_close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    PanelWidgets::OnTap(Child(b, "btn_loginOut"), this, [this] {
        if (!IsLeaving()) SignOut();
    });
    PanelWidgets::OnTap(Child(b, "Info1/id/btn_copy"), this, [this] {
        if (!IsLeaving()) CopyId();
    });
}

void RankPanel::FillCard() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    platform::Transform* b = Child(transform(), "bg");
    // Without an account name or id the card says so rather than showing an empty line; the
    // avatar is the one the player chose.
    PanelNodes::SetText(b, "Info1/name/Text", pd->UserName().empty() ? PreData::Instance()->GetText(31605) : pd->UserName());
    PanelNodes::SetText(b, "Info1/id/Text", platform::Format("ID:{0}", pd->UserId().empty() ? std::string("-") : pd->UserId()));
    // CopyId does not test for an empty id; hiding the button is what keeps it from copying one.
    PanelNodes::SetActive(PanelNodes::Child(b, "Info1/id/btn_copy"), !pd->UserId().empty());
    if (auto* icon = PanelNodes::ComponentAt<platform::Image>(b, "Info1/head/icon"))
        if (platform::Sprite* head = Common::GetHeadSprite(pd->Head_curSelect())) icon->SetSprite(head);
    PanelWidgets::SetTextId(Child(b, "Info2/rank"), 10147);
    // Written before the request goes out. Written after it, this text could replace an answer
    // that had already arrived.
    PanelNodes::SetText(b, "Info2/rank/Text2", PreData::Instance()->GetText(10023));
    platform::Ref<RankPanel> self(this);
    CloudSaveManager::Instance()->LoadPlayerRank(CloudSaveManager::ScoreLeaderboard, [self](bool success, int rank) {
        if (self) self->OnRankResult(success, rank);
    });
    PanelWidgets::SetTextId(Child(b, "Info2/passLevel"), 10144);
    PanelNodes::SetText(b, "Info2/passLevel/Text2", platform::Format("{0}", pd->CurUnlockLevel()));
    PanelWidgets::SetTextId(Child(b, "Info2/gold"), 10145);
    PanelNodes::SetText(b, "Info2/gold/Text2", platform::Format("{0}", pd->CurGold()));
    PanelWidgets::SetTextId(Child(b, "Info2/score"), 10146);
    PanelNodes::SetText(b, "Info2/score/Text2", platform::Format("{0}", pd->TotalScoreNums()));
}

// A success with rank 5 shows "#5"; a failure, or a success with rank 0 or below, shows text
// 31400.
void RankPanel::OnRankResult(bool success, int rank) {
    platform::Transform* b = Child(transform(), "bg");
    // Without an answer no place is known; a made-up number would look real.
    if (success && rank > 0) PanelNodes::SetText(b, "Info2/rank/Text2", platform::Format("#{0}", rank));
    else PanelNodes::SetText(b, "Info2/rank/Text2", PreData::Instance()->GetText(31400));
}

void RankPanel::CopyId() {
    platform::Device::SetClipboard(PlayerDataManager::Instance()->UserId());
    ShowTip("copy");
}

// Logout comes first because UpdateBtnLogin reads the sign-in state again to choose its label. The
// settings panel need not exist at this point, hence the null check.
void RankPanel::SignOut() {
    PanelWidgets::PlaySound("sound_levelclick");
    CloudSaveManager::Instance()->Logout();
    if (SetPanel_level* settings = SetPanel_level::Instance()) settings->UpdateBtnLogin();
    OnClose();
}

}  // namespace Pellora
