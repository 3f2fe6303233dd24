/*
 * Forwards each question of the shared rules to a std::function slot in one table that lives as
 * long as the process. Owners fill the slots through the reference from Get and the static calls
 * read that same table, so an installed or replaced function answers from the next call on.
 */
#include "game/data/CommonScreenLinks.h"

namespace Pellora {
namespace {
// Passes the installed function's pointer on as it is, so its null and an empty slot look the same
// to the caller.
const std::vector<platform::Sprite*>* Lookup(const CommonScreenLinks::SpriteLists& fn, std::string_view list) {
    return fn ? fn(list) : nullptr;
}
}  // namespace

CommonScreenLinks::Functions& CommonScreenLinks::Get() {
    static Functions functions;
    return functions;
}

void CommonScreenLinks::ShowAdNotLoaded() {
    if (Get().ShowAdNotLoaded) Get().ShowAdNotLoaded();
}
// The slot is tested first because calling an empty std::function throws.
bool CommonScreenLinks::IsCrystalLevel(int asset) { return Get().IsCrystalLevel && Get().IsCrystalLevel(asset); }
bool CommonScreenLinks::IsGameScreenOpen() { return Get().IsGameScreenOpen && Get().IsGameScreenOpen(); }
bool CommonScreenLinks::IsSelectLevelPanelOpen() {
    return Get().IsSelectLevelPanelOpen && Get().IsSelectLevelPanelOpen();
}
void CommonScreenLinks::RefreshHomeShow() {
    if (Get().RefreshHomeShow) Get().RefreshHomeShow();
}
const std::vector<platform::Sprite*>* CommonScreenLinks::GameUISprites(std::string_view list) {
    return Lookup(Get().GameUISprites, list);
}
const std::vector<platform::Sprite*>* CommonScreenLinks::SignSprites(std::string_view list) {
    return Lookup(Get().SignSprites, list);
}
const std::vector<platform::Sprite*>* CommonScreenLinks::LevelMapSprites(std::string_view list) {
    return Lookup(Get().LevelMapSprites, list);
}
const std::vector<platform::Sprite*>* CommonScreenLinks::HomeSprites(std::string_view list) {
    return Lookup(Get().HomeSprites, list);
}

}  // namespace Pellora
