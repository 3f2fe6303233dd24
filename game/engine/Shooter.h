#pragma once
// The aim on the launcher. While the player holds the pointer above the launcher it casts the
// aim ray, mirrors it off the screen bounds, lays out the dots, lists the air cells the shot
// will pass and picks the empty cell where the bubble will land; on release it pulls the path
// end back a little and hands the finished ShooterData to the launcher.
//
// The field is read through physics ray casts against the bubbles' own colliders (layers
// "Wall", "Bubble", "Air", "Bound"), so what the dots show is what the colliders say. Field
// space is world space: cell centres are LevelUtils::CalculatePosition.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/engine/ShooterData.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/RenderFwd.h"

namespace platform {
class Template;
}  // namespace platform

namespace Pellora {

class BubbleGrid;
class GameLogic;
class PlayerBubbles;

class Shooter : public platform::Component {
public:
    static constexpr int DotCount = 70;
    static constexpr int MarkerCount = 128;
    static constexpr float RayLength = 100;     // each cast, and the budget of one whole path
    static constexpr float DotSpacing = 0.32f;
    static constexpr float MinBounceStep = 0.05f;  // budget a bounce uses up at least
    static constexpr float EndInset = 0.04f;       // a segment (and its last dot) stops this short of its hit
    static constexpr float PullBackFactor = 0.4f;  // × tile radius taken off the path end on release
    static inline const platform::Vector3 ParkPosition{100, 0, 0};  // local: off screen
    static constexpr float PreviewMarkerEmptyScale = 0.37f;  // a booster marker on an empty cell
    static constexpr float LaserDelayPerUnit = 0.043333333f * 0.5f;  // laser hit delay per world unit

    // ---- scene references (the launcher sets them)
    platform::Ref<Pellora::PlayerBubbles> PlayerBubbles;
    platform::Ref<Pellora::GameLogic> GameLogic;
    // Templates of a dot (sprite plus an inner sprite as child 0), a booster marker, a bound
    // collider and the landing ring (particle systems as children 0 and 1). Unset ones are
    // loaded from "Prefabs/Game/..." at start.
    std::shared_ptr<const platform::Template> DotTemplate, ResolveTemplate, BoundTemplate, AimRingTemplate;

    float MaxAngle = 20;  // the aim must lie more than this many degrees above either side

    // ---- the three pointer calls (InputDetector)
    void HandleTouchDown();
    // One aiming step; called every frame while the pointer is held.
    void HandleTouchMove(platform::Vector2 pointer, bool inZone);
    void HandleTouchUp();

    void HideDots(float duration);
    void UpdateDotsColor(platform::Color c);
    void SetInputEnabled(bool on) { inputEnabled = on; }
    bool GetInputEnabled() const { return inputEnabled; }
    void SetShowDots(bool on) { isShowDots = on; }
    // The four invisible bounds at the edges of the centred 9:16 column, under the camera.
    void CreateBound();

    // One trace of the whole path from the launcher along `dir` (unit). followBounces is false
    // only for the straight laser booster.
    void TraceAimPath(platform::Vector2 dir, bool followBounces);

    // ---- what a caller (the bot, tests, the HUD) may read
    const ShooterData& GetShooterData() const { return shooterData; }
    CellIndex TargetRC() const { return targetRC; }
    CellIndex HitRC() const { return hitRC; }
    bool IsDotsHidden() const { return isDotsHidden; }
    bool IsAimHit() const { return isAimHit; }
    bool IsTouching() const { return isTouching; }
    int HoldFrames() const { return holdFrames; }
    // Dots placed by the last trace (dot 0, at the muzzle, is never shown).
    int PlacedDots() const { return placedDots_; }
    // World position of dot i, or of the last placed one for -1.
    platform::Vector3 DotPosition(int i) const;
    // Whether an aim from the launcher along dir lies inside the window of valid angles.
    bool IsAimAngleValid(platform::Vector2 dir) const;
    // The cells the booster preview marks (one marker each, at most MarkerCount).
    const std::vector<CellIndex>& MarkedCells() const { return markedCells_; }

protected:
    void Start() override;

    // What the aim reads of the level it plays in: the turn engine's answers, and without one
    // the default noted (an aim into nothing, always allowed). Tests and tools answer for it.
    virtual const BubbleGrid* Grid() const;          // default none
    virtual float TileRadius() const;                // default half the layout's tile width
    virtual float BubbleSpeed() const;               // world units per second; default 40
    virtual bool GameStarted() const;                // default true
    virtual bool InputLocked() const;                // default false
    virtual void ChangeTargetPos(int row, int column);  // (-1, -1) clears; default nothing

private:
    void ShowAimDots();
    void ChooseLandingCell(std::string_view tag, platform::GameObject* hitObject, platform::Vector2 hitPoint);
    void ShowEffectPreview();
    void HideEffectPreview();
    void PlaceDot(int index, platform::Vector3 localPosition);
    bool IsBoosterUp() const;
    bool IsFireBoosterUp() const;
    platform::Vector3 LauncherPosition() const;

    platform::Ref<platform::Camera> mainCamera;
    bool isDotsHidden = true;
    bool isAimHit = false;
    int aimLayerMask = 0;
    CellIndex targetRC{-1, -1};
    CellIndex hitRC{-1, -1};
    ShooterData shooterData;
    std::vector<platform::Ref<platform::GameObject>> aimDots;
    std::vector<platform::Ref<platform::SpriteRenderer>> dotRenderers, dotInnerRenderers;
    std::vector<platform::Ref<platform::GameObject>> resolveMarkers;
    platform::Ref<platform::GameObject> aimRing;
    platform::Ref<platform::ParticleSystem> amiRingParticles[2];
    bool inputEnabled = false;
    bool isTouching = false;
    platform::Color dotColor = platform::Color::white();
    bool isShowDots = true;
    // Aiming steps the current touch has been held. 6 at creation, so the first touch of the
    // level aims at once; every later touch starts at 0 and shows nothing for 6 steps.
    int holdFrames = 6;
    int placedDots_ = 0;
    std::vector<CellIndex> markedCells_;
    std::vector<platform::RaycastHit2D> hits_;  // reused by every cast
    bool started_ = false;
};

}  // namespace Pellora
