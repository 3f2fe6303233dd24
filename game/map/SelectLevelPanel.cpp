#include "game/map/SelectLevelPanel.h"

#include <algorithm>

#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

void SelectLevelPanel::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    Golds = ReadSpriteList(props, "Golds", Golds);
}

void SelectLevelPanel::Awake() {
    AdoptInstance(this);
    if (Instance() != this) return;
    // With no popup open the back key asks whether to quit, unless the waiting overlay is up.
    BaseUIPanel::SetScreenBackKey(this, {[](BaseUIPanel& panels) {
        if (panels.IsPanelOpen(PanelId::LoadingPanel)) return false;
        panels.OpenPanel(PanelId::SurePanel, {"quit game"}, true);
        return true;
    }});
}

void SelectLevelPanel::OnDestroy() { ReleaseInstance(this); }

void SelectLevelPanel::PanelsShow() { PanelsShowRequested.Invoke(); }

int SelectLevelPanel::FirstStopFor(int unlockLevel) { return std::max(1, unlockLevel - StopsBelowCurrent); }

void SelectLevelPanel::Start() {
    ShowStops();
    if (platform::Transform* play = transform()->Find("plays/btn_play")) {
        if (auto* label = play->Find("Text") ? play->Find("Text")->gameObject()->GetComponent<platform::Text>() : nullptr)
            label->SetText(platform::Format(PreData::Instance()->GetText(31001), PlayerDataManager::Instance()->CurUnlockLevel()));
        if (auto* button = play->gameObject()->GetComponent<platform::Button>())
            button->onClick.AddListener(
                [self = platform::Ref<SelectLevelPanel>(this)] {
                    if (self) self->StartGame(PlayerDataManager::Instance()->CurUnlockLevel());
                },
                AliveToken());
    }
}

void SelectLevelPanel::ShowStops() {
    platform::Transform* stops = transform()->Find("lvs");
    if (!stops) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int unlock = data->CurUnlockLevel();
    const int first = FirstStopFor(unlock);
    platform::Sprite* passed = platform::Sprite::Load("Bubbles/Color_Blue");
    platform::Sprite* current = platform::Sprite::Load("Bubbles/Color_Yellow");
    platform::Sprite* locked = platform::Sprite::Load("Bubbles/bubble_white");
    for (int i = 0; i < stops->childCount(); ++i) {
        platform::Transform* stop = stops->GetChild(i);
        const int level = first + i;
        const bool isCurrent = level == unlock, isLocked = level > unlock;
        if (auto* img = stop->gameObject()->GetComponent<platform::Image>()) {
            img->SetSprite(isCurrent ? current : isLocked ? locked : passed);
            img->SetColor(isLocked ? platform::Color::FromBytes(150, 162, 184) : platform::Color::white());
        }
        stop->SetLocalScale(isCurrent ? platform::Vector3{1.2f, 1.2f, 1} : platform::Vector3{1, 1, 1});
        if (platform::Transform* t = stop->Find("Text")) {
            t->gameObject()->SetActive(!isLocked);
            if (auto* label = t->gameObject()->GetComponent<platform::Text>()) label->SetText(platform::Format("{0}", level));
        }
        if (platform::Transform* t = stop->Find("lock")) t->gameObject()->SetActive(isLocked);
        if (platform::Transform* t = stop->Find("glow")) t->gameObject()->SetActive(isCurrent);
        if (platform::Transform* stars = stop->Find("stars")) {
            int got = isLocked || isCurrent ? 0 : std::max(0, data->GetLevelStars(level));
            stars->gameObject()->SetActive(got > 0);
            for (int k = 0; k < stars->childCount(); ++k)
                if (auto* img = stars->GetChild(k)->gameObject()->GetComponent<platform::Image>())
                    img->SetColor(k < got ? platform::Color::white() : platform::Color::FromBytes(90, 90, 110, 160));
        }
        if (isCurrent) {
            if (platform::Transform* marker = transform()->Find("marker")) marker->SetLocalPosition(stop->localPosition());
            if (auto* button = stop->gameObject()->GetComponent<platform::Button>())
                button->onClick.AddListener(
                    [self = platform::Ref<SelectLevelPanel>(this), level] {
                        if (self) self->StartGame(level);
                    },
                    AliveToken());
        }
    }
}

void SelectLevelPanel::StartGame(int level) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_levelclick");
    Common::CurGameMode = GameMode::Normal;
    data->SetCurSelectLevel(level);
    Common::RealLevel = Common::ResolveNextLevel(level, Common::GameConfiguration());
    platform::Transform* canvas = transform();
    while (canvas->parent()) canvas = canvas->parent();
    if (Loading* fader = Loading::Instance() ? Loading::Instance() : Loading::Create(canvas)) {
        fader->ChangScene("out", "GameScreen");
    } else {
        platform::SceneManager::LoadScene("GameScreen");
    }
}

}  // namespace Pellora
