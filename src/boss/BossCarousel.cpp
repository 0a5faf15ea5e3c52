/*
 * Lays out a row of cards around a selected one, scrolls the row to it and turns swipes into index
 * changes. SetScale tweens the scales, places the cards and raises their widget depths, recording
 * each bonus in lastDepth so that a later SetScale or ResetDepth can take it off again.
 * SetClickPos measures the row by the scales the cards are heading for, so it can run while those
 * tweens are still playing. Selected indices are 1-based, while card positions in the vectors are
 * 0-based.
 */
#include "boss/BossCarousel.h"

#include <algorithm>

#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

float ColliderWidth(const Engine::SceneObject* card) {
    const auto* box = card->GetComponent<Engine::BoxCollider>();
    // A card without a collider counts as having no width.
    return box ? box->size().x : 0.f;
}

// The width a card takes once its scale tween has ended.
float SettledWidth(const Engine::SceneObject* card) {
    const auto* tween = card->GetComponent<Engine::UI::TweenScale>();
    // During a tween the current scale is a passing value; using it would give row ends that are
    // wrong once the cards settle.
    const float scale = tween && tween->enabled() ? tween->to.x : card->transform()->localScale().x;
    return ColliderWidth(card) * scale;
}

// Where, in the panel's content, the view is centred to show `card` (centred at `x`): a row no wider
// than the view stands whole in its middle; a wider one centres the card, though never so far that
// the view runs past the row's first or last card.
float RowCentre(const Engine::UI::Panel& panel, const Engine::SceneObject& card, float x) {
    const Engine::Transform* row = card.transform()->parent();
    if (!row)
        return x;
    float left = 0, right = 0;
    bool any = false;
    for (int k = 0; k < row->childCount(); ++k) {
        const Engine::SceneObject* other = row->GetChild(k)->sceneObject();
        // Hidden cards, such as spare clones, must not widen the row.
        if (!other->activeInHierarchy())
            continue;
        // Measured in the panel's space, the same space as `x`, so the two can be compared.
        const float at = panel.transform()->InverseTransformPoint(other->transform()->position()).x;
        const float half = SettledWidth(other) * 0.5f;
        left = any ? std::min(left, at - half) : at - half;
        right = any ? std::max(right, at + half) : at + half;
        any = true;
    }
    const float view = panel.baseClipRegion().z;
    if (!any || view <= 0)
        return x;
    if (right - left <= view)
        return (left + right) * 0.5f;
    // The test above ensures the lower limit is not above the upper one, as std::clamp requires.
    // With a row from -100 to 500 and a view of 300 the limits are 50 and 350: a card at 20 gives
    // 50, one at 200 stays.
    return std::clamp(x, left + view * 0.5f, right - view * 0.5f);
}

}  // namespace

// Compares a 0-based card with a 1-based index: for index 3, card 2 is the selected one, cards 1
// and 3 are its neighbours, and the rest get the smallest look.
BossCarousel::Look BossCarousel::LookOf(int card, int index) {
    if (card == index - 1)
        return {1.0f, 200};
    if (card == index - 2 || card == index)
        return {0.9f, 150};
    return {0.8f, 100};
}

// Shifts each widget by the same amount, which keeps their order within the card.
void BossCarousel::AddDepth(Engine::SceneObject* card, int delta) {
    for (Engine::UI::Widget* w : card->GetComponentsInChildren<Engine::UI::Widget>(true))
        w->set_depth(w->depth() + delta);
}

void BossCarousel::SetScale(const std::vector<Engine::SceneObject*>& cards, int index) {
    if (index < 1 || static_cast<int>(cards.size()) < index)
        return;
    Engine::Vector3 position;
    float lastExtent = 0;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        Engine::SceneObject* card = cards[k];
        // A null card leaves no gap: the next one is laid against the last card placed.
        if (!card)
            continue;
        const Look look = LookOf(k, index);
        Engine::UI::TweenScale::Begin(card, kTweenTime, {look.scale, look.scale, look.scale});
        // Placed by the scale each card is tweening to, so the row does not wobble meanwhile.
        const float extent = look.scale * ColliderWidth(card);
        // Centres lie half of both widths apart, less the margin. With colliders 200 wide, index 2
        // and margin 10, the extents are 180, 200 and 180, so the centres stand at 0, 180 and 360.
        if (k > 0)
            position.x += (lastExtent + extent) * 0.5f - m_margin;
        card->transform()->set_localPosition(position);
        lastExtent = extent;
        // The old bonus comes off before the new one goes on, otherwise depths would grow with
        // each selection. A card going from 150 to 200 rises by 50 in total.
        if (const auto held = lastDepth.find(k); held != lastDepth.end() && held->second != 0)
            AddDepth(card, -held->second);
        AddDepth(card, look.depthBonus);
        lastDepth[k] = look.depthBonus;
    }
}

void BossCarousel::ResetDepth(const std::vector<Engine::SceneObject*>& cards) {
    for (auto& [k, bonus] : lastDepth) {
        if (bonus != 0 && k < static_cast<int>(cards.size()) && cards[k])
            AddDepth(cards[k], -bonus);
        // Zeroed even when the card is gone, so a second reset changes nothing and the next
        // SetScale has no old bonus to remove.
        bonus = 0;
    }
}

void BossCarousel::SetClickPos(Engine::SceneObject* card) {
    if (!card)
        return;
    auto* panel = card->GetComponentInParent<Engine::UI::Panel>();
    if (!panel || !panel->hasClipping())
        return;
    Engine::Transform* panelTransform = panel->transform();
    const Engine::Vector3 current = panelTransform->localPosition();
    Engine::Vector3 target = panelTransform->InverseTransformPoint(card->transform()->position());
    target.x = RowCentre(*panel, *card, target.x);
    // The panel moves opposite to its content: to centre the content point x = 350, its target x
    // is -350.
    target = {-target.x, -target.y, -target.z};
    if (auto* scroll = panel->sceneObject()->GetComponent<Engine::UI::ScrollView>()) {
        // An axis the scroll view does not move keeps its present position.
        if (!scroll->canMoveHorizontally())
            target.x = current.x;
        if (!scroll->canMoveVertically())
            target.y = current.y;
    }
    target.z = current.z;
    Engine::UI::SpringPanel::Begin(panel->sceneObject(), target, 6);
}

// At index 1 of 5 only the next control shows; with a single card both are hidden.
void BossCarousel::ShowArrows(Engine::SceneObject* last, Engine::SceneObject* next, int index, int count) {
    if (last)
        last->set_active(index > 1);
    if (next)
        next->set_active(index < count);
}

void BossCardSwipe::OnDrag(Engine::Vector2 delta) {
    if (isTouch)
        return;
    // Set even when the movement is too small to count: a first drag of 0.3 followed by one of 20
    // still releases as no swipe.
    isTouch = true;
    if (delta.x > 0.5f)
        isRight = true;
    else if (delta.x < -0.5f)
        isLeft = true;
}

int BossCardSwipe::Release() {
    // Read before the flags are cleared on the next line, which readies them for the next press.
    const int step = isRight ? -1 : isLeft ? 1 : 0;
    isTouch = isRight = isLeft = false;
    return step;
}

// At either end the index stays put: step -1 at index 1 gives 1, and step 1 at index 5 of 5 gives
// 5.
int BossCardSwipe::Step(int index, int step, int count) {
    if (step < 0 && index > 1)
        return index - 1;
    if (step > 0 && index < count)
        return index + 1;
    return index;
}
