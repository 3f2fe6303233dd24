#pragma once
// A level board with the aim set up over it as a level screen sets it up: a camera framing the
// opening board, the ceiling wall above row 0, the four screen bounds and the Shooter on the
// launcher near the bottom of the screen.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "game/board/BoardScene.h"
#include "game/engine/EngineComponents.h"
#include "game/engine/Shooter.h"
#include "platform/app/TestApp.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

namespace Pellora::Testing {

// The aim with no turn engine under it: the scene answers what it reads of the level; an unset
// answer is the aim's own default.
class TestShooter : public Shooter {
public:
    struct Links {
        std::function<const BubbleGrid*()> Level;
        std::function<bool()> IsInputLocked;
        std::function<void(int row, int column)> ChangeTargetPos;
        std::function<float()> TileRadius;
    };
    Links links;

protected:
    const BubbleGrid* Grid() const override { return links.Level ? links.Level() : Shooter::Grid(); }
    bool InputLocked() const override { return links.IsInputLocked ? links.IsInputLocked() : Shooter::InputLocked(); }
    void ChangeTargetPos(int row, int column) override {
        if (links.ChangeTargetPos)
            links.ChangeTargetPos(row, column);
        else
            Shooter::ChangeTargetPos(row, column);
    }
    float TileRadius() const override { return links.TileRadius ? links.TileRadius() : Shooter::TileRadius(); }
};

// Exact on the axes (cos 90 deg is 0, not float noise), so symmetric aims stay symmetric.
inline platform::Vector2 Dir(float degrees) {
    double r = degrees * 3.14159265358979323846 / 180.0;
    auto clean = [](double v) { return static_cast<float>(std::fabs(v) < 1e-9 ? 0.0 : v); };
    return {clean(std::cos(r)), clean(std::sin(r))};
}

class AimScene {
public:
    static constexpr int Width = 540, Height = 960;

    AimScene() : app(Settings()) { RegisterEngineComponents(); }

    static platform::TestApp::Settings Settings() {
        platform::TestApp::Settings s;
        s.width = Width;
        s.height = Height;
        return s;
    }

    void Build(std::shared_ptr<const LevelData> level, bool withBounds = true) {
        board.Build(level, 4242);
        camera = board.FrameOpeningBoard(Width, Height);
        // The ceiling: a wall whose lower face lies half a cell above the centres of row 0.
        auto* wall = platform::GameObject::Create("ceiling");
        wall->layer = platform::Layers::NameToLayer("Wall");
        wall->transform()->SetPosition({0, 0.5f + 0.5f, 0});
        wall->AddComponent<platform::BoxCollider2D>()->size = {40, 1};

        auto* go = platform::GameObject::Create("Shooter");
        platform::Vector3 at = camera->ViewportToWorldPoint({0.5f, 0.12f, 0});
        go->transform()->SetPosition({0, at.y, 0});
        shooter = go->AddComponent<TestShooter>();
        shooter->links.Level = [this] { return board.grid.get(); };
        shooter->links.TileRadius = [this] { return board.tileWidth * 0.5f; };
        shooter->links.ChangeTargetPos = [this](int r, int c) { target = {r, c}; };
        app.Step(1.0 / 60);  // the Shooter starts: dots, markers, ring
        if (withBounds) shooter->CreateBound();
        shooter->SetInputEnabled(true);
    }
    void Build(const std::string& levelName, bool withBounds = true) {
        Build(LevelDataLoader::LoadLevelData(levelName), withBounds);
    }

    platform::Vector2 Launcher() const { return shooter->transform()->position(); }

    // A held touch aiming along `degrees`: enough steps for the hold count, every one aiming.
    void Aim(float degrees, int steps = 8) {
        shooter->HandleTouchDown();
        for (int i = 0; i < steps; ++i)
            shooter->HandleTouchMove(Launcher() + Dir(degrees) * 5.0f, true);
    }

    // The empty cell (a destroyable air cell counts as empty) whose centre is nearest to p.
    CellIndex NearestEmptyCell(platform::Vector2 p) const {
        CellIndex best{-1, -1};
        float bestDistance = 1e9f;
        const BubbleGrid& g = *board.grid;
        for (int r = 0; r <= g.RowCount; ++r)
            for (int c = 0; c < g.RowWidth(r); ++c) {
                if (r < g.RowCount && g.GetBubble(r, c, true)) continue;
                float d = platform::Vector2::Distance(LevelUtils::CalculatePosition(r, c), p);
                if (d < bestDistance) bestDistance = d, best = {r, c};
            }
        return best;
    }

    platform::TestApp app;
    BoardScene board;
    platform::Camera* camera = nullptr;
    TestShooter* shooter = nullptr;
    CellIndex target{-1, -1};
};

// A hand-made field on a layout of round numbers (tiles 1 wide, rows 0.875 apart, 11.5 wide),
// so that equal distances are exactly equal: bubbles are plain objects with their collider, the
// side bounds stand exactly at the field's edges, the launcher wherever a test puts it.
class HandScene {
public:
    static constexpr float HalfWidth = 5.75f;

    explicit HandScene(int rows) : app(AimScene::Settings()), grid(std::make_unique<BubbleGrid>(rows, 11)) {
        RegisterEngineComponents();
        LevelUtils::setLayoutInfo({1, 0.875f, 11.5f, 0.875f * rows});
        auto* go = platform::GameObject::Create("Shooter");
        shooter = go->AddComponent<TestShooter>();
        shooter->links.Level = [this] { return grid.get(); };
        shooter->links.TileRadius = [] { return 0.5f; };
        app.Step(1.0 / 60);
        shooter->SetInputEnabled(true);
    }

    // A bubble in a cell, on the "Bubble" layer, or on "Air" for an air cell.
    Bubble* Put(int row, int column, bool air = false, bool destroyable = true) {
        auto* go = platform::GameObject::Create("cell");
        go->layer = platform::Layers::NameToLayer(air ? "Air" : "Bubble");
        platform::Vector2 p = LevelUtils::CalculatePosition(row, column);
        go->transform()->SetPosition({p.x, p.y, 0});
        go->AddComponent<platform::CircleCollider2D>()->radius = 0.5f;
        Bubble* b = air ? go->AddComponent<Bubble>() : go->AddComponent<ColorBubble>();
        b->IsAir = air;
        b->canBeDestroyed = destroyable;
        b->SetRow(row);
        b->SetColumn(column);
        grid->SetBubble(row, column, b);
        return b;
    }
    // Every cell of the rows given, except those listed as (row, column) gaps.
    void Fill(int rows, std::initializer_list<CellIndex> gaps = {}) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < grid->RowWidth(r); ++c) {
                bool gap = false;
                for (CellIndex g : gaps) gap = gap || (g.x == r && g.y == c);
                if (!gap) Put(r, c);
            }
    }

    platform::GameObject* Box(const char* name, const char* layer, platform::Vector2 at, platform::Vector2 size) {
        auto* go = platform::GameObject::Create(name);
        go->layer = platform::Layers::NameToLayer(layer);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<platform::BoxCollider2D>()->size = size;
        return go;
    }
    // Side bounds with their inner faces at the field's edges, and the ceiling over row 0.
    void Walls(bool ceiling = true, bool bottom = true) {
        Box("leftBound", "Bound", {-HalfWidth - 0.5f, -10}, {1, 60});
        Box("rightBound", "Bound", {HalfWidth + 0.5f, -10}, {1, 60});
        if (ceiling) Box("ceiling", "Wall", {0, 1}, {40, 1});
        if (bottom) Box("bottomBound", "Bound", {0, -40.5f}, {40, 1});
    }

    void PlaceLauncher(platform::Vector2 at) { shooter->transform()->SetPosition({at.x, at.y, 0}); }
    void Aim(float degrees, int steps = 8) {
        shooter->HandleTouchDown();
        platform::Vector2 l = shooter->transform()->position();
        for (int i = 0; i < steps; ++i)
            shooter->HandleTouchMove(l + Dir(degrees) * 5.0f, true);
    }

    platform::TestApp app;
    std::unique_ptr<BubbleGrid> grid;
    TestShooter* shooter = nullptr;
};

}  // namespace Pellora::Testing
