/*
 * Shows the offer of one stage, counts it down and ends it by close, purchase or running out. The
 * stored offers are two ';' lists, stage ids and start times, matched by position; StartOf reads
 * them and RetireOffer removes from both. stageId picks the entry the countdown follows and names
 * the purchase source. A plain close leaves the stored offer in place, while expiry and a
 * confirmed purchase go through RetireOffer. done_ is set by whichever ending comes first and
 * stops the others.
 */
#include "game/shop/StageRewardPanel.h"

#include <algorithm>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/OfferPanel.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// Stage 50 gives "StageRewardPanel_50", so purchases of different stages can be told apart in the
// log and analytics.
std::string SourceOf(int stage) { return platform::Format("StageRewardPanel_{0}", stage); }

// The stored start of the offer of `stage`; "" when it is not stored.
std::string StartOf(int stage) {
    // With ids "50;100" and two times, stage 100 is found at k = 1 and gets the second time. A
    // times list shorter than the ids gives "" instead of reading past its end.
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::vector<std::string> ids = SplitText(data->StageReward(), ';');
    std::vector<std::string> times = SplitText(data->StageRewardTime(), ';');
    auto it = std::find(ids.begin(), ids.end(), std::to_string(stage));
    const size_t k = static_cast<size_t>(it - ids.begin());
    return it == ids.end() || k >= times.size() ? std::string() : times[k];
}

}  // namespace

void StageRewardPanel::Awake() {
    BaseUI<StageRewardPanel>::Awake();
    SetUp();
}

void StageRewardPanel::SetUp() {
    if (!nodes_.Find(transform(), "btn_buy")) {
        platform::Log::Warning("StageRewardPanel: the template has no bg");
        return;
    }
    if (platform::Transform* t = nodes_.bg->Find("Text")) countdownText = t->gameObject()->GetComponent<platform::Text>();
    // The sound and the effect belong to an opening over the result screen; opened from elsewhere,
    // the panel comes up without them.
    if (LevelScreenView().IsResultOpen()) {
        PanelWidgets::PlaySound("sound_StageReward");
        if (platform::Transform* vfx = transform()->Find("StageRewardVfx")) vfx->gameObject()->SetActive(true);
    }
    const CsvRow* row = OfferPanel::Row(false, rowIndex, "StageRewardPanel");
    if (row) {
        const std::vector<std::string> goods = OfferPanel::Goods(*row, false);
        rewardLists.assign(PreData::Instance()->Activity()->size(), goods);
        OfferPanel::Write(nodes_.bg.get(), *row, {0, "", 0, "  {0}"});
    }
    platform::Ref<StageRewardPanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnBuy(); });
}

void StageRewardPanel::TakeArguments(const std::vector<std::string>& args) {
    int stage = 0;
    if (args.empty() || !platform::TryParseInt(args[0], stage)) {
        platform::Log::Warning("StageRewardPanel: opened without a stage; it shows no offer");
        return;
    }
    UpdateShow(stage);
}

// Sets the stage even when the title node is missing, because the countdown, the purchase source
// and RetireOffer all depend on stageId.
void StageRewardPanel::UpdateShow(int stage) {
    stageId = stage;
    if (platform::Transform* t = nodes_.title ? nodes_.title->Find("Text") : nullptr)
        if (auto* text = t->gameObject()->GetComponent<platform::Text>())
            text->SetText(platform::Format(PreData::Instance()->GetText(20213), stage));
}

// Looks the start time up afresh on each call, so a change of stageId or of the stored lists takes
// effect at the next frame. A true result from CheckCountdown is taken as time run out.
void StageRewardPanel::Update() {
    if (done_ || !countdownText) return;
    if (Common::CheckCountdown(OfferSeconds, StartOf(stageId), countdownText.get(), 0)) Expire();
}

void StageRewardPanel::Expire() {
    // Set first so that Update, OnClose and BtnBuy do nothing more while the panel closes. The
    // base OnClose below then closes it without counting a close click.
    done_ = true;
    countdownText->SetText("00:00:00");
    countdownText.Reset();
    RetireOffer(stageId);
    BaseUIBase::OnClose();
}

void StageRewardPanel::OnClose() {
    // While the store is asked the offer stays: its answer may still bring the goods.
    if (done_ || StorePurchase::IsPending()) return;
    done_ = true;
    PanelWidgets::PlaySound("sound_click");
    BaseUIBase::OnClose();
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetStageCloseCount(data->StageCloseCount() + 1);
    AnalyticsServerManager::Instance()->TrackStageClickClose(data->StageCloseCount(), platform::Format("lv{0}", stageId));
}

void StageRewardPanel::BtnBuy() {
    if (done_ || StorePurchase::IsPending()) return;
    const CsvRow* row = OfferPanel::Row(false, rowIndex, "StageRewardPanel");
    if (!row) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetStageBuyCount(data->StageBuyCount() + 1);
    AnalyticsServerManager::Instance()->TrackStageClickPurchase(data->StageBuyCount(), platform::Format("lv{0}", stageId));
    // A copy for the grant, which must retire the stage that was bought without reading the panel,
    // as that may be gone by then.
    const int stage = stageId;
    const std::vector<std::string> goods = OfferPanel::Goods(*row, false);
    // Runs inside StorePurchase's batch, so the goods and the removal of the offer are stored
    // together. If the offer ran out while the store was asked, the goods are still given and
    // RetireOffer just returns false.
    auto grant = [stage, goods] {
        OfferPanel::ShowGoods(SourceOf(stage), "noBox", goods);
        RetireOffer(stage);
    };
    // When the countdown has already closed the panel, done_ is set and there is nothing left to
    // close.
    auto done = platform::Owned(this, [this](bool bought) {
        if (!bought || done_) return;
        done_ = true;
        BaseUIBase::OnClose();
    });
    StorePurchase::Buy({Cell(*row, ActivityColumn::ShopName)}, SourceOf(stage), ShopGoods::Price(*row), std::move(grant), std::move(done));
}

// Works on stored data alone, so it can run without an open panel. Retiring 100 from ids
// "50;100;150" gives k = 1, and the second entry leaves both lists, which keeps 150 paired with
// its own time.
bool StageRewardPanel::RetireOffer(int stage) {
    const std::string id = std::to_string(stage);
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::vector<std::string> ids = SplitText(data->StageReward(), ';');
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
    // The map drops its button and stores its lists; the stored lists are then made sure of,
    // since the map may hold an older copy.
    LevelMapView().RefreshStageRewardBought(id);
    // Read again because the map call may have rewritten both lists; writing back the copy taken
    // above could undo that.
    ids = SplitText(data->StageReward(), ';');
    std::vector<std::string> times = SplitText(data->StageRewardTime(), ';');
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return true;
    // The position is taken before erase, which invalidates the iterator, and is needed afterwards
    // for the times list.
    const auto k = it - ids.begin();
    ids.erase(it);
    if (k < static_cast<std::ptrdiff_t>(times.size())) times.erase(times.begin() + k);
    data->SetStageReward(JoinText(ids, ';'));
    data->SetStageRewardTime(JoinText(times, ';'));
    return true;
}

}  // namespace Pellora
