/*
 * Forwards text lookups to PreData, keeping that include out of the header.
 */
#include "game/framework/PanelNodes.h"

#include "game/data/PreData.h"

namespace Pellora::PanelNodes {

std::string TextById(int id) { return PreData::Instance()->GetText(id); }

}  // namespace Pellora::PanelNodes
