#pragma once
// The feedback panel (panel id 47): stars, a comment and a submit button for the zone kind named
// by Common::VoteZone. Submitting marks that kind's answer, reports the feedback and pays the
// feedback reward through the reward panel.
#include <string>

#include "game/framework/BaseUI.h"

namespace Pellora {

class VotePanel : public BaseUI<VotePanel> {
public:
    VotePanel() = default;


    void SelectStars(int index);
    void UpdateCommentCounter(const std::string& text);
    void SubmitFeedback();
    void CloseFeedback();
    int StarCount() const { return starCount_; }

protected:
    void Awake() override;

private:
    platform::Transform* Bg();
    int starCount_ = 3;
};

}  // namespace Pellora
