/*
 * Takes a star rating and a comment for one zone and pays a reward for them. Awake fills the texts
 * and wires the taps, and SelectStars and UpdateCommentCounter keep the display in step with the
 * input. The panel ends through SubmitFeedback or CloseFeedback. Both read or reset
 * Common::VoteZone and Common::VoteSource, the shared state that says which zone is being asked
 * about, so it has to be set before the player submits.
 */
#include "game/settings/VotePanel.h"

#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/settings/InputFieldUtilitie.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::Child;

namespace {
// Text ids for one, two and three stars, indexed by the tapped star counted from 0.
constexpr int kStarTexts[] = {20193, 20194, 20195};
}

platform::Transform* VotePanel::Bg() { return Child(transform(), "bg"); }

void VotePanel::Awake() {
    BaseUI<VotePanel>::Awake();
    platform::Transform* b = Bg();
    PanelWidgets::SetTextId(Child(b, "title"), 20191);
    // The panel opens with the three-star line, the same id SelectStars shows for index 2.
    PanelNodes::SetText(b, "Text", PreData::Instance()->GetText(20195));
    PanelWidgets::SetTextId(Child(b, "btn_sumbit"), 20200);
    if (auto* field = PanelNodes::ComponentAt<platform::InputField>(b, "InputField")) {
        InputFieldUtilitie::Install(field);
        if (auto* placeholder = dynamic_cast<platform::Text*>(field->placeholder()))
            placeholder->SetText(PreData::Instance()->GetText(20192));
        field->onValueChanged.Listen(this, [this](const std::string& text) { UpdateCommentCounter(text); });
    }
    // The listener runs only when the text changes, so the counter gets its first "0/100" here.
    UpdateCommentCounter("");
    if (platform::Transform* stars = Child(b, "stars")) {
        // Until a star is tapped the rating is the full row: with three star children an untouched
        // panel submits 3.
        starCount_ = stars->childCount();
        for (int i = 0; i < stars->childCount(); ++i)
            PanelWidgets::OnTap(stars->GetChild(i), this, [this, i] {
                SelectStars(i);
            });
    }
    PanelWidgets::OnTap(Child(b, "btn_close"), this, [this] {
        if (!IsLeaving()) CloseFeedback();
    });
    // Taps during the closing are dropped, so a quick second tap cannot submit and roll a reward
    // again.
    PanelWidgets::OnTap(Child(b, "btn_sumbit"), this, [this] {
        if (!IsLeaving()) SubmitFeedback();
    });
}

// Lights the stars up to the tapped one. Index 1 shows text 20194, sets the rating to 2 and
// switches on the first child of stars 0 and 1. An index outside 0..2 shows an empty line, though
// the rating still becomes index + 1.
void VotePanel::SelectStars(int index) {
    platform::Transform* b = Bg();
    std::string line = index >= 0 && index < 3 ? PreData::Instance()->GetText(kStarTexts[index]) : "";
    PanelNodes::SetText(b, "Text", line);
    starCount_ = index + 1;
    if (platform::Transform* stars = Child(b, "stars"))
        for (int j = 0; j < stars->childCount(); ++j)
            if (platform::Transform* star = stars->GetChild(j); star && star->childCount() > 0)
                star->GetChild(0)->gameObject()->SetActive(j <= index);
}

void VotePanel::UpdateCommentCounter(const std::string& text) {
    // Counted in UTF-16 units, not in the bytes of the string: an "é" is two bytes in UTF-8 but
    // one unit here.
    PanelNodes::SetText(Bg(), "Text_limit", platform::Format("{0}/100", InputFieldUtilitie::Utf16Length(text)));
}

void VotePanel::SubmitFeedback() {
    PanelWidgets::PlaySound("sound_levelclick");
    const InstanceZoneKey key = Common::VoteZone;
    // The typed comment is the player's own free text (a name, an address, anything): analytics,
    // an outside service, gets the rating alone and an empty comment.
    AnalyticsServerManager::Instance()->TrackFeedbackSubmit(std::string(EnumName(key)), "", starCount_);

    // The answer mark and the reward are stored together, before the reward panel shows them.
    platform::Prefs::Batch batch;
    if (key != InstanceZoneKey::Null) {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        std::string answers = pd->FeedBackType();
        // The answers string holds one character per zone, placed by the enum's value: a zone of
        // value 2 turns "0000" into "0010". A mark other than '0' is left as it is.
        const int at = static_cast<int>(key);
        if (at >= 0 && at < static_cast<int>(answers.size())) {
            if (answers[static_cast<size_t>(at)] == '0') {
                answers[static_cast<size_t>(at)] = '1';
                pd->SetFeedBackType(answers);
            }
        } else {
            platform::Log::Warning(platform::Format("VotePanel: zone {0} outside the answers", at));
        }
        Common::VoteSource.clear();
        Common::VoteZone = InstanceZoneKey::Null;
    }
    // The panel closes before the reward opens, and nothing below uses its members any more.
    OnClose();
    std::vector<std::string> rewards = Common::RollRewards(RewardRollKind::Vote, -1);
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
        platform::Transform* root = panels->LoadPref(PanelId::RewardPanel, false, false, 0);
        if (auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
            reward->Actions(RewardBoxType::freeGoldBox, "vote", std::nullopt, "", rewards, true, "Free",
                            platform::Vector3::zero());
        if (platform::Transform* guide = panels->LoadPref(PanelId::GuidePanel, false, true, 0))
            GuideOverlay().ShowOn(guide, {.layout = GuideTipLayout::t6, .text = PreData::Instance()->GetText(20199)});
    }
}

void VotePanel::CloseFeedback() {
    PanelWidgets::PlaySound("sound_click");
    OnClose();
    // Away from the home view the zone stays set; on it, the question is over and both values are
    // reset.
    if (!LevelMapView().IsHomeOpen()) return;  // the zone map keeps its feedback button
    Common::VoteSource.clear();
    Common::VoteZone = InstanceZoneKey::Null;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    if (pd->IsNew_GetHead() && pd->GuideOnceStrs_finish().find("Head_First") == std::string::npos &&
        Common::CountOwnedHeads() >= 3) {
        // Marked finished before the guide is shown, since the test above goes by the finished
        // list.
        Common::FinishOnceGuide(OnceGuideType::Head_First);
        LevelMapView().AvatarGuide();
        LevelMapView().DropPopups();
    }
}

}  // namespace Pellora
