#pragma once
// The confirm dialog (panel id 6). This stand-in knows the mode the back key opens it in:
// "quit game" asks whether to quit and quits on "btn_yes". The settings build adds the others.
#include <string>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"

namespace Pellora {

class SurePanel : public BaseUI<SurePanel>, public ArgumentPanel {
public:
    SurePanel() = default;

    virtual void Init(const std::string& mode);
    // Opened by id: the first argument names the question ("quit game").
    void TakeArguments(const std::vector<std::string>& args) override { Init(args.empty() ? std::string() : args[0]); }
    const std::string& Mode() const { return mode_; }

protected:
    void Awake() override;

private:
    void OnYes();
    std::string mode_;
};

}  // namespace Pellora
