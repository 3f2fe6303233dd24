// Level files: the JSON level document and every cell token in it.
#include "FuzzSupport.h"
#include "game/board/LevelDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    fuzz::App();
    std::string_view text = fuzz::Text(data, size);
    int problems = 0;
    LevelDataLoader::ParseLevelData(text, "fuzz", &problems);
    std::string error;
    LevelDataLoader::ParseTileToken(text.substr(0, 64), &error);
    fuzz::Forget();
    return 0;
}
