#pragma once
// A panel that a lower folder opens by id with arguments (BaseUIPanel::OpenPanel: the quit
// question's mode, the goods of a product): the panel's own component takes them, so the folder
// that owns the panel needs no start-up registration for it.
#include <string>
#include <vector>

namespace Pellora {

class ArgumentPanel {
public:
    virtual void TakeArguments(const std::vector<std::string>& args) = 0;

protected:
    ~ArgumentPanel() = default;
};

}  // namespace Pellora
