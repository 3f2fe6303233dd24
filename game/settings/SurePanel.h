#pragma once
// The confirm dialog (panel id 6). This stand-in knows the mode the back key opens it in:
// "quit game" asks whether to quit and quits on "btn_yes". The settings build adds the others.
#include <string>

#include "game/framework/BaseUI.h"

namespace Pellora {

class SurePanel : public BaseUI<SurePanel> {
public:
    SurePanel() = default;

    virtual void Init(const std::string& mode);
    const std::string& Mode() const { return mode_; }

protected:
    void Awake() override;

private:
    void OnYes();
    std::string mode_;
};

}  // namespace Pellora
