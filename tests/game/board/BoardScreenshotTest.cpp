// The opening board of authored levels drawn headless: every plain bubble is drawn in its colour
// at its cell centre (odd rows half a cell to the right), and a PNG is kept for looking at.
//
// The PNGs go to $PELLORA_BOARD_SHOT_DIR, else to "board-shots" in the working directory (the
// test's build folder under ctest). $PELLORA_BOARD_SHOTS picks other levels: a comma-separated
// list of level resource names ("12", "b3", "SignChallenge/4").
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "BoardScene.h"
#include "game/board/BubbleSettingColor.h"
#include "platform/app/TestApp.h"
#include "platform/render/RenderSystem.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {
// Hue in degrees from 0 up to 360, or -1 for a grey, whose channels differ by less than 1e-4 and
// so have no hue.
float Hue(float r, float g, float b) {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    if (mx - mn < 1e-4f) return -1;
    float h;
    if (mx == r)
        h = std::fmod((g - b) / (mx - mn), 6.0f);
    else if (mx == g)
        h = (b - r) / (mx - mn) + 2;
    else
        h = (r - g) / (mx - mn) + 4;
    h *= 60;
    // fmod keeps the sign of its first argument, so reds that lean to blue come out negative: (1,
    // 0, 0.5) gives -0.5, then -30, and is wrapped to 330.
    return h < 0 ? h + 360 : h;
}

// Hue runs in a circle, so the shorter way round counts: 350 and 10 differ by 340 directly but by
// 20 across zero.
float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// The palette colour whose hue is nearest to the pixel's.
ColorType NearestColour(platform::Color32 px) {
    float h = Hue(px.r / 255.0f, px.g / 255.0f, px.b / 255.0f);
    ColorType best = ColorType::Null;
    float bestDistance = 1e9f;
    for (int i = 0; i < 8; ++i) {
        auto c = static_cast<ColorType>(i);
        platform::Color p = BubbleSettingColor::GetColor(c);
        // Palette channels may exceed 1, while a pixel's stop at 1, and cutting them off shifts
        // the hue. For example (1.5, 0.75, 0) has hue 30 but is drawn as (1, 0.75, 0) with hue 45,
        // so the palette colour is cut the same way before comparing.
        float d = HueDistance(h, Hue(std::min(p.r, 1.0f), std::min(p.g, 1.0f), std::min(p.b, 1.0f)));
        // The strict comparison keeps the lower enum value when two colours are equally near.
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

// A set PELLORA_BOARD_SHOTS replaces the built-in list instead of adding to it. Empty entries are
// skipped, so "12,,b3" gives two levels.
std::vector<std::string> LevelsToShoot() {
    std::vector<std::string> names{"1", "12", "15", "21", "30", "45", "66", "SignChallenge/8"};
    if (const char* extra = std::getenv("PELLORA_BOARD_SHOTS")) {
        names.clear();
        std::stringstream in(extra);
        for (std::string name; std::getline(in, name, ',');)
            if (!name.empty()) names.push_back(name);
    }
    return names;
}
}  // namespace

TEST(BoardScreenshot, OpeningBoardsDrawOnTheHexGrid) {
    const std::filesystem::path dir = BoardShotDir();
    for (const std::string& name : LevelsToShoot()) {
        SCOPED_TRACE(name);
        platform::TestApp::Settings settings;
        settings.width = 540;
        settings.height = 960;
        // Each level gets its own app and scene. The scene is declared after the app, so it is
        // destroyed first, while the app its objects live in still exists.
        platform::TestApp app(settings);
        BoardScene scene;
        auto level = LevelDataLoader::LoadLevelDataAt(std::string(LevelDataLoader::LevelFolder) + name);
        // ASSERT leaves the whole test function, so a level that cannot be loaded also ends the
        // run for the levels after it.
        ASSERT_NE(level, nullptr);
        scene.Build(level, 4242);
        platform::Camera* cam = scene.FrameOpeningBoard(540, 960);
        // One frame has to run before the capture, so that there is a drawn picture to read.
        app.Step(1.0 / 60);

        platform::PixelBuffer px;
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
        int checked = 0;
        for (int r = 0; r < scene.grid->RowCount; ++r)
            for (int c = 0; c < scene.grid->RowWidth(r); ++c) {
                Bubble* b = scene.grid->GetBubble(r, c, false);
                // Only bubbles with one colour and no cover are compared, since a second colour or
                // a cover may lie over the sampled pixel.
                if (!b || !b->colorBubble || b->colorBubble->ColorTypes.size() != 1 || !b->CoverTypes.empty()) continue;
                // A little up and left of the centre, where the body shows its own colour best.
                platform::Vector2 p = scene.positions[r][c];
                platform::Vector3 s = cam->WorldToScreenPoint({p.x - 0.12f, p.y + 0.12f, 0});
                // Long levels reach past the edge of the view; cells outside it have no pixel to
                // read.
                if (s.y < 0 || s.y >= px.height) continue;
                // Screen y counts up from the bottom and buffer rows count down from the top,
                // hence the flip: at height 960, s.y of 0 reads row 959.
                auto colour = NearestColour(px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y)));
                EXPECT_EQ(colour, b->colorBubble->FirstColor()) << "cell " << r << "," << c;
                ++checked;
            }
        // Without this lower bound, a board whose cells were all skipped above would pass with
        // nothing compared.
        EXPECT_GT(checked, 20);
        std::string file = name;
        // A slash would put the picture in a subfolder that BoardShotDir does not make;
        // "SignChallenge/8" becomes level_SignChallenge_8.png.
        std::replace(file.begin(), file.end(), '/', '_');
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / ("level_" + file + ".png")).string()));
    }
}

// Kinds whose classes come later still draw: a placeholder of their kind, the coin and the
// collectables with their own art.
TEST(BoardScreenshot, PlaceholderKindsAreVisible) {
    const std::filesystem::path dir = BoardShotDir();
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    BoardScene scene;
    scene.Build(
        MakeLevel(
            {"r r y y b b g g p p s", "Blocker_Stone Blocker_Coin Blocker_Cloud * * Booster_Fire Booster_Wind o o k k",
             "r@Cover_Crystal y@Cover_Crystal b@Cover_BigSnow g@Cover_Rope p@Cover_MapPiece s@Cover_Spark r+b y+g "
             "b+p o+k k+s",
             "r r y y b b g g p p s"},
            {ColorType::Red, ColorType::Yellow, ColorType::Blue, ColorType::Green, ColorType::Purple, ColorType::Sky,
             ColorType::Orange, ColorType::Pink}),
        7);
    scene.FrameOpeningBoard(540, 960);
    app.Step(1.0 / 60);
    // Only row 1, the blockers, boosters and special tokens, is asserted to exist. The covers and
    // mixed colours of row 2 are left to the picture.
    for (int c = 0; c < 11; ++c)
        EXPECT_NE(scene.grid->GetBubble(1, c, false), nullptr) << c;
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "placeholders.png").string()));
}

// A board holding every blocker kind, each from its own template (the picture is looked at).
TEST(BoardScreenshot, EveryBlockerKind) {
    const std::filesystem::path dir = BoardShotDir();
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    BoardScene scene;
    std::vector<std::string> rows = {"r r y y b b g g p p s", "", "", "", "r r y y b b g g p p s"};
    int n = 0;
    // The names come from the enumeration itself, so a new blocker kind joins the board without an
    // edit here.
    for (const auto& m : Members<BlockerType>()) {
        std::string token(m.name);
        if (m.value == BlockerType::Blocker_Light) token += "#2";
        if (m.value == BlockerType::Blocker_SwitchBlackHole || m.value == BlockerType::Blocker_Football) token += "#1";
        // Ten kinds go to a row: n = 9 ends row 1 and n = 10 starts row 2. The three middle rows
        // hold 30 kinds; a 31st would land in the closing colour row, which the count below does
        // not read.
        std::string& row = rows[1 + n / 10];
        row += (row.empty() ? "" : " ") + token;
        ++n;
    }
    // Pads the started rows to 11 tokens, which have 10 spaces between them: a row of ten names
    // has nine spaces and gets one " o".
    for (int i = 1; i <= 3; ++i)
        while (std::count(rows[i].begin(), rows[i].end(), ' ') < 10) rows[i] += " o";
    scene.Build(MakeLevel(rows, {ColorType::Red, ColorType::Yellow, ColorType::Blue, ColorType::Green,
                                 ColorType::Purple, ColorType::Sky, ColorType::Orange}),
                7);
    scene.FrameOpeningBoard(540, 960);
    app.Step(1.0 / 60);
    int built = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 11; ++c)
            if (Bubble* b = scene.grid->GetBubble(r, c, false); b && b->blockerBubble) ++built;
    // A kind that builds no blocker leaves the count short. The " o" fillers do not raise it, as
    // they are not blockers.
    EXPECT_EQ(built, n);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "blockers.png").string()));
}

// Every gift kind inside its bubble, at the template's size.
TEST(BoardScreenshot, EveryGiftKind) {
    const std::filesystem::path dir = BoardShotDir();
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    BoardScene scene;
    std::string gifts, more;
    for (int kind = 0; kind < 12; ++kind) {
        // Six gifts go to each row, with parameters in steps of ten: kind 7 becomes
        // "Blocker_GiftBubble#70" in the second row.
        std::string& row = kind < 6 ? gifts : more;
        row += (row.empty() ? "" : " ") + std::string("Blocker_GiftBubble#") + std::to_string(kind * 10) + " o";
    }
    // Six pairs of gift and "o" make 12 tokens; cutting the final " o" leaves the 11 that fit a
    // row.
    gifts.resize(gifts.size() - 2);
    more.resize(more.size() - 2);
    scene.Build(MakeLevel({"r r y y b b r r y y b", gifts, "o o o o o o o o o o o", more}, {ColorType::Red, ColorType::Yellow, ColorType::Blue}), 7);
    scene.FrameOpeningBoard(540, 960);
    app.Step(1.0 / 60);
    int built = 0;
    // Row 2 holds only "o" spacers, so the gifts are counted in rows 1 and 3.
    for (int r : {1, 3})
        for (int c = 0; c < 11; ++c)
            if (Bubble* b = scene.grid->GetBubble(r, c, false); b && b->blockerBubble &&
                                                                b->blockerBubble->Type == BlockerType::Blocker_GiftBubble)
                ++built;
    EXPECT_EQ(built, 12);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "gifts.png").string()));
}
