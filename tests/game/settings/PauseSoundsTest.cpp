// The pause panel's clicks: switching sound off clicks (the click plays before the switch turns
// it off), switching it on is silent, and opening the panel plays nothing.
#include <gtest/gtest.h>

#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "game/framework/PanelTestSupport.h"
#include "game/settings/SetPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"

namespace Pellora::test {
namespace {

class PauseSounds : public PanelTest {};

TEST_F(PauseSounds, SoundOffClicksAndSoundOnIsSilent) {
    AudioController* audio = AudioController::Instance();
    Open(PanelId::SetPanel);
    Run(0.5);
    ASSERT_NE(SetPanel::Instance(), nullptr);
    EXPECT_FALSE(audio->isSoundPlaying("sound_levelclick")) << "opening plays nothing";
    auto* sound = SetPanel::Instance()->transform()->Find("bg/btn_sound")->gameObject()->GetComponent<platform::Toggle>();
    ASSERT_TRUE(sound->isOn());
    sound->SetIsOn(false);
    EXPECT_TRUE(audio->isSoundPlaying("sound_levelclick"));
    EXPECT_FALSE(PlayerDataManager::Instance()->IsSound());
    ASSERT_TRUE(app.RunUntil([&] { return !audio->isSoundPlaying("sound_levelclick"); }, 5, 1.0 / 60));
    sound->SetIsOn(true);
    EXPECT_FALSE(audio->isSoundPlaying("sound_levelclick"));
    EXPECT_TRUE(PlayerDataManager::Instance()->IsSound());
}

}  // namespace
}  // namespace Pellora::test
