// The save record from the cloud: its bytes, the pending reward list inside it, and the merge into
// the local state (the store the merge writes is a temporary one).
#include "FuzzSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PlayerSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    fuzz::App();
    std::string_view text = fuzz::Text(data, size);
    PlayerSaveData::RewardChecksFromJson(text);
    if (auto record = PlayerDataManager::DeserializeSaveData(text))
        PlayerDataManager::Instance()->MergeCloudSave(*record, nullptr);
    fuzz::Forget();
    return 0;
}
