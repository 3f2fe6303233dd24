/*
 * Queues number tips and plays each on a pooled item. StartShow appends to TipDatas and
 * TipPrevNums, two lists that share an index, and starts the ShowTips coroutine unless one is
 * running. ShowTips walks the queue and hands each index to ShowOne, which takes an item from
 * ItemPool and tweens it in and out; the exit tween ends in Recycle, which gives the item back.
 * onScreen_ ties the two halves together: ShowOne raises it, Recycle lowers it, and ShowTips waits
 * on it before clearing the queue. TipStrip lets other code reach all this through a port and
 * makes the panel on demand.
 */
#include "game/rewards/TipPanel.h"
#include "game/data/LevelScreenPort.h"

#include "game/base/SpriteList.h"
#include "game/rewards/BagPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;
using platform::Transform;

namespace {

// A null item, a missing path and a missing component all give null, so callers need a single
// test.
template <class T>
T* At(Transform* item, const char* path) {
    Transform* t = item ? item->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Gives a zero size for a transform that is not a RectTransform; the slot offset in ShowOne is
// then zero as well.
platform::Vector2 SizeOf(Transform* t) {
    auto* rect = dynamic_cast<platform::RectTransform*>(t);
    return rect ? rect->rect().size() : platform::Vector2{};
}

// The strip of the open level screen: made over its canvas with the first tip of the scene.
class TipStrip final : public NullTips {
    // True as soon as a strip could be made, not only once one exists.
    bool IsOpen() override { return TipPanel::Instance() || LevelScreenView().IsGameScreenOpen(); }
    void StartShow(TipItemKind kind, const std::vector<int>& data, int prevValue, bool highlight) override {
        TipPanel* strip = TipPanel::Instance();
        // A strip is made only while the level screen is open. Without the screen, the canvas or
        // the template, the tip is dropped.
        if (!strip && LevelScreenView().IsGameScreenOpen()) {
            platform::GameObject* canvas = platform::GameObject::Find("UICanvas");
            auto tpl = canvas ? platform::Resources::LoadTemplate("Prefabs/UI/game/TipPanel") : nullptr;
            if (platform::GameObject* go = tpl ? tpl->Instantiate(canvas->transform()) : nullptr)
                strip = go->GetComponent<TipPanel>();
        }
        if (strip) strip->StartShow(kind, data, prevValue, highlight);
    }
};

}  // namespace

void RegisterTipAndBagPanels() {
    platform::ComponentRegistry::Register<TipPanel>("TipPanel");
    // Static, so the object installed in the port outlives this call.
    static TipStrip strip;
    TipsPortSlot().Install(strip);
    RegisterBagPanel();
}

const platform::FieldTable<TipPanel>& TipPanel::Fields() {
    static const platform::FieldTable<TipPanel> table{"TipPanel", {
        platform::Field<&TipPanel::TipBgPngs>("TipBgPngs"),
        platform::Field<&TipPanel::AdPngs>("AdPngs"),
        platform::Field<&TipPanel::ExpPngs>("ExpPngs"),
    }};
    return table;
}

void TipPanel::Awake() {
    BaseUI<TipPanel>::Awake();
    Bg = Ref<Transform>(transform()->Find("bg"));
    Items = Ref<Transform>(Bg ? Bg->Find("items") : nullptr);
}

void TipPanel::Start() { MakePool(); }

void TipPanel::OnEnable() {
    BaseUI<TipPanel>::OnEnable();
    // On the first enable pooled_ is still false and Start makes the pool; only later enables
    // refill it here.
    if (pooled_) MakePool();  // switched off and on again: the pool was emptied
}

void TipPanel::OnDisable() {
    // Items on screen are not in ItemPool, so the second loop goes over the children to stop and
    // hide those too. Killed exit tweens never reach Recycle, which is why the counters and the
    // queue are reset by hand below.
    for (auto& item : ItemPool)
        if (item) platform::DOKill(item.get());
    if (Items)
        for (int i = 0; i < Items->childCount(); ++i) {
            platform::DOKill(Items->GetChild(i));
            Items->GetChild(i)->gameObject()->SetActive(false);
        }
    ItemPool.clear();
    TipDatas.clear();
    TipPrevNums.clear();
    IsShowing = false;
    SlotIndex = ShownCount = onScreen_ = 0;
    BaseUI<TipPanel>::OnDisable();
}

// Every item waits just left of the strip, high up; the first child is the template of the rest.
void TipPanel::MakePool() {
    Transform* items = Items.get();
    if (!items || items->childCount() == 0) {
        platform::Log::Warning("TipPanel: no tip item under 'bg/items'");
        return;
    }
    Transform* model = items->GetChild(0);
    const platform::Vector2 panel = SizeOf(transform());
    const float w = SizeOf(model).x;
    // Measured only on the first run. A later refill may find the template item wearing the icon
    // of an earlier tip, which must not become the rest icon.
    if (!pooled_) {
        // With centred pivots, a 1000 by 600 panel and an item 200 wide give local (-600, 210):
        // the item's right edge touches the panel's left edge. The point is converted to world
        // space because SetPosition takes it that way below.
        restPos_ = transform()->TransformPoint({-panel.x / 2 - w / 2, panel.y / 2 * 0.7f, 0});
        if (auto* icon = At<platform::Image>(model, "icon")) restIcon_ = icon->sprite();
    }
    while (items->childCount() < PoolSize) platform::Instantiate(model->gameObject(), items);
    ItemPool.clear();
    for (int i = 0; i < items->childCount() && i < PoolSize; ++i) {
        Transform* item = items->GetChild(i);
        item->SetPosition(restPos_);
        item->gameObject()->SetActive(false);
        ItemPool.emplace_back(item);
    }
    pooled_ = true;
}

void TipPanel::StartShow(TipItemKind kind, const std::vector<int>& data, int prevValue, bool highlight) {
    transform()->SetSiblingIndex(1000);
    CurKind = kind;
    std::vector<int> tip = data;
    // ShowOne reads data[0] and data[1] without checking, so a short tip is padded with prevValue:
    // {7} with 2 becomes {7, 2}, and the number stays at 2.
    if (tip.size() < 2) {
        platform::Log::Warning(platform::Format("TipPanel: a tip needs at least 2 numbers, got {0}", static_cast<int>(tip.size())));
        tip.resize(2, prevValue);
    }
    TipDatas.push_back(std::move(tip));
    TipPrevNums.push_back(prevValue);
    IsHighlight = highlight;
    // One run serves the whole queue; a second coroutine would show the same tips twice.
    if (!IsShowing) {
        IsShowing = true;
        StartCoroutine(ShowTips());
    }
}

platform::Routine TipPanel::ShowTips() {
    size_t next = 0;
    for (;;) {
        while (next < TipDatas.size()) {
            co_await platform::WaitForSeconds(0.6f);
            ShowOne(static_cast<int>(next));
            ++next;
        }
        // A tip queued while the last ones are still out shows in this same run.
        co_await platform::WaitUntil([this, next] { return onScreen_ == 0 || TipDatas.size() > next; });
        // The wait also ends when a new tip arrives; then next is still below the size and the
        // outer loop goes on. The lists are cleared only after the last item has left, because
        // next indexes into them.
        if (next >= TipDatas.size()) break;
    }
    IsShowing = false;
    TipDatas.clear();
    TipPrevNums.clear();
    SlotIndex = 0;
    ShownCount = 0;
}

// Three numbers mean progress towards a total: {4, 3, 5} with value 2 reads "2/5". Any other
// length shows the value alone.
std::string TipPanel::Label(const std::vector<int>& data, int value) {
    return data.size() == 3 ? platform::Format("{0}/{1}", value, data[2]) : platform::Format("{0}", value);
}

void TipPanel::ShowOne(int index) {
    ++ShownCount;
    // Covers a tip that comes before Start has filled the pool, or after every item has been
    // taken.
    if (ItemPool.empty()) MakePool();
    Ref<Transform> item;
    while (!item && !ItemPool.empty()) {
        item = ItemPool.back();
        ItemPool.pop_back();
        // After a refill that found nothing idle or a stale entry, an active item must not be
        // reused; it is discarded and the search goes on.
        if (item && item->gameObject()->activeSelf()) item.Reset();  // still out
    }
    if (!item) {
        platform::Log::Warning("TipPanel: every tip item is out; a tip is skipped");
        return;
    }
    const std::vector<int> data = TipDatas[static_cast<size_t>(index)];
    const int prev = TipPrevNums[static_cast<size_t>(index)];
    Transform* t = item.get();
    t->gameObject()->SetActive(true);
    ++onScreen_;
    auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>();
    if (group) group->SetAlpha(1);

    if (auto* icon = At<platform::Image>(t, "icon")) {
        platform::Sprite* sprite = restIcon_;
        if (CurKind == TipItemKind::Ad) {
            sprite = SpriteAt(AdPngs, 0);
        } else if (CurKind == TipItemKind::Exp) {
            sprite = SpriteAt(ExpPngs, 0);
        } else if (static_cast<int>(CurKind) >= static_cast<int>(TipItemKind::TreasureMap)) {
            // Kinds from TreasureMap upwards in the enum take their icon from the level screen,
            // with data[0] as the index, so the order of the enum values matters.
            const std::vector<platform::Sprite*>* icons = LevelScreenView().GameUISprites("rewardIconPngs");
            sprite = icons ? SpriteAt(*icons, data[0]) : nullptr;
            if (!sprite) platform::Log::Warning(platform::Format("TipPanel: no reward icon {0}", data[0]));
        }
        if (sprite) icon->SetSprite(sprite);
        else icon->SetSprite(restIcon_);
    }
    auto* text = At<platform::Text>(t, "Text");
    if (text) text->SetText(Label(data, prev));
    if (auto* back = At<platform::Image>(t, "Image"))
        if (platform::Sprite* s = SpriteAt(TipBgPngs, IsHighlight ? 1 : 0)) back->SetSprite(s);

    // Taken before the slot offset is applied, so Recycle returns the item to the common rest
    // position.
    const platform::Vector3 oldPos = t->position();
    const platform::Vector2 size = SizeOf(t);
    // One strip height per slot, so tips out at once stand one under the other.
    platform::Vector3 at = t->localPosition();
    // With items 80 high, slot 0 stays at the rest height and slot 2 sits 160 lower.
    at.y -= static_cast<float>(SlotIndex) * size.y;
    t->SetLocalPosition(at);

    Ref<platform::Text> label(text);
    const int to = data[1];
    // An item 200 wide travels 90 to the right. The number starts counting only when this slide
    // ends.
    platform::DOLocalMoveX(t, at.x + size.x - 110, 0.5f)
        .SetEase(platform::Ease::OutBack)
        .SetTarget(t)
        .OnComplete([label, data, prev, to] {
            if (!label) return;
            // Two yoyo loops go to red and back, so the label ends in its own colour.
            platform::DOColor(label.get(), platform::Color(1, 0, 0, 1), 0.15f).SetLoops(2, platform::LoopType::Yoyo);
            platform::Tweens::Int(prev, to, 0.3f, [label, data](int v) {
                if (label) label->SetText(Label(data, v));
            }).SetTarget(label.get());
        });
    // The panel may be destroyed before the exit tween ends, so the callback holds Refs and checks
    // them.
    Ref<TipPanel> self(this);
    if (group) platform::DOFade(group, 0, 0.5f).SetDelay(1.3f).SetTarget(t);
    // The slide ends at 0.5 s and the count at 0.8 s, so the tip rests for half a second before it
    // fades and rises by its own height. It is gone at 1.8 s; with tips 0.6 s apart only a few
    // overlap, well within the pool of 11.
    platform::DOLocalMoveY(t, size.y, 0.5f)
        .SetRelative(true)
        .SetDelay(1.3f)
        .SetEase(platform::Ease::OutBack)
        .SetTarget(t)
        .OnComplete([self, item, oldPos] {
            if (self && item) self->Recycle(item.get(), oldPos);
        });
    ++SlotIndex;
}

void TipPanel::Recycle(Transform* item, platform::Vector3 oldPos) {
    // Slots start again from the top only when an item leaves, so a tip shown in between still
    // gets the next lower slot.
    if (SlotIndex >= 5) SlotIndex = 0;
    item->gameObject()->SetActive(false);
    item->SetPosition(oldPos);
    ItemPool.emplace_back(item);
    onScreen_ = std::max(0, onScreen_ - 1);
}

}  // namespace Pellora
