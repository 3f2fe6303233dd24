/*
 * Turns a blocker kind into its removal or landing show by way of two constant tables. A caller
 * looks a row up with Removal or Landing and hands it to ShowRemoval or ShowLanding, which take an
 * effect from the pool the row names, place it and play the row's sound. A removal may also shake
 * the screen, add a light or fly a coin through the bubble's BoardLogic. Sounds go through
 * PlaySound, which can start them later than the call and so looks up its services again at that
 * point.
 */
#include "game/board/BlockerCatalogue.h"

#include <algorithm>
#include <string>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BoardLogic.h"
#include "game/board/Bubble.h"
#include "game/board/FxPool.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Pellora {
using platform::GameObject;
using platform::Vector3;
using B = BlockerType;
using P = BlockerBurst::Pool;
using X = BlockerBurst::Extra;

namespace {
// Both enums go into the one int poolId, which PoolOf casts back according to the row's pool. Pool
// and id must therefore agree in a row: a GamePlayVFXType id beside Pool::Blocker would compile
// and be read as a BlockerType.
constexpr int Id(B b) { return static_cast<int>(b); }
constexpr int Id(GamePlayVFXType g) { return static_cast<int>(g); }

// type, base, pool, id, scale, centreRow, sound, cap, delay, volume, volume per playing, pitch, fade, extra
const BlockerBurst kRemovals[] = {
    {B::Blocker_FireBomb, true, P::Blocker, Id(B::Blocker_FireBomb), 0.6f, false, "sound_blocker_firebomb", 2, 0, 0,
     0.35f, 0.35f, 0, 1, 1.2f, 0, 0, X::None},
    {B::Blocker_Pot, true, P::Blocker, Id(B::Blocker_Pot), 0.7f, false, "sound_blocker_pot", 2, 0.01f, 0.05f, 0.8f,
     0.8f, 0, 0.95f, 1, 0, 0, X::None},
    {B::Blocker_Eye, true, P::Gameplay, Id(GamePlayVFXType::GamePlayVFX_WhiteVFX), 0.7f, false, "sound_bubbleExplo", 3,
     0, 0.05f, 0.95f, 1, 0, 1, 1, 0, 0.05f, X::None},
    {B::Blocker_HorizontalBomb, true, P::Booster, 1, 0.9f, true, "sound_blocker_thunder", -1, 0, 0, 1, 1, 0, 1, 1, 0,
     0, X::Shake},
    {B::Blocker_Air, true, P::Blocker, Id(B::Blocker_Air), 0.4f, false, "sound_blocker_air", 3, 0, 0.05f, 0.45f, 0.5f,
     0, 1.1f, 1.1f, 0, 0, X::None},
    {B::Blocker_Cloud, true, P::Blocker, Id(B::Blocker_Cloud), 0.165f, false, "sound_cloud", -1, 0, 0, 1, 1, 0, 1, 1,
     0, 0, X::None},
    {B::Blocker_Fragile, true, P::Blocker, Id(B::Blocker_Fragile), 1, false, "sound_fragile", 2, 0, 0, 0.8f, 0.8f, 0,
     1, 1, 0, 0, X::None},
    {B::Blocker_Light, true, P::None, 0, 0, false, "sound_blocker_light", 3, 0, 0, 0.95f, 1, 0, 1, 1, 0, 0,
     X::WanderingLight},
    {B::Blocker_SamadhiFire, true, P::Gameplay, Id(GamePlayVFXType::GamePlayVFX_BlueVFX), 0.3f, false,
     "sound_blocker_samadhifire", 2, 0, 0, 0.65f, 0.65f, 0, 0.95f, 0.97f, 0, 0, X::None},
    {B::Blocker_MaskFull, true, P::Blocker, Id(B::Blocker_MaskFull), 0.6f, false, "sound_blocker_maskfull", 3, 0.01f,
     0.05f, 0.7f, 0.7f, 0.15f, 1, 1, 0, 0, X::None},
    {B::Blocker_Firefly, true, P::Blocker, Id(B::Blocker_Firefly), 0.7f, false, "sound_blocker_fireFly", 3, 0, 0,
     0.95f, 1, 0, 1, 1, 0, 0, X::FixedLight},
    {B::Blocker_Coin, true, P::Blocker, Id(B::Blocker_Air), 0.45f, false, "sound_getGold", 1, 0, 0, 0.7f, 0.75f, 0,
     0.97f, 1, 0, 0, X::CollectCoin},
    {B::Blocker_PaintBubble, true, P::None, 0, 0, false, nullptr, -1, 0, 0, 0, 0, 0, 1, 1, 0, 0, X::None},
    {B::Blocker_MixPaintBubble, true, P::None, 0, 0, false, nullptr, -1, 0, 0, 0, 0, 0, 1, 1, 0, 0, X::None},
    {B::Blocker_Null, false, P::None, 0, 0, false, nullptr, -1, 0, 0, 0, 0, 0, 1, 1, 0, 0, X::None},
};

// The Blocker_Null row shows and plays nothing, yet finding it differs from finding no row: the
// caller gets a silent row instead of a null pointer.
const BlockerBurst kLandings[] = {
    {B::Blocker_Pot, false, P::Blocker, Id(B::Blocker_Pot), 0.6f, false, "sound_blocker_pot", 2, 0.01f, 0.05f, 0.4f,
     0.5f, 0, 0.97f, 1.02f, 0, 0, X::None},
    {B::Blocker_MaskFull, false, P::Blocker, Id(B::Blocker_MaskFull), 0.6f, false, "sound_blocker_maskfull", 3, 0.01f,
     0.15f, 0.4f, 0.5f, 0.1f, 1, 1, 0, 0, X::None},
    {B::Blocker_Null, false, P::None, 0, 0, false, nullptr, -1, 0, 0, 0, 0, 0, 1, 1, 0, 0, X::None},
};

// Takes the array by reference so that its length is deduced, and returns the first row of the
// type. The pointer leads into a constant table, so it stays valid for the whole run; a second row
// for the same type would never be reached.
template <size_t N>
const BlockerBurst* Find(const BlockerBurst (&rows)[N], BlockerType type) {
    for (const BlockerBurst& r : rows)
        if (r.type == type) return &r;
    return nullptr;
}

ObjectPool* PoolOf(FxPool* fxPool, const BlockerBurst& row) {
    if (!fxPool) return nullptr;
    switch (row.pool) {
        case P::Blocker: return fxPool->GetBlockerBubbleParticlePool(static_cast<BlockerType>(row.poolId));
        case P::Gameplay: return fxPool->GetGamePlayVFXParticlePool(static_cast<GamePlayVFXType>(row.poolId));
        case P::Booster: return fxPool->GetBoosterBubbleParticlePool(row.poolId);
        case P::None: break;
    }
    return nullptr;
}

// Equal or reversed bounds give lo without drawing a random number, so a row fixes a value by
// writing it twice: 0.35 and 0.35 is 0.35 every time.
float Draw(float lo, float hi) { return hi > lo ? platform::Random::Range(lo, hi) : lo; }

void PlayRowSound(const BlockerBurst& row) {
    // Must return before the call: PlaySound takes a string_view, which cannot be built from a
    // null pointer. The paint rows rely on this.
    if (!row.sound) return;
    BlockerCatalogue::PlaySound(row.sound, row.cap, row.delayMin, row.delayMax, row.volumeMin, row.volumeMax,
                                row.volumePerPlaying, row.pitchMin, row.pitchMax, row.fadeMin, row.fadeMax);
}
}  // namespace

const BlockerBurst* BlockerCatalogue::Removal(BlockerType type) {
    // The half mask shows what the full mask shows.
    return Find(kRemovals, type == B::Blocker_MaskHalf ? B::Blocker_MaskFull : type);
}

const BlockerBurst* BlockerCatalogue::Landing(BlockerType type) {
    return Find(kLandings, type == B::Blocker_MaskHalf ? B::Blocker_MaskFull : type);
}

// The full mask's removal row has volume 0.7, 0.15 off per instance and cap 3: with five playing,
// three count, giving 0.7 - 0.45 = 0.25. With nothing to take off, the volume comes back as given,
// without the clamp to [0, 1].
float BlockerCatalogue::CappedVolume(float volume, float perPlaying, int playing, int cap) {
    if (perPlaying == 0) return volume;
    int counted = std::max(playing, 0);
    if (cap >= 0) counted = std::min(counted, cap);
    return std::clamp(volume - perPlaying * static_cast<float>(counted), 0.0f, 1.0f);
}

void BlockerCatalogue::PlaySound(std::string_view name, int cap, float delayMin, float delayMax, float volumeMin,
                                 float volumeMax, float volumePerPlaying, float pitchMin, float pitchMax,
                                 float fadeMin, float fadeMax) {
    if (!PlayerDataManager::Instance()->IsSound()) return;
    AudioController* audio = AudioController::Instance();
    if (!audio) return;
    std::string sound(name);
    // The count is taken before the new instance starts and compared with >, so at cap 2 two
    // running sounds are left alone and a third one running causes a stop.
    if (cap >= 0 && audio->soundPlayingCount(sound) > cap) audio->SoundStop(sound, 0, false);
    // Everything is captured by value, the name as an owned string, since a delayed call runs
    // after this function's arguments are gone. The sound switch and the controller are checked
    // again because either may have changed during the wait, and the playing count is read only
    // now so that the volume fits what is heard at the start.
    auto play = [sound, cap, volumeMin, volumeMax, volumePerPlaying, pitchMin, pitchMax, fadeMin, fadeMax] {
        AudioController* a = AudioController::Instance();
        if (!a || !PlayerDataManager::Instance()->IsSound()) return;
        float volume = CappedVolume(Draw(volumeMin, volumeMax), volumePerPlaying, a->soundPlayingCount(sound), cap);
        a->SoundPlay(sound, volume, Draw(pitchMin, pitchMax), Draw(fadeMin, fadeMax), false);
    };
    float delay = Draw(delayMin, delayMax);
    if (delay > 0)
        KestUtils::Instance()->DoBeforeTime_Once(delay, play);
    else
        play();
}

GameObject* BlockerCatalogue::TakeEffect(FxPool* fxPool, BlockerType kind, float scale, Vector3 position) {
    ObjectPool* pool = fxPool ? fxPool->GetBlockerBubbleParticlePool(kind) : nullptr;
    GameObject* fx = pool ? pool->GetObject(scale) : nullptr;
    if (fx) fx->transform()->SetPosition(position);
    return fx;
}

void BlockerCatalogue::ShowRemoval(Bubble* bubble, FxPool* fxPool, GamePlayVFXType /*vfxType*/, const BlockerBurst& row) {
    if (!bubble) return;
    Vector3 at = bubble->transform()->position();
    // A missing pool or effect object costs only the effect; the extra step and the sound below
    // still follow. With centreRow a bubble at (1.5, 3) gets its effect at (0, 3).
    if (ObjectPool* pool = PoolOf(fxPool, row))
        if (GameObject* fx = pool->GetObject(row.scale))
            fx->transform()->SetPosition(row.centreRow ? Vector3{0, at.y, 0} : at);
    BoardLogic* logic = bubble->GameLogic.get();
    switch (row.extra) {
        case X::Shake:
            if (logic) {
                logic->Shake(0.3f, 0.4f, 50, 0, ShakeType::ShakeMedium, at, Vector3{});
                logic->Hapic(HapticType::Medium, 0.8f, 0, 1, 1);
            }
            break;
        case X::WanderingLight:
            if (logic) logic->AddLight(at, true, true, true);
            break;
        case X::FixedLight:
            if (logic) logic->AddLight(at, false, false, true);
            break;
        case X::CollectCoin:
            if (logic) logic->ShowCollectAni(0, bubble->cover ? bubble->cover->position() : at);
            break;
        case X::None: break;
    }
    PlayRowSound(row);
}

void BlockerCatalogue::ShowLanding(Bubble* bubble, FxPool* fxPool, Vector3 localPosition, const BlockerBurst& row) {
    if (!bubble) return;
    if (ObjectPool* pool = PoolOf(fxPool, row))
        if (GameObject* fx = pool->GetObject(row.scale)) {
            // The parent comes first: a local position is read against the current parent, so
            // setting it earlier would place the effect relative to its old one. Hanging it beside
            // the bubble, not under it, keeps it independent of the bubble's own scale and
            // rotation.
            fx->transform()->SetParent(bubble->transform()->parent(), true);
            fx->transform()->SetLocalPosition(localPosition);
        }
    PlayRowSound(row);
}

}  // namespace Pellora
