/*
 * Runs the carousel of soul buttons. OnStart gives each button a fixed offset, and one shared
 * horizontalValue, added to that offset, sets where the button stands on the position curve.
 * Choosing a button raises the soul events through RaiseSoul and moves horizontalTargetValue;
 * OnUpdate then slides horizontalValue there over duration. canChangeItem is false during a slide,
 * and further choices are ignored until it ends.
 */
#include "growth/weaponsoul/enHanceScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "growth/weaponsoul/wuHunButton.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

// Set by OnCreate, so the carousel created last is the one Instance returns.
Engine::Ref<enHanceScrollView> enHanceScrollView::mInstance;

const Engine::ClassInfo<enHanceScrollView> enHanceScrollView::s_class =
    Engine::ClassInfo<enHanceScrollView>("enHanceScrollView")
        .Field("scaleCurve", &enHanceScrollView::scaleCurve)
        .Field("postionCurve", &enHanceScrollView::postionCurve)
        .Field("posCurveFactor", &enHanceScrollView::posCurveFactor)
        .Field("yPosValue", &enHanceScrollView::yPosValue)
        .Field("scrollViewItemsList", &enHanceScrollView::scrollViewItemsList)
        .Field("dFactor", &enHanceScrollView::dFactor)
        .Field("horizontalValue", &enHanceScrollView::horizontalValue)
        .Field("horizontalTargetValue", &enHanceScrollView::horizontalTargetValue)
        .Field("duration", &enHanceScrollView::duration)
        .Field("m_taskScroll", &enHanceScrollView::m_taskScroll)
        .Method("OnLeftBtnClick", &enHanceScrollView::OnLeftBtnClick)
        .Method("OnRightBtnClick", &enHanceScrollView::OnRightBtnClick)
        .Method("OnFreshNowItem", &enHanceScrollView::OnFreshNowItem);

enHanceScrollView* enHanceScrollView::Instance() {
    return mInstance.Get();
}

void enHanceScrollView::OnCreate() {
    mInstance = this;
}

void enHanceScrollView::OnEnable() {
    // isCanMove is set at the end of OnStart, so an enable before that does nothing. Later ones go
    // back to the soul of the current task.
    if (isCanMove)
        StartMove();
}

wuHunButton* enHanceScrollView::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(scrollViewItemsList.size()))
        return nullptr;
    return scrollViewItemsList[static_cast<std::size_t>(index)].Get();
}

int enHanceScrollView::CenterIndex() const {
    const wuHunButton* centre = centerItem.Get();
    return centre ? centre->scrollViewItemIndex : 0;
}

// Gives a place in scrollViewItemsList, which is not in type order: types 1, 2 and 3 stand at 0, 2
// and 1. Without a task row the answer is 1, and an unknown type gets the middle.
int enHanceScrollView::CenterIndexOfCurrentSoul() const {
    const wuHunMgr& mgr = wuHunMgr::instance();
    const WeaponSoulTaskDef* row =
        mgr.curTaskInfo
            ? WeaponSoulTaskDefManagerInstance::instance().GetDataByID(mgr.curTaskInfo->task_data_id())
            : nullptr;
    if (!row)
        return 1;
    switch (row->m_soulTpye) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            return static_cast<int>(scrollViewItemsList.size()) / 2;
    }
}

void enHanceScrollView::RaiseSoul(const wuHunButton* item) {
    if (!item || !item->m_def)
        return;
    const std::int32_t soul = item->m_def->m_soulType;
    // The order matters: the page's FreshInfos takes over the new type on the first event, and
    // RefreshTaskList would drop the second if the type did not match.
    UIEM::instance().OnEvent(UIEventEnum::WeaponSoulChange, soul);
    UIEM::instance().OnEvent(UIEventEnum::WeaponSoulTaskChange, soul);
}

void enHanceScrollView::OnStart() {
    const int count = static_cast<int>(scrollViewItemsList.size());
    // An even count has no middle item; it is logged, and the set-up goes on.
    if (count % 2 == 0 && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "Count is inValid");
    if (dHorizontalValues.size() != scrollViewItemsList.size())
        dHorizontalValues.assign(scrollViewItemsList.size(), 0.0f);
    const int c = CenterIndexOfCurrentSoul();
    for (int i = 0; i < count; ++i) {
        if (wuHunButton* item = Item(i))
            item->scrollViewItemIndex = i;
        // With c at 1 and dFactor 0.2, items 0, 1 and 2 get 0.2, 0 and -0.2. The centre item's
        // offset is 0, so it stands in the middle when horizontalValue is 0.5.
        dHorizontalValues[static_cast<std::size_t>(i)] = static_cast<float>(c - i) * dFactor;
    }
    centerItem = Item(c);
    canChangeItem = true;
    RaiseSoul(centerItem.Get());
    isCanMove = true;
}

void enHanceScrollView::OnUpdate() {
    currentDuration += Engine::Time::delta();
    if (currentDuration > duration) {
        currentDuration = duration;
        canChangeItem = true;
    }
    // With duration 0.2 and 0.05 elapsed, t is 0.25, so a slide from 0.5 to 0.7 stands at 0.55. A
    // duration of 0 jumps straight to the target.
    const float t = duration > 0 ? std::clamp(currentDuration / duration, 0.0f, 1.0f) : 1.0f;
    horizontalValue = originHorizontalValue + (horizontalTargetValue - originHorizontalValue) * t;
    UpdateScaleAndTran(horizontalValue);
}

void enHanceScrollView::UpdateScaleAndTran(float h) {
    const wuHunButton* centre = centerItem.Get();
    for (std::size_t i = 0; i < scrollViewItemsList.size(); ++i) {
        wuHunButton* item = scrollViewItemsList[i].Get();
        if (!item)
            continue;
        const float offset = i < dHorizontalValues.size() ? dHorizontalValues[i] : 0.0f;
        // The scale depends only on which item is the centre, so it changes as a slide starts,
        // while x moves step by step.
        item->UpdateScrollItemInfo(GetXPosValue(h, offset), yPosValue,
                                   item == centre ? kCenterScale : kSideScale);
    }
}

float enHanceScrollView::GetXPosValue(float h, float added) const {
    // The items stand on a ring: a parameter more than half a turn (the item count in steps) from
    // the centre comes round to the other side, so that the centre has a neighbour on either hand
    // whichever item it is.
    float d = h + added - 0.5f;
    // Three items at dFactor 0.2 make a turn of 0.6. A d of 0.4 is 0.67 turns, which rounds to 1,
    // and 0.4 - 0.6 puts the item at -0.2 on the other side.
    const float turn = static_cast<float>(scrollViewItemsList.size()) * dFactor;
    if (turn > 0)
        d -= turn * std::round(d / turn);
    return postionCurve.Evaluate(0.5f + d) * posCurveFactor;
}

// Finds how many steps from the centre an x lies by trying each resting place; for three items j
// runs 1, 0, -1. Returns -1 when no place is within 0.01, as for an item between two places.
int enHanceScrollView::GetMoveCurveFactorCount(float targetXPos) const {
    const int n = static_cast<int>(scrollViewItemsList.size());
    int j = n / 2;
    for (int tries = 0; tries < n; ++tries, --j)
        if (std::fabs(targetXPos -
                      postionCurve.Evaluate(0.5f - static_cast<float>(j) * dFactor) * posCurveFactor) < 0.01f)
            return std::abs(j);
    return -1;
}

void enHanceScrollView::SetHoriTarItemIndex(int itemIndex) {
    if (!canChangeItem)
        return;
    wuHunButton* item = Item(itemIndex);
    if (!item)
        return;
    // Raised before the test for the centre item, so choosing the item already there refreshes the
    // page without a slide.
    RaiseSoul(item);
    if (item == centerItem.Get())
        return;
    canChangeItem = false;
    precenterItem = centerItem;
    centerItem = item;
    const float centreX = postionCurve.Evaluate(0.5f) * posCurveFactor;
    const float x = item->transform()->localPosition().x;
    int steps = GetMoveCurveFactorCount(x);
    if (steps == -1) {
        if (DebugHelper::m_debugWarn)
            DebugHelper::LogWarning(DebugTypeEnum::UI, "*****Move Index count is invalid.");
        steps = 1;
    }
    // The side the item stands on now gives the direction: one step from the right at dFactor 0.2
    // takes a target of 0.5 to 0.3, from the left to 0.7.
    if (x > centreX)
        horizontalTargetValue -= static_cast<float>(steps) * dFactor;
    else
        horizontalTargetValue += static_cast<float>(steps) * dFactor;
    currentDuration = 0;
    // The slide starts from the present value, so the buttons do not jump when the target changes.
    originHorizontalValue = horizontalValue;
}

void enHanceScrollView::OnLeftBtnClick() {
    // SetHoriTarItemIndex tests this too, but without the test here a tap during a slide would
    // still reset the task scroll.
    if (!canChangeItem)
        return;
    int k = CenterIndex() - 1;
    if (k < 0)
        k = static_cast<int>(scrollViewItemsList.size()) - 1;
    if (Engine::UI::ScrollView* scroll = m_taskScroll.Get())
        scroll->ResetPosition();
    SetHoriTarItemIndex(k);
}

void enHanceScrollView::OnRightBtnClick() {
    if (!canChangeItem)
        return;
    // Wraps round the ring: from place 2 of three the next is 0.
    int k = CenterIndex() + 1;
    if (k >= static_cast<int>(scrollViewItemsList.size()))
        k = 0;
    if (Engine::UI::ScrollView* scroll = m_taskScroll.Get())
        scroll->ResetPosition();
    SetHoriTarItemIndex(k);
}

void enHanceScrollView::OnFreshNowItem() {
    if (!canChangeItem)
        return;
    // Passing the centre's own index raises the soul events again and moves nothing.
    SetHoriTarItemIndex(CenterIndex());
}

// Goes through the button's OnClickObj and not straight to SetHoriTarItemIndex; a place without a
// button is skipped.
void enHanceScrollView::StartMove() {
    if (wuHunButton* item = Item(CenterIndexOfCurrentSoul()))
        item->OnClickObj(item->sceneObject());
}
