// Every JSON document the game reads goes through one depth-bounded parse: a document 64 levels
// deep is read, a deeper one (a damaged value, a hostile reply) is refused with a diagnostic and
// the reader's default, and nothing walks the tree far enough to run out of stack.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/board/LevelDataLoader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PlayerSaveData.h"
#include "platform/core/Log.h"
#include "platform/resources/Template.h"
#include "platform/store/Json.h"

namespace Pellora {
namespace {

std::string Nest(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct Entry {
    const char* name;
    // A document of the given depth for this reader.
    std::function<std::string(int)> document;
    // Whether the reader took the document (false: it fell back to its default).
    std::function<bool(const std::string&)> read;
};

TEST(JsonDepth, EveryReaderTakes64LevelsAndRefusesDeeper) {
    const Entry entries[] = {
        {"stored reward list",
         [](int d) { return "[{\"SourceType\":1,\"IntParam\":2,\"StrParam\":" + Nest(d - 2) + "}]"; },
         [](const std::string& t) { return PlayerSaveData::RewardChecksFromJson(t).size() == 1; }},
        {"cloud record",
         [](int d) { return "{\"CurVersion\":3,\"CurGold\":50,\"GuideStrs\":" + Nest(d - 1) + "}"; },
         [](const std::string& t) {
             auto record = PlayerDataManager::DeserializeSaveData(t);
             return record && record->CurGold == 50;
         }},
        {"cloud record reward list",
         [](int d) { return "{\"RewardCheckDatas\":[{\"StrParam\":" + Nest(d - 3) + "}]}"; },
         [](const std::string& t) {
             auto record = PlayerDataManager::DeserializeSaveData(t);
             return record && record->RewardCheckDatas.size() == 1;
         }},
        {"level file",
         [](int d) { return "{\"Rows\":2,\"Columns\":3,\"ForceBanColors\":" + Nest(d - 1) + "}"; },
         [](const std::string& t) {
             int problems = 0;
             auto level = LevelDataLoader::ParseLevelData(t, "Levels/deep", &problems);
             return level && level->Rows == 2;
         }},
        {"template",
         [](int d) { return "{\"name\":\"deep\",\"props\":" + Nest(d - 1) + "}"; },
         [](const std::string& t) { return platform::Template::Parse(t, "Prefabs/deep") != nullptr; }},
    };
    for (const Entry& e : entries) {
        for (int depth : {64, 65, 1'000'000}) {
            SCOPED_TRACE(std::string(e.name) + " at depth " + std::to_string(depth));
            std::string text = e.document(depth);
            ASSERT_EQ(platform::JsonTextDepth(text, depth), depth);
            platform::LogCapture log;
            EXPECT_EQ(e.read(text), depth <= platform::kJsonMaxDepth);
            if (depth > platform::kJsonMaxDepth) {
                EXPECT_GE(log.Count(platform::LogLevel::Warning), 1);
            }
        }
    }
}

}  // namespace
}  // namespace Pellora
