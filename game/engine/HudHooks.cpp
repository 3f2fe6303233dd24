/*
 * Forwards each request from the level to whichever function is stored for it, out of one table
 * shared by the whole process. The table is filled through Get, and a forwarding method looks up
 * its own entry at the moment of the call, so entries can be set or replaced at any time and in
 * any order. An empty entry makes the call do nothing, or answer null, 0 or false. Win, Lose and
 * GetGift are the exceptions: they then act themselves, so that a level can still finish.
 */
#include "game/engine/HudHooks.h"

#include "game/data/Common.h"
#include "game/engine/GameLogic.h"

#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"

namespace Pellora {

namespace {
// The table is built on the first call rather than at program start, so code that runs during
// static initialisation can already fill it.
HudHooks::Functions& Storage() {
    static HudHooks::Functions functions;
    return functions;
}

// Without a HUD the level still ends on a panel the player can see.
void OpenPanel(PanelId id) {
    // While there is no panel instance the request is dropped and nothing opens.
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(id, true);
}
}  // namespace

// Hands out the live table by reference: a member assigned through it counts from the next call
// on, and the reference stays valid after Reset, which empties the table in place.
HudHooks::Functions& HudHooks::Get() { return Storage(); }
// Assigning a fresh table clears the entries in one step and releases whatever the stored
// functions had captured.
void HudHooks::Reset() { Storage() = Functions{}; }

// The test is needed because calling an empty std::function throws std::bad_function_call; the
// forwarders below test for the same reason.
void HudHooks::AddScore(int points) {
    if (Storage().AddScore) Storage().AddScore(points);
}
void HudHooks::SetTarget(int colorsLeft, bool force) {
    if (Storage().SetTarget) Storage().SetTarget(colorsLeft, force);
}
void HudHooks::GoalProgress(int shown, int goal) {
    if (Storage().GoalProgress) Storage().GoalProgress(shown, goal);
}
void HudHooks::Initialize(std::shared_ptr<const LevelData> level) {
    // The pointer is moved on, so `level` is empty after this call and must not be used again
    // here.
    if (Storage().Initialize) Storage().Initialize(std::move(level));
}
void HudHooks::ShowBottom(float duration, float delay) {
    if (Storage().ShowBottom) Storage().ShowBottom(duration, delay);
}
void HudHooks::ShowTop(float duration, float delay) {
    if (Storage().ShowTop) Storage().ShowTop(duration, delay);
}
void HudHooks::HideBagInGame(float duration) {
    if (Storage().HideBagInGame) Storage().HideBagInGame(duration);
}
// A stored function replaces the panel altogether; the result panel opens only when the entry is
// empty.
void HudHooks::Win() {
    if (Storage().Win)
        Storage().Win();
    else
        OpenPanel(PanelId::ResultPanel);
}
void HudHooks::Lose() {
    if (Storage().Lose)
        Storage().Lose();
    else
        OpenPanel(PanelId::LosePanel1);
}
void HudHooks::ShotCountChanged(int shotsLeft) {
    if (Storage().ShotCountChanged) Storage().ShotCountChanged(shotsLeft);
}
void HudHooks::FpsAnalysis() {
    if (Storage().FpsAnalysis) Storage().FpsAnalysis();
}
void HudHooks::StartTargetPanelShow() {
    if (Storage().StartTargetPanelShow) Storage().StartTargetPanelShow();
}
void HudHooks::LockCover_Close(InGameButtonSlot slot) {
    if (Storage().LockCover_Close) Storage().LockCover_Close(slot);
}
void HudHooks::LockCover_Open(InGameButtonSlot slot) {
    if (Storage().LockCover_Open) Storage().LockCover_Open(slot);
}
void HudHooks::TopShoottingMode(bool aiming) {
    if (Storage().TopShoottingMode) Storage().TopShoottingMode(aiming);
}
void HudHooks::SwapBubbleColorChange(platform::Color colour, float duration, bool isSp) {
    if (Storage().SwapBubbleColorChange) Storage().SwapBubbleColorChange(colour, duration, isSp);
}
void HudHooks::ShowLastShootWarring() {
    if (Storage().ShowLastShootWarring) Storage().ShowLastShootWarring();
}
void HudHooks::ShowAddOrSubShootBubbleText(int change) {
    if (Storage().ShowAddOrSubShootBubbleText) Storage().ShowAddOrSubShootBubbleText(change);
}
void HudHooks::Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency) {
    if (Storage().Hapic) Storage().Hapic(type, intensity, duration, amplitude, frequency);
}
void HudHooks::ShowScoreLabel(int points, platform::Vector3 position) {
    if (Storage().ShowScoreLabel) Storage().ShowScoreLabel(points, position);
}
void HudHooks::Shake(float duration, float strength, int times, float delay, ShakeType type,
                     platform::Vector3 position, platform::Vector3 direction) {
    if (Storage().Shake) Storage().Shake(duration, strength, times, delay, type, position, direction);
}
void HudHooks::SetBoosterButtonFill(PropType type, float fill, float duration, bool isFlash) {
    if (Storage().SetBoosterButtonFill) Storage().SetBoosterButtonFill(type, fill, duration, isFlash);
}
// The left side keeps an empty entry from being called, so the answer is false when nothing is
// stored.
bool HudHooks::IsStarCollect() { return Storage().IsStarCollect && Storage().IsStarCollect(); }
void HudHooks::CloseGuide() {
    if (Storage().CloseGuide) Storage().CloseGuide();
}

void HudHooks::GetGift(GiftType giftType) {
    if (Storage().GetGift) {
        // The stored function takes over the whole handover: the return below leaves
        // GiftGuideState and the GameLogic untouched here.
        Storage().GetGift(giftType);
        return;
    }
    // Set before the logic is told, so GiftHandedOver already finds the state at 1; it is set even
    // when there is no GameLogic.
    Common::GiftGuideState = 1;
    if (GameLogic* logic = GameLogic::Instance()) logic->GiftHandedOver();
}

void HudHooks::ShowBoosterBottomUpAnim(int boosterType) {
    if (Storage().ShowBoosterBottomUpAnim) Storage().ShowBoosterBottomUpAnim(boosterType);
}

platform::Transform* HudHooks::BagTarget() { return Storage().BagTarget ? Storage().BagTarget() : nullptr; }
platform::Transform* HudHooks::GoalTarget() { return Storage().GoalTarget ? Storage().GoalTarget() : nullptr; }
void HudHooks::ShowBagInGame(float duration, float delay, float autoHide) {
    if (Storage().ShowBagInGame) Storage().ShowBagInGame(duration, delay, autoHide);
}
void HudHooks::GetGameCoin(int num) {
    if (Storage().GetGameCoin) Storage().GetGameCoin(num);
}
void HudHooks::GetGameMapPiece(int num, int type) {
    if (Storage().GetGameMapPiece) Storage().GetGameMapPiece(num, type);
}
// 0 can mean either that no function is stored or that no star is shown yet.
int HudHooks::CurStarCount() { return Storage().CurStarCount ? Storage().CurStarCount() : 0; }
void HudHooks::TaskNeed() {
    if (Storage().TaskNeed) Storage().TaskNeed();
}
void HudHooks::EndTipShow() {
    if (Storage().EndTipShow) Storage().EndTipShow();
}

}  // namespace Pellora
