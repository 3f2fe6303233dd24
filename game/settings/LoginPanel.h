#pragma once
// The sign-in prompt (panel id 25) and the player card (panel id 26). The game has no online
// account service, so a sign-in fails at once and shows the failure tip; the card shows what the
// player data holds and no rank.
#include "game/framework/BaseUI.h"

namespace Pellora {

class LoginPanel : public BaseUI<LoginPanel> {
public:
    LoginPanel() = default;

    static constexpr int WelcomeGold = 100;

    void OnLoginClicked();
    void OnLoginResult(bool success);
    void OnSaveRead(bool ok);

protected:
    void Awake() override;
};

class RankPanel : public BaseUI<RankPanel> {
public:
    RankPanel() = default;

    void FillCard();
    void OnRankResult(bool success, int rank);
    void CopyId();
    void SignOut();

protected:
    void Awake() override;
};

}  // namespace Pellora
