/*
 * Darkens the layer around a round hole and decides which clicks it takes. Init fixes the hole's
 * centre and final radius from the target's rectangle, and Update then eases the drawn radius
 * towards it frame by frame. PopulateMesh reads that state to build the mesh, while HitTest
 * measures the target's rectangle afresh, so the clickable area is a rectangle and not the circle.
 */
#include "game/ingame/CircleGuidance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {

constexpr int kSegments = 64;  // a multiple of 8 puts ring vertices on the square's corners

}  // namespace

void CircleGuidance::Awake() {
    platform::Graphic::Awake();
    s_instance = platform::Ref<CircleGuidance>(this);
    if (platform::GameObject* ui = platform::GameObject::Find("UICanvas"))
        MyCanvas = platform::Ref<platform::Canvas>(ui->GetComponent<platform::Canvas>());
}

// Corners 0 and 2 are opposite, so their min and absolute difference give a rectangle with
// positive size even if the target is mirrored. False means no target, and out is then left
// untouched.
bool CircleGuidance::TargetRect(platform::Rect& out) const {
    if (!MyTarget || !MyTarget->rectTransform()) return false;
    platform::Vector3 corners[4];
    MyTarget->rectTransform()->GetWorldCorners(corners);
    platform::Vector3 a = transform()->InverseTransformPoint(corners[0]);
    platform::Vector3 b = transform()->InverseTransformPoint(corners[2]);
    out = platform::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return true;
}

void CircleGuidance::Init(platform::Image* target, bool passThrough) {
    MyTarget = platform::Ref<platform::Image>(target);
    passThrough_ = passThrough;
    velocity_ = 0;
    platform::Rect r;
    if (!TargetRect(r)) {
        slider_ = 0;
        targetRadius_ = 0;
        return;
    }
    // Half the diagonal: a 300 by 400 target gives 250, and the hole starts at 300.
    targetRadius_ = 0.5f * std::hypot(r.width, r.height);
    center_ = {r.x + r.width / 2, r.y + r.height / 2};
    slider_ = targetRadius_ + 50;
}

void CircleGuidance::Update() {
    if (!MyTarget) return;
    // velocity_ carries the damping from frame to frame; Init zeroes it so a new target does not
    // inherit the old speed.
    float next = platform::Mathf::SmoothDamp(slider_, targetRadius_, velocity_, smoothTime_, platform::Time::deltaTime());
    if (!platform::Mathf::Approximately(next, slider_)) slider_ = next;
}

bool CircleGuidance::HitTest(platform::Vector2 localPoint) const {
    if (!MyTarget || !passThrough_) return true;
    platform::Rect r;
    if (!TargetRect(r)) return true;
    return !r.Contains(localPoint);
}

void CircleGuidance::PopulateMesh(platform::DrawContext& ctx) const {
    platform::RectTransform* rt = rectTransform();
    if (!rt) return;
    platform::Rect full = rt->rect();
    float radius = MyTarget ? slider_ : 0;
    if (radius <= 0) {
        platform::SpriteMesh::Solid(ctx, full, color_);
        return;
    }
    // The rectangle outside the hole's square, in four bands.
    float l = center_.x - radius, r = center_.x + radius, b = center_.y - radius, t = center_.y + radius;
    // The bands are clipped to the layer and do not overlap, since a translucent colour laid down
    // twice would show darker.
    auto band = [&](float x0, float y0, float x1, float y1) {
        x0 = std::max(x0, full.xMin()), x1 = std::min(x1, full.xMax());
        y0 = std::max(y0, full.yMin()), y1 = std::min(y1, full.yMax());
        if (x1 > x0 && y1 > y0) platform::SpriteMesh::Solid(ctx, platform::Rect(x0, y0, x1 - x0, y1 - y0), color_);
    };
    band(full.xMin(), t, full.xMax(), full.yMax());
    band(full.xMin(), full.yMin(), full.xMax(), b);
    band(full.xMin(), b, l, t);
    band(r, b, full.xMax(), t);
    // Inside the square: from the circle out to the square's edge, segment by segment.
    platform::Color32 c = platform::SpriteMesh::Tint(ctx, color_);
    auto onCircle = [&](int i) {
        float a = 2 * platform::Mathf::PI * i / kSegments;
        return platform::Vector2{center_.x + radius * std::cos(a), center_.y + radius * std::sin(a)};
    };
    auto onSquare = [&](int i) {
        float a = 2 * platform::Mathf::PI * i / kSegments;
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until its longer axis reaches the square's edge: at 45 degrees
        // (i = 8) k is about 1.41 times the radius, which is the corner.
        float k = radius / std::max(std::fabs(dx), std::fabs(dy));
        return platform::Vector2{center_.x + k * dx, center_.y + k * dy};
    };
    const platform::Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < kSegments; ++i) {
        platform::Vector2 p[4] = {ctx.transform.Apply(onCircle(i)), ctx.transform.Apply(onCircle(i + 1)),
                                  ctx.transform.Apply(onSquare(i + 1)), ctx.transform.Apply(onSquare(i))};
        ctx.list.AddQuad(0, p, uv, c);
    }
}

}  // namespace Pellora
