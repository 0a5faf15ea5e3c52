/*
 * Runs a lucky-bag draw in two phases on a ring of bags, with progress prizes beside it. The
 * activity event fills names, prizes and costs, and a click sends the first request. FirstSuccess
 * then either runs the light round the ring or goes straight to the second request, and
 * SceondSuccess places the effect and has the won items shown in the pop-up. FuDaiMgr carries the
 * stop index and the last refusal between the phases. The mask stays up from the accepted click
 * until the win is shown or a phase is refused.
 */
#include "activity/lottery/LuckyBag.h"

#include <string>

#include "activity/lottery/FuDaiMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "activity/operate/OperateTexts.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonIntroduce.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<FuDaiPop> FuDaiPop::s_class = Engine::ClassInfo<FuDaiPop>("FuDaiPop")
                                                          .Field("m_grid", &FuDaiPop::m_grid)
                                                          .Field("m_propList", &FuDaiPop::m_propList)
                                                          .Field("m_title", &FuDaiPop::m_title)
                                                          .Method("OnClickClose", &FuDaiPop::OnClickClose);

const Engine::ClassInfo<FuDaiItem> FuDaiItem::s_class = Engine::ClassInfo<FuDaiItem>("FuDaiItem")
                                                            .Field("m_index", &FuDaiItem::m_index)
                                                            .Field("m_icon", &FuDaiItem::m_icon)
                                                            .Field("m_box", &FuDaiItem::m_box)
                                                            .Field("m_pop", &FuDaiItem::m_pop)
                                                            .Method("OnclikeItem", &FuDaiItem::OnclikeItem);

const Engine::ClassInfo<FuDaiDayItem> FuDaiDayItem::s_class =
    Engine::ClassInfo<FuDaiDayItem>("FuDaiDayItem")
        .Field("m_pop", &FuDaiDayItem::m_pop)
        .Field("m_done", &FuDaiDayItem::m_done)
        .Field("m_gainBtn", &FuDaiDayItem::m_gainBtn)
        .Field("m_needCost", &FuDaiDayItem::m_needCost)
        .Method("OnClickGainBtn", &FuDaiDayItem::OnClickGainBtn)
        .Method("OnclikeItem", &FuDaiDayItem::OnclikeItem);

const Engine::ClassInfo<LuckyBag> LuckyBag::s_class = Engine::ClassInfo<LuckyBag>("LuckyBag")
                                                          .Field("m_alltime", &LuckyBag::m_alltime)
                                                          .Field("m_check", &LuckyBag::m_check)
                                                          .Field("m_list", &LuckyBag::m_list)
                                                          .Field("m_dayList", &LuckyBag::m_dayList)
                                                          .Field("m_trans", &LuckyBag::m_trans)
                                                          .Field("m_clickObj", &LuckyBag::m_clickObj)
                                                          .Field("m_count", &LuckyBag::m_count)
                                                          .Field("m_costMoney", &LuckyBag::m_costMoney)
                                                          .Field("m_freelbl", &LuckyBag::m_freelbl)
                                                          .Field("m_pop", &LuckyBag::m_pop)
                                                          .Field("m_mask", &LuckyBag::m_mask)
                                                          .Field("m_effect", &LuckyBag::m_effect)
                                                          .Method("OnclcikCheck", &LuckyBag::OnclcikCheck)
                                                          .Method("OnclickDesBtn", &LuckyBag::OnclickDesBtn);

namespace {

using UICommon::UICommonMethod;

// The warning in InitData writes its total out as 17, so a change to this number means editing
// that text as well.
constexpr std::size_t kDayPrizes = 5;
constexpr std::size_t kNames = FuDaiMgr::kRingBags + kDayPrizes;

}  // namespace

// A missing prize gives an empty list, so callers can pass the result of a failed lookup straight
// in. An item counts as bound only when item_bind is exactly 1.
std::vector<PropData> LuckyBagProps(const ProtoNetWorkMessage::operate_activity_prize* prize) {
    std::vector<PropData> props;
    if (prize)
        for (const auto& item : OperatePageRules::FilterAwards(*prize))
            props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    return props;
}

// --- pop-up ---

void FuDaiPop::SetData(const std::vector<PropData>& items, const std::string& title, bool) {
    sceneObject()->set_active(true);
    UICommonMethod::SetLabel(m_title.Get(), title);
    // Bounded by both the slots in the layout and kSlots; items beyond that are not shown.
    for (std::size_t i = 0; i < m_propList.size() && i < kSlots; ++i)
        if (Prop* prop = m_propList[i].Get()) {
            // Slots without an item are reset, since the pop-up is reused and would otherwise
            // still show a prize from the bag opened before.
            if (i < items.size())
                prop->Set(items[i]);
            else
                prop->Reset();
        }
    // The grid is laid out last, after the slots have their new contents.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void FuDaiPop::OnClickClose() {
    sceneObject()->set_active(false);
}

// --- ring bag ---

void FuDaiItem::InitData(const ProtoNetWorkMessage::operate_activity_prize* prize, const std::string& title,
                         const std::string& icon) {
    // The prize is copied, so the bag does not depend on the caller's pointer after this call. A
    // null prize clears what an earlier activity left.
    if (prize)
        m_data = *prize;
    else
        m_data.reset();
    m_titleName = title;
    if (Engine::UI::Sprite* sprite = m_icon.Get()) {
        sprite->set_spriteName(icon);
        sprite->MakePixelPerfect();
        // The collider is sized after MakePixelPerfect, so that it takes the width and height the
        // new icon ends up with and the click area matches the picture.
        if (Engine::BoxCollider* box = m_box.Get())
            box->set_size({static_cast<float>(sprite->width()), static_cast<float>(sprite->height()), 0});
    }
    m_props = LuckyBagProps(prize);
}

void FuDaiItem::OnclikeItem() {
    if (FuDaiPop* pop = m_pop.Get())
        pop->SetData(m_props, m_titleName, false);
}

// --- progress prize ---

void FuDaiDayItem::OnCreate() {
    // The text is fetched once here and used as the format for the amount still missing.
    formatlbl = GameHelpers::Language(kNeed);
}

void FuDaiDayItem::InitData(const ProtoNetWorkMessage::operate_activity_prize* prize,
                            const std::string& title,
                            const ProtoNetWorkMessage::operate_activity_data& progress) {
    // The three states exclude each other: taken, ready to take, or still short. Everything is
    // hidden first, so a state shown by an earlier refresh cannot remain, and a missing prize
    // leaves all three hidden.
    UICommonMethod::SetActive(m_done.Get(), false);
    UICommonMethod::SetActive(m_gainBtn.Get(), false);
    if (Engine::UI::Label* need = m_needCost.Get())
        need->sceneObject()->set_active(false);
    if (prize)
        m_data = *prize;
    else
        m_data.reset();
    m_titleName = title;
    m_procressData = progress;
    m_props = LuckyBagProps(prize);
    if (!prize)
        return;
    // The taken check comes first, because a prize already taken usually meets its threshold too
    // and would otherwise offer the button again.
    if (FuDaiMgr::CheckIsGain(prize->prize_id(), progress)) {
        UICommonMethod::SetActive(m_done.Get(), true);
    } else if (progress.value2() >= prize->from_value()) {
        UICommonMethod::SetActive(m_gainBtn.Get(), true);
    } else if (Engine::UI::Label* need = m_needCost.Get()) {
        need->sceneObject()->set_active(true);
        // Shows what is still missing: a threshold of 50 with a progress of 30 gives 20. The
        // amount is above zero here because the branch before took the cases that reach the
        // threshold.
        need->set_text(Format(formatlbl, prize->from_value() - progress.value2()));
    }
}

void FuDaiDayItem::OnClickGainBtn() {
    // Without a prize there is no id to ask for, so the click is dropped. The activity id comes
    // from the progress copied in InitData.
    if (m_data)
        OperateActivityMgr::instance().ReqTakeReward(m_procressData.activity_id(), m_data->prize_id(), 1);
}

void FuDaiDayItem::OnclikeItem() {
    if (FuDaiPop* pop = m_pop.Get())
        pop->SetData(m_props, m_titleName, false);
}

// --- page ---

void LuckyBag::OnCreate() {
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::FuDaiInit, this, &LuckyBag::InitData);
    ui.AddEvent(UIEventEnum::FuDaiFresh, this, &LuckyBag::FreshData);
    ui.AddEvent(UIEventEnum::FuDaiFirstSuc, this, &LuckyBag::FirstSuccess);
    ui.AddEvent(UIEventEnum::FuDaiSecScu, this, &LuckyBag::SceondSuccess);
}

void LuckyBag::OnDestroy() {
    // Each pair matches one in OnCreate; the two lists have to change together.
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::FuDaiInit, this, &LuckyBag::InitData);
    ui.RemoveEvent(UIEventEnum::FuDaiFresh, this, &LuckyBag::FreshData);
    ui.RemoveEvent(UIEventEnum::FuDaiFirstSuc, this, &LuckyBag::FirstSuccess);
    ui.RemoveEvent(UIEventEnum::FuDaiSecScu, this, &LuckyBag::SceondSuccess);
}

void LuckyBag::OnStart() {
    if (Engine::SceneObject* button = m_clickObj.Get()) {
        // The click handler resolves this Ref on each click and does nothing if the page is gone.
        Engine::Ref<LuckyBag> self(this);
        Engine::UI::EventListener::Get(button)->onClick = [self](Engine::SceneObject*) {
            if (LuckyBag* page = self.Get())
                page->OnClickDraw();
        };
    }
    // InitData looks at this flag to decide whether the bags have to be filled without a reset.
    isInit = true;
    UICommonMethod::SetActive(m_effect.Get(), false);
}

void LuckyBag::OnEnable() {
    // Closes the pop-up so that the page does not come back with an old prize list open.
    if (FuDaiPop* pop = m_pop.Get())
        pop->sceneObject()->set_active(false);
}

// Positions count from 1, and the first prize that matches wins. The pointer leads into _act, so
// it must not be kept past the next InitData, which replaces that copy.
const ProtoNetWorkMessage::operate_activity_prize* LuckyBag::GetPrizeByIndex(std::int32_t index) const {
    if (!_act)
        return nullptr;
    for (const auto& prize : _act->prizes())
        if (FuDaiMgr::PositionOf(prize) == index)
            return &prize;
    return nullptr;
}

// Lists the ring's bags starting at child number from and wrapping round. With 12 children and
// from = 3 the order is 3 to 11, then 0 to 2. An empty ring skips the loop, so the remainder is
// never taken by zero.
void LuckyBag::RebuildList(std::int32_t from) {
    m_list.clear();
    Engine::Transform* ring = m_trans.Get();
    if (!ring)
        return;
    const int count = ring->childCount();
    for (int n = 0; n < count; ++n)
        if (Engine::Transform* child = ring->GetChild((from + n) % count))
            if (FuDaiItem* bag = child->sceneObject()->GetComponent<FuDaiItem>())
                m_list.emplace_back(bag);
}

void LuckyBag::FillBags() {
    m_filled = true;
    // Bag i takes the prize of position i + 1, whatever order the light left the list in.
    Engine::Transform* ring = m_trans.Get();
    for (int i = 0; ring && i < FuDaiMgr::kRingBags && i < ring->childCount(); ++i) {
        FuDaiItem* bag =
            ring->GetChild(i) ? ring->GetChild(i)->sceneObject()->GetComponent<FuDaiItem>() : nullptr;
        if (!bag)
            continue;
        // An entry holds the title and, after a comma, the icon name; without a comma the icon
        // stays empty. Reading parts[0] relies on Split giving at least one part, even for an
        // entry that is missing.
        const std::vector<std::string> parts = OperateTexts::Split(
            static_cast<std::size_t>(i) < m_names.size() ? m_names[static_cast<std::size_t>(i)]
                                                         : std::string(),
            ',');
        bag->InitData(GetPrizeByIndex(i + 1), parts[0], parts.size() > 1 ? parts[1] : std::string());
    }
}

void LuckyBag::InitData(const ProtoNetWorkMessage::operate_activity* activity) {
    if (!activity)
        return;
    // Kept as a copy, because later clicks and refreshes read it long after the event has ended.
    _act = *activity;
    UICommonMethod::SetLabel(m_alltime.Get(), OperatePageRules::DateRangeText(*activity));
    m_names = OperateTexts::Split(activity->desc2(), ';');
    // A short list is only logged. FillBags and FreshData check the index and use an empty name
    // for what is missing.
    if (m_names.size() < kNames)
        DebugHelper::LogWarning(DebugTypeEnum::OtherLog,
                                "lucky bag " + std::to_string(activity->activity_id()) + ": desc2 holds " +
                                    std::to_string(m_names.size()) + " of 17 entries",
                                false);
    FuDaiMgr& mgr = FuDaiMgr::instance();
    // The manager's flag is used up by the first page that sees it. The order then goes back to
    // child 0 and the bags are filled again; on other updates a started and filled page keeps its
    // bags and the order the last light left.
    if (mgr.m_canReset) {
        mgr.m_canReset = false;
        mgr.m_stopIndex = 0;
        RebuildList(0);
        FillBags();
        UICommonMethod::SetActive(m_effect.Get(), false);
    } else if (!isInit || !m_filled) {
        // A page first filled after its start still needs its bags.
        FillBags();
    }
    // The tick mirrors the saved choice to skip the light, the same key that FirstSuccess tests.
    UICommonMethod::SetActive(m_check.Get(), UIManager::instance().DontShowAgain(m_dontShowName));
    FreshData();
}

void LuckyBag::FreshData() {
    if (!_act)
        return;
    // Progress is read again from the manager each time, so FuDaiFresh needs to bring no data of
    // its own.
    _activity_data = FuDaiMgr::ProgressOf(_act->activity_id());
    costCoin = OperateTexts::IntAt(OperateTexts::Split(_act->param1(), ';'), 0);
    UICommonMethod::SetLabel(m_costMoney.Get(), std::to_string(costCoin));
    UICommonMethod::SetLabel(m_count.Get(), std::to_string(_activity_data.value2()));
    // A zero value1 means the next draw is free: the price is hidden and the free label takes its
    // place. OnClickDraw uses the same test to skip the money check.
    const bool paid = _activity_data.value1() != 0;
    if (Engine::UI::Label* cost = m_costMoney.Get())
        cost->sceneObject()->set_active(paid);
    UICommonMethod::SetActive(m_freelbl.Get(), !paid);
    for (std::size_t k = 0; k < kDayPrizes && k < m_dayList.size(); ++k) {
        // Progress prizes follow the ring bags in both names and positions. With 12 bags, k = 0
        // reads m_names[12] and the prize at position 13.
        const std::size_t at = FuDaiMgr::kRingBags + k;
        const std::string title =
            at < m_names.size() ? OperateTexts::Split(m_names[at], ',')[0] : std::string();
        if (FuDaiDayItem* day = m_dayList[k].Get())
            day->InitData(GetPrizeByIndex(static_cast<std::int32_t>(at) + 1), title, _activity_data);
    }
}

void LuckyBag::OnClickDraw() {
    // Light leaves this true after a finished run; unless it is cleared, the next run would skip
    // its closing laps.
    isOver = false;
    if (!_act)
        return;
    // Bag space is tested before money, so a player short of both hears about the bag. Neither
    // refusal raises the mask.
    if (GameHelpers::playerData().GetNullBoxCount() < kMinFreeCells) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kBagFull));
        return;
    }
    if (_activity_data.value1() != 0 && GameHelpers::playerData().m_gold < costCoin) {
        UIHelper::ShowNoGold();
        return;
    }
    // The mask goes up before the request leaves, to cover the page while the draw runs. ShowWon
    // or EndRefused takes it down.
    UICommonMethod::SetActive(m_mask.Get(), true);
    UICommonMethod::SetActive(m_effect.Get(), false);
    FuDaiMgr::instance().ReqFirstLuck(_act->activity_id());
}

void LuckyBag::EndRefused() {
    // A refused phase leaves the draw over: the player may try again.
    UICommonMethod::SetActive(m_mask.Get(), false);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(kRefused), FuDaiMgr::instance().m_lastRefusal));
}

void LuckyBag::FirstSuccess() {
    FuDaiMgr& mgr = FuDaiMgr::instance();
    if (mgr.m_lastRefusal != 0) {
        EndRefused();
        return;
    }
    // The bag is looked for by its m_index, not by its place in m_list, because the list is
    // rotated after each light.
    bool onRing = false;
    for (const auto& bag : m_list)
        onRing = onRing || (bag && bag->m_index == mgr.m_stopIndex);
    // Without a bag to stop on the light would run its laps for nothing and never confirm.
    if (UIManager::instance().DontShowAgain(m_dontShowName) || !onRing) {
        // Skipping the light also skips its rotation, so m_list keeps its present order.
        mgr.ReqSecondLuck();
        return;
    }
    StartRoutine(Light());
}

// Only one bag is enlarged at a time: the previous one returns to normal size first. A null node
// therefore just clears the highlight.
void LuckyBag::SetSelectPos(Engine::Transform* node) {
    if (Engine::Transform* last = m_preSelelct.Get())
        last->set_localScale({1, 1, 1});
    if (node)
        node->set_localScale(m_bigScal);
    m_preSelelct = node;
}

std::vector<float> LuckyBag::FirstLapWaits() {
    std::vector<float> waits;
    constexpr int kBags = FuDaiMgr::kRingBags;
    float t = 0.05f;
    for (int i = 0; i < kBags; ++i) {
        if (i < 6) {
            const int s = i == 0 ? 0 : (i + 1) * (i + 1);
            t = static_cast<float>(36 - s) * 0.001f + 0.05f;
        } else if (i > kBags - 6) {
            t = static_cast<float>((i + 6 - kBags) * (i + 6 - kBags)) * 0.018f + 0.05f;
        }
        waits.push_back(t);
    }
    return waits;
}

// Lights one bag after another, quickly gathering speed, then slowing down, and ends on the stop
// bag before asking for the second phase. The timing depends on the number of bags in m_list.
Engine::Routine LuckyBag::Light() {
    const int count = static_cast<int>(m_list.size());
    const auto light = [this](int i) {
        // The loops below run to kRingBags while the list may hold fewer bags, so places past its
        // end light nothing.
        if (i >= 0 && i < static_cast<int>(m_list.size()))
            if (FuDaiItem* bag = m_list[static_cast<std::size_t>(i)].Get())
                SetSelectPos(bag->transform());
    };
    float t = 0.05f;
    for (int i = 0; i < FuDaiMgr::kRingBags; ++i) {
        light(i);
        if (i < 6) {
            // The waits shrink from 0.086 s at i = 0 through 0.082 s at i = 1 to 0.05 s at i = 5,
            // which speeds the light up.
            const int s = i == 0 ? 0 : (i + 1) * (i + 1);
            t = static_cast<float>(36 - s) * 0.001f + 0.05f;
            co_await Engine::Seconds{t};
        } else if (i == count - 6) {
            // With 12 bags this is reached at i = 6: the light finishes the lap, makes one more
            // full lap and passes six further bags, all at the 0.05 s reached before.
            for (int k = i + 1; k < FuDaiMgr::kRingBags; ++k) {
                light(k);
                co_await Engine::Seconds{t};
            }
            for (int k = 0; k < FuDaiMgr::kRingBags; ++k) {
                light(k);
                co_await Engine::Seconds{t};
            }
            for (int k = 0; k < 6; ++k) {
                light(k);
                co_await Engine::Seconds{t};
            }
            co_await Engine::Seconds{t};
        } else if (i > count - 6) {
            // The waits now grow with the square of the step: with 12 bags, 0.068 s at i = 7,
            // 0.122 s at i = 8 and 0.5 s at i = 11. The last value of t also sets the pace of the
            // closing laps.
            t = static_cast<float>((i + 6 - count) * (i + 6 - count)) * 0.018f + 0.05f;
            co_await Engine::Seconds{t};
        } else {
            co_await Engine::Seconds{t};
        }
    }
    FuDaiMgr& mgr = FuDaiMgr::instance();
    for (int lap = 0; lap < 12; ++lap) {
        if (isOver)
            break;
        // Closing laps start at the front of the list. At 0.5 s a bag, a stop bag in place 3 is
        // reached after 1.5 s.
        for (int k = 0; k < FuDaiMgr::kRingBags && k < count; ++k) {
            light(k);
            FuDaiItem* bag = m_list[static_cast<std::size_t>(k)].Get();
            if (bag && bag->m_index == mgr.m_stopIndex) {
                // Ends the outer loop as well, which tests this flag before each lap. The stop bag
                // adds no wait, so the second request follows at once.
                isOver = true;
                break;
            }
            co_await Engine::Seconds{t};
        }
    }
    // The stop bag was checked for before the light began, so a lap always ends on it.
    mgr.ReqSecondLuck();
    SetSelectPos(nullptr);
    // The list now begins at the child numbered by the stop index, so the next light sets out from
    // there.
    ResetlistIndex();
}

void LuckyBag::ResetlistIndex() {
    RebuildList(FuDaiMgr::instance().m_stopIndex);
}

void LuckyBag::SceondSuccess() {
    FuDaiMgr& mgr = FuDaiMgr::instance();
    if (mgr.m_lastRefusal != 0) {
        EndRefused();
        return;
    }
    // Cleared first, so that a search without a match cannot leave the bag of an earlier win for
    // ShowWon to use.
    _stopItem = Engine::Ref<FuDaiItem>();
    for (const auto& bag : m_list)
        if (bag && bag->m_index == mgr.m_stopIndex) {
            _stopItem = bag;
            break;
        }
    if (FuDaiItem* stop = _stopItem.Get())
        if (Engine::SceneObject* effect = m_effect.Get()) {
            // The effect is moved under the won bag and then centred on it, as position and scale
            // here are relative to the parent.
            effect->transform()->SetParent(stop->transform(), false);
            effect->transform()->set_localPosition({0, 0, 0});
            // The size depends on the digits in the icon name, and '3' is tested before '2': a
            // name with both gets 450, one with only '2' gets 400, and one with neither gets 200.
            const std::string icon = stop->m_icon ? stop->m_icon->spriteName() : std::string();
            const float scale = icon.find('3') != std::string::npos   ? 450.f
                                : icon.find('2') != std::string::npos ? 400.f
                                                                      : 200.f;
            effect->transform()->set_localScale({scale, scale, scale});
            effect->set_active(true);
        }
    StartRoutine(ShowWon());
}

// Waits a second so the effect can be seen before the pop-up opens. The mask is lifted before the
// bag is looked at, so the page is freed even when no stop bag was found.
Engine::Routine LuckyBag::ShowWon() {
    co_await Engine::Seconds{1.0f};
    UICommonMethod::SetActive(m_mask.Get(), false);
    if (FuDaiItem* stop = _stopItem.Get())
        if (FuDaiPop* pop = m_pop.Get())
            pop->SetData(stop->m_props, GameHelpers::Language(kWonTitle), true);
}

void LuckyBag::OnclcikCheck() {
    Engine::SceneObject* check = m_check.Get();
    if (!check)
        return;
    check->set_active(!check->active());
    // Read after the toggle, so this is the new state: a visible tick stores the key and a hidden
    // one removes it.
    if (check->active())
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

void LuckyBag::OnclickDesBtn() {
    if (!_act)
        return;
    // The description is set only if the window did open.
    if (auto* intro =
            UIManager::instance().OpenUI<UICommonIntroduce>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        intro->SetLabelIntro(_act->desc1());
}
