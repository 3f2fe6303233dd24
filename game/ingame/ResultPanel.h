#pragma once
// The result screen of a level. The back key opens no settings panel while it is open.
// Init shows the result and the stars won ("bg/stars/Star0..2" lit in order).
#include <string>

#include "game/framework/BaseUI.h"

namespace Pellora {

class ResultPanel : public BaseUI<ResultPanel> {
public:
    ResultPanel() = default;
    ResultPanel(const ResultPanel& o) : BaseUI<ResultPanel>(o) {}

    // "win" with the star count, or "lose" with 0.
    void Init(const std::string& result, int stars);

    const std::string& result() const { return result_; }
    int stars() const { return stars_; }

protected:
    void Awake() override;

private:
    std::string result_;
    int stars_ = 0;
};

}  // namespace Pellora
