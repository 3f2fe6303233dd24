// The season block's moving parts: after a won level the items fly from the level's map item into
// the bar one by one, the bar filling level by level; and the repeating glow of a reward to claim.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelNodes.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"

namespace Pellora {

using platform::Transform;

namespace {

// The bar moves at an even pace, so that every item takes the same share of the time.
platform::Tween TweenBar(platform::Slider* bar, float to, float seconds) {
    // The tween can outlive the slider, so both callbacks go through the Ref and do nothing once
    // it is gone. SetTarget(bar) ties the tween to the slider, which lets Tweens::Kill(bar) drop a
    // running move before a level-up starts.
    platform::Ref<platform::Slider> ref(bar);
    return platform::Tweens::To([ref] { return ref ? ref->value() : 0.f; },
                                [ref](float v) {
                                    if (ref) ref->SetValue(v);
                                },
                                to, seconds)
        .SetTarget(bar)
        .SetEase(platform::Ease::Linear);
}

}  // namespace

void SelectLevelPanel::StartSeasonCollect() { StartCoroutine(PlaySeasonCollectStars()); }

// Runs in three stages: one pass per collected item that sends off a star, adds to the total and
// stores the progress; a closing step that writes the final level and total; and the hand-over,
// which opens the season panel after a reached or finished level and otherwise calls PanelsShow.
// The level-up callback shares the Run object with the loop, so both work on the same total and
// level.
platform::Routine SelectLevelPanel::PlaySeasonCollectStars() {
    auto* pd = PlayerDataManager::Instance();
    Transform* block = PanelNodes::Child(ui1_.get(), "u1/season");
    std::shared_ptr<const std::vector<int>> needs = PreData::Instance()->SeasonArrNeed2();
    // Levels run from 1 to last, so entry 0 is not counted as one: a table of 4 entries gives last
    // = 3. A missing table gives 0 and an empty one -1, and the last >= 1 checks then skip the
    // collecting.
    const int last = needs ? static_cast<int>(needs->size()) - 1 : 0;
    const int n = std::max(0, pd->SeasonCollectNums());
    Transform* stars = transform()->Find("stars");
    PanelNodes::SetActive(stars, true);
    platform::Ref<platform::Slider> bar(PanelNodes::ComponentAt<platform::Slider>(block, "progress/progress"));
    // Reads the player data afresh at each call, so the answer after the loop reflects what the
    // loop has stored.
    auto lastFull = [&] {
        return last >= 1 && pd->CurUnlockLevel_Season() >= last && pd->SeasonCurLevelGetStarNums() >= SeasonNeed(last);
    };
    bool completed = false;
    if (!lastFull() && n > 0 && last >= 1) {
        // The running total and its level, shared with the bar's level-up when it arrives.
        struct Run {
            int total = 0;
            int level = 1;
        };
        // std::clamp needs its upper bound not below its lower one, which the last >= 1 check
        // above ensures. With last = 5, a stored level of 0 becomes 1 and one of 9 becomes 5.
        auto run = std::make_shared<Run>(Run{std::max(0, pd->SeasonCurLevelGetStarNums()),
                                             std::clamp(pd->CurUnlockLevel_Season(), 1, last)});
        // The filling takes about a second however many items there are: 5 items get 0.2 s each,
        // 20 items 0.05 s.
        const float p = 1.0f / static_cast<float>(n);
        co_await platform::WaitForSeconds(0.2f);
        Transform* item = curLevelItem_.get();
        bool haloed = false;
        if (item) {
            platform::OptionalLookup once;  // the halo is added by the first collect only
            haloed = item->Find("CollectVfx") != nullptr;
        }
        if (item && !haloed) {
            int target = pd->SeasonCollectTarget();
            // Football takes entry 0 and the other kinds their own number, with a negative one
            // falling back to 0. A number past the end of the list adds no halo.
            size_t index = target == static_cast<int>(SeasonCollectTarget::Football) ? 0 : static_cast<size_t>(std::max(0, target));
            if (index < SeasonVfxs.size())
                if (auto tpl = platform::Resources::LoadTemplate(SeasonVfxs[index])) {
                    platform::GameObject* vfx = tpl->Instantiate(item);
                    // This name is what the Find above looks for, so a later collect on the same
                    // item adds no second halo.
                    vfx->name = "CollectVfx";
                    vfx->transform()->SetAsFirstSibling();  // a halo behind the level's node
                }
        }
        Transform* icon = PanelNodes::Child(block, "progress/icon");
        platform::Tween levelUp;
        for (int i = 0; i < n; ++i) {
            // A level reached by the item before lands before this one is counted.
            if (levelUp.IsActive()) levelUp.Complete();
            // The item's own star leaves the map item for the bar's icon.
            if (curLevelItem_ && stars && icon && i < stars->childCount()) {
                // Each item takes the star child at its own position. Items beyond the child count
                // are still counted, just without a flying star.
                Transform* star = stars->GetChild(i);
                star->gameObject()->SetActive(true);
                platform::DOMove(star, icon->position(), 0.4f)
                    .SetEase(platform::Ease::InQuad)
                    .OnComplete([ref = platform::Ref<Transform>(star)] {
                        if (ref) ref->gameObject()->SetActive(false);
                    });
            }
            run->total = platform::AddSaturating(run->total, 1);
            const int level = run->level, needed = SeasonNeed(level);
            // The last level never moves on; its total is held at the need, so with a need of 10
            // an eleventh item leaves it at 10.
            if (run->total < needed || level >= last) {
                if (level >= last) run->total = std::min(run->total, needed);
                if (bar) TweenBar(bar.get(), needed > 0 ? static_cast<float>(run->total) / needed : 0.f, p);
                ShowSeasonBar(run->total, needed, level);
            } else {
                completed = true;
                // SeasonCanGet reads this flag to pick the badge, so it has to be set before any
                // of the calls below reach it.
                pd->SetIsCanGet_season(true);
                if (bar) platform::Tweens::Kill(bar.get());
                // With a need of 5, going from 4 to 5 comes here, and the level changes only when
                // the bar is full. Until then the old level is stored with 5 items; a map left at
                // that moment reaches 6 with its next item, and the branch below turns that into
                // the next level with 1 item.
                if (run->total == needed) {
                    ShowSeasonBar(run->total, needed, level);
                    // The total equals the need here, so the subtraction leaves 0. Without a bar
                    // the callback is run directly, so the counting does not depend on the slider.
                    auto up = [this, run, bar, needed] {
                        if (bar) bar->SetValue(0);
                        run->total -= needed;
                        run->level += 1;
                        PlayerDataManager::Instance()->SetCurUnlockLevel_Season(run->level);
                        ShowSeasonBar(run->total, SeasonNeed(run->level), run->level);
                        SeasonCanGet(true);
                    };
                    // The level goes up when the full bar arrives.
                    if (bar) levelUp = TweenBar(bar.get(), 1.f, p).SetOwner(this).OnComplete(up);
                    else up();
                } else {
                    // A stored total above the need moves on at once.
                    run->total -= needed;
                    run->level += 1;
                    pd->SetCurUnlockLevel_Season(run->level);
                    const int next = SeasonNeed(run->level);
                    if (bar)
                        TweenBar(bar.get(), next > 0 ? static_cast<float>(run->total) / next : 0.f, p)
                            .OnComplete([self = platform::Ref<SelectLevelPanel>(this)] {
                                if (self) self->SeasonCanGet(true);
                            });
                    ShowSeasonBar(run->total, next, run->level);
                }
            }
            // Each counted item is stored at once: a map left half-way keeps the rest for its next
            // visit, and none is counted twice.
            pd->SetSeasonCurLevelGetStarNums(run->total);
            pd->SetSeasonCollectNums(n - i - 1);
            // The last wait is 0.4 s longer, the flight time of a star, so the last one lands
            // before the closing step.
            co_await platform::WaitForSeconds(i + 1 < n ? p : p + 0.4f);
        }
        // The callback changes both level and total, so it has to run before they are stored
        // below.
        if (levelUp.IsActive()) levelUp.Complete();
        pd->SetCurUnlockLevel_Season(run->level);
        pd->SetSeasonCurLevelGetStarNums(std::min(run->total, SeasonNeed(last)));
        if (lastFull()) {
            if (bar) bar->SetValue(1);
            PanelNodes::SetText(block, "progress/Text", PreData::Instance()->GetText(20151));
        }
        co_await platform::WaitForSeconds(0.2f);
    }
    // Also reached when the collecting was skipped, for instance with the last level already full;
    // the waiting items are then dropped.
    pd->SetSeasonCollectNums(0);
    LevelAttempt::Current().LastLevelSeasonGain = 0;
    GiveInputBack();
    chainStep_ = false;
    if (completed || lastFull()) {
        const int target = pd->SeasonCollectTarget();
        const std::vector<std::string> counts = SplitText(pd->SeasonCountStrs(), ',');
        // The target doubles as the position in the list: "4,0,7" with target 2 gives 7, and a
        // target outside the list gives 0.
        const int plays = target >= 0 && target < static_cast<int>(counts.size())
                              ? platform::ParseIntOr(counts[static_cast<size_t>(target)], 0)
                              : 0;
        AnalyticsServerManager::Instance()->TrackSeasonShow(
            std::string(EnumName(static_cast<SeasonCollectTarget>(target))), plays);
        // The pass's close goes on with the chain.
        if (IsCanClickBtn())
            if (Transform* panel = OpenSeasonPanel()) {
                // The chain now waits for this panel, so PanelsShow is not called here. If the
                // panel did not open, control falls through to PanelsShow and the chain still
                // moves on.
                WatchChainPanel(panel);
                co_return;
            }
    }
    PanelsShow();
}

// Swaps the plain level badge for the claimable one and restarts the repeating pulse. The old
// timer is killed before the early return, so the pulse also ends once there is nothing left to
// claim.
void SelectLevelPanel::SeasonCanGet(bool glow) {
    Transform* block = PanelNodes::Child(ui1_.get(), "u1/season");
    const bool canGet = PlayerDataManager::Instance()->IsCanGet_season();
    PanelNodes::SetActive(PanelNodes::Child(block, "progress/level"), !canGet);
    PanelNodes::SetActive(PanelNodes::Child(block, "progress/level2"), canGet);
    KestUtils* timers = KestUtils::Instance();
    timers->KillDoBeforeTime(kSeasonTipTimer);
    if (!canGet) return;
    // Has to come before the pulse, which gives up on a light that is not active.
    PanelNodes::SetActive(PanelNodes::Child(block, "progress/level2/Pass_light"), true);
    if (glow) SeasonTipPulse();
    if (!timers->CheckDoBeforeTimeIsPlaying(kSeasonTipTimer))
        timers->DoBeforeTime(
            kSeasonTipTimer, 3.0f,
            [self = platform::Ref<SelectLevelPanel>(this)](int, int) {
                if (self) self->SeasonTipPulse();
            },
            -1);
}

void SelectLevelPanel::SeasonTipPulse() {
    Transform* light = PanelNodes::Child(ui1_.get(), "u1/season/progress/level2/Pass_light");
    // The timer keeps running while the block is hidden; such a tick is skipped and a later one
    // pulses again.
    if (!light || !light->gameObject()->activeInHierarchy()) return;
    for (auto* system : light->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true)) {
        system->Stop();
        system->Play();
    }
    // The glow swells once and settles.
    platform::Tweens::Kill(light);
    // A swell killed half-way leaves the light enlarged, and the yoyo would then settle at that
    // size. From 1 it goes to 1.3 and back in 0.6 s.
    light->SetLocalScale({1, 1, 1});
    platform::DOScale(light, 1.3f, 0.3f).SetEase(platform::Ease::OutQuad).SetLoops(2, platform::LoopType::Yoyo);
}

}  // namespace Pellora
