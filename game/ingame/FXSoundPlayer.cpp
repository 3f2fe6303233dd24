/*
 * Polls the particle effect once a frame and turns the change from dead to alive into one delayed
 * sound. Update keeps the last seen state, and PlaySound runs later from a timer.
 */
#include "game/ingame/FXSoundPlayer.h"

#include "game/base/KestUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<FXSoundPlayer>& FXSoundPlayer::Fields() {
    static const platform::FieldTable<FXSoundPlayer> table{"FXSoundPlayer", {
        platform::Field<&FXSoundPlayer::FXSoundName>("FXSoundName"),
    }};
    return table;
}

void FXSoundPlayer::Start() {
    particles_ = platform::Ref<platform::ParticleSystem>(GetComponent<platform::ParticleSystem>());
    wasAlive_ = false;
}

void FXSoundPlayer::Update() {
    if (!particles_) return;
    bool alive = particles_->IsAlive();
    // No change means nothing to do, so a long effect sounds once, not once a frame.
    if (alive == wasAlive_) return;
    wasAlive_ = alive;
    // Only a start sounds; the flag follows the effect whether or not sound is on.
    if (!alive || !PlayerDataManager::Instance()->IsSound()) return;
    float delay = platform::Random::Range(0.0f, 0.1f);
    // The timer can fire after this component is gone, so it holds a Ref and tests it before
    // playing.
    KestUtils::Instance()->DoBeforeTime_Once(delay, [self = platform::Ref<FXSoundPlayer>(this)] {
        if (self) self->PlaySound();
    });
}

void FXSoundPlayer::PlaySound() {
    if (AudioController* audio = AudioController::Instance())
        audio->SoundPlay(FXSoundName, platform::Random::Range(0.5f, 0.6f), platform::Random::Range(0.97f, 1.02f), 0, false);
}

}  // namespace Pellora
