#pragma once
// A level built into a live scene the way the level screen builds it: the board template
// (factory, bubble and effect pools), the hex cell positions, every cell through the factory,
// then the carried-in items. Also a camera framing the opening board, for screenshots.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BlockerBubble.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardLogic.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "game/board/LevelDataLoader.h"
#include "game/board/LevelUtils.h"
#include "game/board/TileInfo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace Pellora::Testing {

// Where board pictures go to be looked at: $PELLORA_BOARD_SHOT_DIR, else "board-shots"; made when
// missing.
inline std::filesystem::path BoardShotDir() {
    const char* dirEnv = std::getenv("PELLORA_BOARD_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "board-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

// Records what board building asks of the turn engine.
class RecordingLogic : public BoardLogic {
public:
    std::vector<platform::Vector3> lights;
    int shotsLeft = 0;
    void AddLight(platform::Vector3 position, bool, bool, bool) override { lights.push_back(position); }
    int NumBubblesLeft() const override { return shotsLeft; }
};

class BoardScene {
public:
    static constexpr float TileFactorX = 1.024f;
    static constexpr float TileFactorY = 0.89f;

    BoardScene() {
        RegisterBoardComponents();
        auto tpl = platform::Resources::LoadTemplate("Prefabs/Board/Board");
        board = tpl ? tpl->Instantiate(nullptr) : nullptr;
        factory = board ? board->GetComponent<BubbleFactory>() : nullptr;
        logic = platform::GameObject::Create("GameLogic")->AddComponent<RecordingLogic>();
        if (factory) {
            factory->GameLogic = platform::Ref<BoardLogic>(logic);
            logic->fxPool = factory->FxPool;
        }
    }

    // d: the width of the red bubble's body, as the level screen measures it.
    float BubbleWidth() const {
        if (!factory || !factory->BubblePool) return 1;
        Bubble* probe = factory->CreateColorBubble(ColorType::Red);
        if (!probe || !probe->mainRenderer) return 1;
        float d = probe->mainRenderer->bounds().width;
        probe->Pool()->ReturnObject(probe->gameObject());
        return d;
    }

    void Build(std::shared_ptr<const LevelData> level, int seed) {
        this->level = level;
        float d = BubbleWidth();
        tileWidth = d * TileFactorX;
        tileHeight = d * TileFactorY;
        totalWidth = tileWidth * 11.5f;
        LevelUtils::setLayoutInfo({tileWidth, tileHeight, totalWidth, tileHeight * level->Rows});
        grid = std::make_unique<BubbleGrid>(level->Rows, level->Columns);
        factory->PreLevelInitialize(level, seed);
        positions.assign(level->Rows, {});
        for (int r = 0; r < level->Rows; ++r)
            for (int c = 0; c < level->Columns; ++c)
                positions[r].push_back(
                    {tileWidth * c + ((r & 1) ? tileWidth * 0.5f : 0.0f) - totalWidth * 0.5f + tileWidth * 0.5f,
                     -tileHeight * r});
        int visible = 0;
        for (int r = 0; r < level->Rows; ++r)
            for (int c = 0; c < level->Columns; ++c) {
                Bubble* b = factory->CreateLevelBubble(level->GetTile(r, c), positions[r][c]);
                if (!b) continue;
                b->transform()->SetPosition({positions[r][c].x, positions[r][c].y, 0});
                grid->SetBubble(r, c, b);
                b->SetRow(r);
                b->SetColumn(c);
                if (b->bubbleType == BubbleType::ColorBubble && b->CoverTypes.empty() &&
                    b->Row() > level->Rows - maxVisibleRows)
                    ++visible;
            }
        factory->CreateLevelItems(*grid, visible, positions);
    }

    void Build(const std::string& levelName, int seed) { Build(LevelDataLoader::LoadLevelData(levelName), seed); }

    // One token per cell, row by row ("r", "r+b", "Blocker_Coin", "." ...): what the board shows.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int r = 0; r < grid->RowCount; ++r) {
            std::string line;
            for (int c = 0; c < grid->RowWidth(r); ++c) {
                if (c) line += ' ';
                line += Token(grid->GetBubble(r, c, false));
            }
            rows.push_back(line);
        }
        return rows;
    }

    static std::string Token(const Bubble* b) {
        if (!b) return ".";
        std::string t;
        if (b->colorBubble) {
            for (ColorType c : b->colorBubble->ColorTypes)
                t += (t.empty() ? "" : "+") + std::string(EnumName(c));
        } else if (b->blockerBubble) {
            t = std::string(EnumName(b->blockerBubble->Type));
        } else {
            t = b->gameObject()->name;
        }
        for (CoverType c : b->CoverTypes)
            t += "@" + std::string(EnumName(c));
        return t;
    }

    // A camera over the opening board: sized as the level screen sizes it, the top row a little
    // below the top edge.
    platform::Camera* FrameOpeningBoard(int pixelWidth, int pixelHeight) {
        auto* go = platform::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        auto* cam = go->AddComponent<platform::Camera>();
        float aspect = static_cast<float>(pixelHeight) / static_cast<float>(pixelWidth);
        float size = (tileWidth / TileFactorX) * TileFactorX * 11.5f * std::max(1.7774886f, aspect) * 0.5f;
        cam->SetOrthographicSize(size);
        cam->SetBackgroundColor(platform::Color(0.10f, 0.14f, 0.27f, 1));
        // Top row at 85% of the height, as the level screen places it before its opening scroll.
        go->transform()->SetPosition({0, -(0.85f * 2 * size - size), -10});
        return cam;
    }

    platform::GameObject* board = nullptr;
    BubbleFactory* factory = nullptr;
    RecordingLogic* logic = nullptr;
    std::shared_ptr<const LevelData> level;
    std::unique_ptr<BubbleGrid> grid;
    BubbleFactory::TilePositions positions;
    float tileWidth = 1, tileHeight = 1, totalWidth = 11.5f;
    int maxVisibleRows = 12;
};

// A level from rows of cell tokens.
inline std::shared_ptr<LevelData> MakeLevel(const std::vector<std::string>& rows, std::vector<ColorType> colours,
                                            int numBubbles = 10) {
    auto level = std::make_shared<LevelData>();
    level->Rows = static_cast<int>(rows.size());
    level->Columns = 11;
    level->NumBubbles = numBubbles;
    level->AvailableColors = std::move(colours);
    if (!level->AvailableColors.empty()) level->BanColor = level->AvailableColors.back();
    for (const std::string& row : rows) {
        LevelRow lr;
        size_t i = 0;
        while (i < row.size()) {
            while (i < row.size() && row[i] == ' ')
                ++i;
            if (i >= row.size()) break;
            size_t j = row.find(' ', i);
            if (j == std::string::npos) j = row.size();
            std::string error;
            lr.Tiles.push_back(LevelDataLoader::ParseTileToken(row.substr(i, j - i), &error));
            i = j;
        }
        level->Tiles.push_back(std::move(lr));
    }
    return level;
}

}  // namespace Pellora::Testing
