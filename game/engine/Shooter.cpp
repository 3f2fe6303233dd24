/*
 * Turns a held pointer into an aim path and, on release, into a shot. HandleTouchMove waits out a
 * short hold, checks the angle and calls TraceAimPath, which casts rays off the bounds, fills
 * shooterData, lays the dots and lets ChooseLandingCell pick the target cell. HandleTouchUp then
 * passes a copy of that path to PlayerBubbles and hides the dots. Start has to run before the dots
 * can be hidden, and the aim bounces off the sides and top once CreateBound has placed the bounds.
 * isDotsHidden and isAimHit together decide whether a release fires.
 */
#include "game/engine/Shooter.h"

#include <algorithm>
#include <cmath>

#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/LevelUtils.h"
#include "game/data/Common.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {

using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

// The physics layers the aim reads, looked up once.
struct AimLayers {
    int wall = platform::Layers::NameToLayer("Wall");
    int bubble = platform::Layers::NameToLayer("Bubble");
    int air = platform::Layers::NameToLayer("Air");
    int bound = platform::Layers::NameToLayer("Bound");
};
const AimLayers& Layers() {
    static const AimLayers layers;
    return layers;
}

std::shared_ptr<const platform::Template> LoadOr(std::shared_ptr<const platform::Template> given, const char* path) {
    // A template already set wins over the path. A failed load gives null after the warning, and
    // the callers test for that.
    if (given) return given;
    auto tpl = platform::Resources::LoadTemplate(path);
    if (!tpl) platform::Log::Warning(std::string("Shooter: template '") + path + "' is missing");
    return tpl;
}

bool SameColor(Color a, Color b) {
    // Compares squared distance, so the limit equals a difference of about 0.00001. One step of an
    // 8-bit channel, 1/255, squares to about 0.000015 and counts as a new colour.
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

// ---------------------------------------------------------------- the level and small reads

const BubbleGrid* Shooter::Grid() const {
    return GameLogic ? GameLogic->Level() : nullptr;
}
bool Shooter::GameStarted() const {
    return GameLogic ? GameLogic->GameStarted : true;
}
bool Shooter::InputLocked() const {
    GameScreenSeam* screen = GameLogic ? GameLogic->GameScreen() : nullptr;
    return screen && screen->IsInputLocked;
}
void Shooter::ChangeTargetPos(int row, int column) {
    if (GameLogic) GameLogic->ChangeTargetPos(row, column);
}
float Shooter::TileRadius() const {
    GameScreenSeam* screen = GameLogic ? GameLogic->GameScreen() : nullptr;
    return screen ? screen->tileRadius : LevelUtils::layoutInfo.TileWidth * 0.5f;
}
float Shooter::BubbleSpeed() const {
    return GameLogic ? GameLogic->GameConfig().DefaultBubbleSpeed : GameConfiguration{}.DefaultBubbleSpeed;
}
bool Shooter::IsBoosterUp() const { return PlayerBubbles && PlayerBubbles->IsSpecialBubbleActive(); }
bool Shooter::IsFireBoosterUp() const {
    return IsBoosterUp() && PlayerBubbles->curSpecialBubbleType == PropType::Booster_Fire;
}
Vector3 Shooter::LauncherPosition() const {
    Vector3 p = transform()->position();
    return {p.x, p.y, 0};
}

Vector3 Shooter::DotPosition(int i) const {
    // A negative index asks for the last dot laid by the latest trace. With none laid, or an index
    // out of range, the parked position is the answer.
    if (i < 0) i = placedDots_ - 1;
    if (i < 0 || i >= static_cast<int>(aimDots.size()) || !aimDots[i]) return transform()->position() + ParkPosition;
    return aimDots[i]->transform()->position();
}

bool Shooter::IsAimAngleValid(Vector2 dir) const {
    // Accepts directions strictly between MaxAngle and 180 - MaxAngle, measured from the right:
    // with MaxAngle at 10, both 10 and 170 are refused. A zero direction counts as angle 0.
    Vector2 d = dir.magnitude() > 1e-5f ? dir.normalized() : Vector2{};
    float angle = d.sqrMagnitude() > 0 ? Vector2::Angle(d, Vector2::right()) : 0.0f;
    // An aim at the window's edge is at the edge, whatever float noise the direction carries.
    angle = std::round(angle * 1000.0f) / 1000.0f;
    return angle > MaxAngle && angle < 180 - MaxAngle;
}

// ---------------------------------------------------------------- set-up

void Shooter::Start() {
    mainCamera = Ref<platform::Camera>(platform::Camera::main());
    DotTemplate = LoadOr(DotTemplate, "Prefabs/Game/AimDot");
    ResolveTemplate = LoadOr(ResolveTemplate, "Prefabs/Game/ResolveMarker");
    BoundTemplate = LoadOr(BoundTemplate, "Prefabs/Game/Bound");
    AimRingTemplate = LoadOr(AimRingTemplate, "Prefabs/Game/AimRing");

    platform::Transform* self = transform();
    if (DotTemplate) {
        aimDots.reserve(DotCount);
        for (int i = 0; i < DotCount; ++i) {
            GameObject* dot = DotTemplate->Instantiate(self);
            dot->transform()->SetLocalPosition(ParkPosition);
            auto* sr = dot->GetComponent<platform::SpriteRenderer>();
            platform::Transform* innerT = dot->transform()->childCount() > 0 ? dot->transform()->GetChild(0) : nullptr;
            auto* inner = innerT ? innerT->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
            // Both renderers start at alpha 0 in their template colour, so the dots exist but stay
            // unseen until ShowAimDots fades them in.
            for (auto* r : {sr, inner})
                if (r) {
                    Color c = r->color();
                    r->SetColor({c.r, c.g, c.b, 0});
                }
            // Each dot swells by 0.16 over its own scale and back without end. Dot i starts i *
            // 0.075 s late, dot 10 at 0.75 s, so the pulse travels along the line.
            platform::DOScale(dot->transform(), Vector3(0.16f, 0.16f, 0.16f), 0.5f)
                .SetRelative()
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetEase(platform::Ease::InOutCirc)
                .SetDelay(i * 0.075f);
            // The three lists share one index, so a missing renderer is still added, as an empty
            // reference, to keep them in step.
            aimDots.emplace_back(dot);
            dotRenderers.emplace_back(sr);
            dotInnerRenderers.emplace_back(inner);
        }
    }
    if (ResolveTemplate) {
        resolveMarkers.reserve(MarkerCount);
        for (int i = 0; i < MarkerCount; ++i) {
            GameObject* m = ResolveTemplate->Instantiate(self);
            m->transform()->SetLocalPosition(ParkPosition);
            resolveMarkers.emplace_back(m);
        }
    }
    if (AimRingTemplate) {
        GameObject* ring = AimRingTemplate->Instantiate(self);
        ring->transform()->SetLocalPosition(ParkPosition);
        aimRing = Ref<GameObject>(ring);
        for (int i = 0; i < 2 && i < ring->transform()->childCount(); ++i)
            amiRingParticles[i] =
                Ref<platform::ParticleSystem>(ring->transform()->GetChild(i)->gameObject()->GetComponent<platform::ParticleSystem>());
    }
    // Must come before HideDots, which returns at once until this is set.
    started_ = true;
    HideDots(0);
    isShowDots = PlayerDataManager::Instance()->IsShowDots();
    shooterData = ShooterData{};
    aimLayerMask = platform::Layers::GetMask({"Wall", "Bubble", "Bound", "Air"});
}

void Shooter::CreateBound() {
    if (!mainCamera) mainCamera = Ref<platform::Camera>(platform::Camera::main());
    BoundTemplate = LoadOr(BoundTemplate, "Prefabs/Game/Bound");
    platform::Camera* cam = mainCamera.get();
    if (!cam || !BoundTemplate) {
        platform::Log::Warning("Shooter: no camera or bound template, the aim has no bounds");
        return;
    }
    float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    // The side bounds frame a 9:16 column in the middle of the screen, cut off at its edges. At
    // 1920 x 1080 they fall at pixels 656.25 and 1263.75; at 1080 x 2400 the column is wider than
    // the screen, so they fall at 0 and 1080.
    float left = std::max((w - h * 9.0f / 16.0f) / 2, 0.0f);
    float right = std::min((w + h * 9.0f / 16.0f) / 2, w);
    float camY = cam->transform()->position().y;
    float leftX = cam->ScreenToWorldPoint({left, 0, 0}).x;
    float rightX = cam->ScreenToWorldPoint({right, 0, 0}).x;
    Vector3 top = cam->ViewportToWorldPoint({0.5f, 1, 0});
    Vector3 bottom = cam->ViewportToWorldPoint({0.5f, 0, 0});
    struct Place {
        const char* name;
        Vector3 at;
        float degrees;
    };
    for (const Place& p : {Place{"leftBound", {leftX, camY, 0}, 90}, Place{"rightBound", {rightX, camY, 0}, 90},
                           Place{"topBound", {top.x, top.y + 0.25f, 0}, 0}, Place{"bottomBound", {bottom.x, bottom.y, 0}, 0}}) {
        GameObject* b = BoundTemplate->Instantiate(cam->transform());
        // TraceAimPath tells the bounds apart by these names: bottomBound ends the path, topBound
        // is recorded, the other two simply bounce. Renaming one here changes the aim.
        b->name = p.name;
        b->transform()->SetPosition(p.at);
        b->transform()->SetRotation(p.degrees);
    }
}

// ---------------------------------------------------------------- pointer calls

void Shooter::HandleTouchDown() {
    if (GameStarted()) isTouching = true;
}

void Shooter::HandleTouchMove(Vector2 pointer, bool inZone) {
    // A lock or a busy launcher in the middle of a hold restarts the count, so the hold has to be
    // waited out again.
    if (!isTouching || InputLocked() || (PlayerBubbles && !PlayerBubbles->CanSwapBubbles())) {
        holdFrames = 0;
        return;
    }
    // The first six calls only count up and the seventh is the first to aim, so a quick tap draws
    // no aim.
    if (holdFrames <= 5) {
        ++holdFrames;
        return;
    }
    Vector2 dir = pointer - Vector2(LauncherPosition());
    dir = dir.magnitude() > 1e-5f ? dir.normalized() : Vector2{};
    if (!IsAimAngleValid(dir) || !inZone) {
        if (!isDotsHidden) HideDots(0.1f);
        return;
    }
    if (isDotsHidden) ShowAimDots();
    TraceAimPath(dir, !IsFireBoosterUp());
}

void Shooter::HandleTouchUp() {
    isTouching = false;
    // A touch ends here: the next one starts its hold count afresh.
    holdFrames = 0;
    // Hidden dots mean there was no valid aim at the moment of release, so the touch ends without
    // a shot.
    if (isDotsHidden) return;
    if (isAimHit) {
        isAimHit = false;
        auto& pts = shooterData.PathPoint;
        // The last point lies on the surface that was hit. It is drawn back by PullBackFactor
        // times the tile radius, so the bubble's centre stops short of that surface.
        if (pts.size() >= 2) {
            Vector3 a = pts[pts.size() - 2];
            Vector3& b = pts.back();
            Vector2 ab = Vector2(b) - Vector2(a);
            // Never past the segment's start: a bounce right before the end would otherwise send
            // the bubble back the way it came.
            float length = std::max(ab.magnitude() - PullBackFactor * TileRadius(), 0.0f);
            Vector2 end = Vector2(a) + ab.normalized() * length;
            b = {end.x, end.y, 0};
        }
        ShooterData shot = shooterData;
        if (PlayerBubbles) {
            PlayerBubbles->ShootBubble(shot);
            if (PlayerBubbles->ShootCount == 1) Common::FirstShootTime = platform::DateTime::Now();
        }
    }
    HideDots(0.1f);
}

// ---------------------------------------------------------------- dots

void Shooter::ShowAimDots() {
    if (!GameStarted()) return;
    Hud().TopShoottingMode(true);
    isDotsHidden = false;
    if (PlayerBubbles) {
        PlayerBubbles->UpdateShooterPos();
        UpdateDotsColor(PlayerBubbles->GetCurBubbleSettingColor());
    }
    for (size_t i = 0; i < aimDots.size(); ++i)
        for (auto* r : {dotRenderers[i].get(), dotInnerRenderers[i].get()})
            if (r) {
                // Killing a hide still in progress also drops its callback, which would otherwise
                // park a dot that is being shown.
                platform::DOKill(r);
                platform::DOFade(r, 1, 0.4f);
            }
}

void Shooter::HideDots(float duration) {
    if (!GameStarted() || !started_) return;
    Hud().TopShoottingMode(false);
    isDotsHidden = true;
    for (size_t i = 0; i < aimDots.size(); ++i) {
        if (auto* inner = dotInnerRenderers[i].get()) {
            platform::DOKill(inner);
            platform::DOFade(inner, 0, duration);
        }
        if (auto* r = dotRenderers[i].get()) {
            platform::DOKill(r);
            platform::DOFade(r, 0, duration).OnComplete([dot = aimDots[i]] {
                if (dot && dot->transform()->localPosition().x < ParkPosition.x)
                    dot->transform()->SetLocalPosition(ParkPosition);
            });
        }
    }
    HideEffectPreview();
    // No grid cell has the index (-1, -1), so this withdraws the target.
    ChangeTargetPos(-1, -1);
}

void Shooter::UpdateDotsColor(Color c) {
    if (SameColor(c, dotColor)) return;
    dotColor = c;
    // The present alpha of dot 0 is given to all the dots, so a new colour does not make them jump
    // into view while they are hidden or fading.
    float alpha = !dotRenderers.empty() && dotRenderers[0] ? dotRenderers[0]->color().a : 0.0f;
    for (auto& r : dotRenderers)
        if (r) r->SetColor({c.r, c.g, c.b, alpha});
    for (auto& ps : amiRingParticles)
        if (ps) {
            ps->Stop(true);
            ps->main().startColor = c;
            ps->Play(true);
        }
}

void Shooter::PlaceDot(int index, Vector3 localPosition) {
    if (index < 0 || index >= static_cast<int>(aimDots.size()) || !aimDots[index]) return;
    aimDots[index]->transform()->SetLocalPosition(localPosition);
}

// ---------------------------------------------------------------- the trace

void Shooter::TraceAimPath(Vector2 dir, bool followBounces) {
    // Follows the aim ray from bound to bound until it lands, meets the bottom or uses up the
    // RayLength budget, rebuilding the path in shooterData from nothing each time. With
    // followBounces false it makes a single pass.
    if (!inputEnabled) return;
    ShooterData& sd = shooterData;
    isAimHit = false;
    sd.PathLength = 0;
    sd.HitTouched = false;
    sd.TopTouchedIndex = -1;  // a top bounce of an earlier trace must not mark this path
    sd.PathPoint.clear();
    sd.PreResolveAirs.clear();
    sd.PreResolveAirDurs.clear();
    if (!IsBoosterUp()) HideEffectPreview();

    const AimLayers& layers = Layers();
    const Vector3 launcher = LauncherPosition();
    Vector2 origin = launcher;
    Vector2 d = dir;
    float remaining = RayLength;
    int dot = 0;
    bool ended = false;
    while (!ended) {
        sd.PathPoint.push_back({origin.x, origin.y, 0});
        platform::Physics2D::RaycastNonAlloc(origin, d, hits_, RayLength, aimLayerMask);
        // If the first ray meets nothing, isAimHit is still false and a release will not fire.
        if (hits_.empty()) break;
        isAimHit = true;

        const platform::RaycastHit2D* blocking = nullptr;
        bool bounce = false;
        // The first blocking hit in the list ends the pass, so this relies on the hits running
        // from near to far. Destroyable air bubbles are noted and passed through.
        for (const auto& h : hits_) {
            GameObject* go = h.gameObject();
            if (!go) continue;
            const int layer = go->layer;
            auto endOn = [&](std::string_view tag) {
                sd.PathPoint.push_back({h.point.x, h.point.y, 0});
                sd.HitTouched = true;
                sd.PathLength += h.distance;
                ChooseLandingCell(tag, go, h.point);
                blocking = &h;
                ended = true;
            };
            if (layer == layers.wall) {
                endOn("Wall");
            } else if (layer == layers.bubble) {
                endOn("Bubble");
            } else if (layer == layers.bound) {
                blocking = &h;
                if (go->name == "bottomBound") {
                    sd.PathPoint.push_back({h.point.x, h.point.y, 0});
                    sd.PathLength += h.distance;
                    if (IsBoosterUp()) HideEffectPreview();
                    ended = true;
                } else {
                    // The bounce point is not in the list yet, so the size is the index it will
                    // get: 1 when the ray goes straight from the launcher to the top.
                    if (go->name == "topBound") sd.TopTouchedIndex = static_cast<int>(sd.PathPoint.size());
                    // When bounces are followed, the next pass pushes the corner as its origin.
                    // Without them there is no next pass, so the point is added here.
                    if (!followBounces) sd.PathPoint.push_back({h.point.x, h.point.y, 0});
                    sd.PathLength += h.distance;
                    // Each bounce costs at least MinBounceStep, so rebounds in a tight corner
                    // still use up the budget and the loop ends.
                    remaining = std::max(remaining - std::max(h.distance, MinBounceStep), 0.0f);
                    if (IsBoosterUp() && !followBounces) ChooseLandingCell("Bound", go, h.point);
                    bounce = true;
                }
            } else if (layer == layers.air) {
                auto* bubble = go->GetComponent<Bubble>();
                if (!bubble || bubble->IsNull) continue;
                if (!bubble->CanBeDestroyed()) {
                    endOn("Bubble");
                } else {
                    bool listed = false;
                    for (const auto& a : sd.PreResolveAirs)
                        if (a.get() == bubble) listed = true;
                    // A bubble crossed again after a bounce keeps the delay of its first crossing.
                    if (!listed) {
                        // Half the path length over the speed, less 0.05 s, and not below 0. A
                        // bubble 10 units along at speed 20 gets 10 * 0.5 / 20 - 0.05 = 0.2 s; at
                        // 1 unit the result is -0.025 and becomes 0.
                        float delay = (sd.PathLength + h.distance) * 0.5f / BubbleSpeed() - 0.05f;
                        if (!(delay >= 0)) delay = 0;  // also catches NaN
                        sd.PreResolveAirs.emplace_back(bubble);
                        sd.PreResolveAirDurs.push_back(delay);
                    }
                    continue;
                }
            } else {
                blocking = &h;
                ended = true;
            }
            if (blocking) break;
        }

        float distance;
        if (blocking) {
            distance = blocking->distance;
        } else {
            // Every hit was a destroyable air cell: the same ray would come back unchanged, so the
            // path ends here, at the end of what is left of the budget, with nowhere to land.
            distance = remaining;
            Vector2 p = origin + d * distance;
            sd.PathPoint.push_back({p.x, p.y, 0});
            sd.PathLength += distance;
            ended = true;
        }

        // Dots along the segment.
        const int n = static_cast<int>(std::ceil(distance / DotSpacing));
        // Dots are children of the launcher, so each segment is placed by its origin's offset from
        // the launcher.
        const Vector2 offset = origin - Vector2(launcher);
        const Vector2 end = d * (distance - EndInset);
        if (followBounces) {
            // Without isShowDots the dots stop after the first segment: dot is above 0 by then,
            // and later segments stay bare though the path is still traced.
            if (dot == 0 || isShowDots) {
                // A segment of 2.5 spacings gives n = 3 and dots at 0, 1 and 2 spacings. One more
                // goes near the end if EndInset leaves room, here when it is under half a spacing.
                if (n >= 1 && dot < DotCount) {
                    for (int k = 0; k < n && dot < DotCount; ++k)
                        PlaceDot(dot++, d * (k * DotSpacing) + offset);
                }
                if (dot < DotCount && (n - 1) * DotSpacing + EndInset < distance) PlaceDot(dot++, end + offset);
            }
        } else {
            if (dot < DotCount) {
                for (int k = 0; k < 40 && dot < DotCount; ++k)
                    PlaceDot(dot++, d * (k * DotSpacing) + offset);
                // A straight aim takes its end from the last dot laid, not from the point that was
                // hit.
                if (sd.PathPoint.size() >= 2) sd.PathPoint[1] = DotPosition(dot - 1);
            }
            ended = true;
        }

        if (!ended && bounce && remaining > 0) {
            // Starts EndInset short of the bound, so the reflected ray does not begin on the
            // surface it has just met.
            origin += end;
            d = Vector2::Reflect(d, blocking->normal);
        } else {
            ended = true;
        }
    }

    placedDots_ = dot;
    // The first dot lies at the launcher itself, where the bubble waits, so it is parked after
    // each trace.
    if (!aimDots.empty()) PlaceDot(0, ParkPosition);
    // Dots beyond this trace may still lie where a longer one put them.
    for (int i = DotCount - 1; i >= std::max(dot, 0); --i)
        if (i < static_cast<int>(aimDots.size()) && aimDots[i] &&
            aimDots[i]->transform()->localPosition().x <= ParkPosition.x)
            PlaceDot(i, ParkPosition);

    // ShootDir keeps the direction the player aimed, not the one after the last bounce, which is
    // in d.
    if (isAimHit)
        sd.ShootDir = dir;
    else if (PlayerBubbles && PlayerBubbles->gameObject()->activeInHierarchy())
        HideEffectPreview();
}

// ---------------------------------------------------------------- landing cell

void Shooter::ChooseLandingCell(std::string_view tag, GameObject* hitObject, Vector2 hitPoint) {
    if (IsFireBoosterUp()) {
        ShowEffectPreview();
        return;
    }
    const BubbleGrid* grid = Grid();
    CellIndex land{0, -1}, hit{0, -1};
    if (tag == "Wall") {
        if (!grid) return;
        int best = -1;
        float bestDistance = 0;
        for (int column = 0; column < grid->RowWidth(0); ++column) {
            if (grid->GetBubble(0, column, true)) continue;
            float dist = Vector2::Distance(LevelUtils::CalculatePosition(0, column), hitPoint);
            // Not farther than the best so far: on a tie the later column wins.
            if (best < 0 || dist <= bestDistance) {
                best = column;
                bestDistance = dist;
            }
        }
        // A full top row has no place to land, so the target chosen before stays.
        if (best < 0) return;
        land = {0, best};
    } else if (tag == "Bubble") {
        auto* bubble = hitObject ? hitObject->GetComponent<Bubble>() : nullptr;
        if (!grid || !bubble) return;
        hit = {bubble->Row(), bubble->Column()};
        bool found = false;
        float bestDistance = 0;
        // Of the free cells around the bubble that was hit, the one nearest the hit point wins;
        // cells above the grid, with a row below 0, do not count.
        for (const EmptyTileInfo& c : LevelUtils::GetEmptyNeighbours(*grid, hit.x, hit.y, true, true)) {
            if (c.Row < 0) continue;
            float dist = Vector2::Distance(c.Position, hitPoint);
            // Strictly nearer: on a tie the first in neighbour order wins.
            if (!found || dist < bestDistance) {
                land = {c.Row, c.Column};
                bestDistance = dist;
                found = true;
            }
        }
        if (!found) return;
    }
    // An unchanged pair skips the preview and the call to GameLogic. Both cells are compared,
    // because the same landing cell can be reached by hitting a different neighbour.
    if (hit == hitRC && land == targetRC) return;
    hitRC = hit;
    targetRC = land;
    ShowEffectPreview();
    ChangeTargetPos(targetRC.x, targetRC.y);
}

}  // namespace Pellora
