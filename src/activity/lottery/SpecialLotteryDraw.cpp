/*
 * Runs one library's draw page from click to prizes, together with its result panel and its
 * preview. Init has to run before a draw, since it reads the prices and the free count out of act
 * and selects the progress record that Value1 reads. A click goes through OnClickDraw, DrawCheck
 * and, for paid draws, PaidChecks to StartDraw, which sends the request through SpecialLotteryMgr.
 * The answer comes back as the SpecialLotteryDrawFresh event, and OnDrawFresh either reports the
 * refusal or starts ShowResult. The result panel takes the prizes from the manager's _drawRec, and
 * m_curType and costcoin from the draw page.
 */
#include "activity/lottery/SpecialLotteryDraw.h"

#include <algorithm>
#include <string>

#include "activity/operate/OperateActivityMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "items/windows/characterWHouseItem.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SpecialLotteryDraw> SpecialLotteryDraw::s_class =
    Engine::ClassInfo<SpecialLotteryDraw>("SpecialLotteryDraw")
        .Field("m_zhanshiList", &SpecialLotteryDraw::m_zhanshiList)
        .Field("m_alphaGroup", &SpecialLotteryDraw::m_alphaGroup)
        .Field("m_shouEffect", &SpecialLotteryDraw::m_shouEffect)
        .Field("m_mask", &SpecialLotteryDraw::m_mask)
        .Field("m_oneCoin", &SpecialLotteryDraw::m_oneCoin)
        .Field("m_freelbl", &SpecialLotteryDraw::m_freelbl)
        .Field("m_onelbl", &SpecialLotteryDraw::m_onelbl)
        .Field("m_twolbl", &SpecialLotteryDraw::m_twolbl)
        .Field("m_threelbl", &SpecialLotteryDraw::m_threelbl)
        .Field("m_des", &SpecialLotteryDraw::m_des)
        .Field("m_zhanshi", &SpecialLotteryDraw::m_zhanshi)
        .Field("m_viewWnd", &SpecialLotteryDraw::m_viewWnd)
        .Method("OnClickOne", &SpecialLotteryDraw::OnClickOne)
        .Method("OnClickTen", &SpecialLotteryDraw::OnClickTen)
        .Method("OnClickTwenty", &SpecialLotteryDraw::OnClickTwenty)
        .Method("OnClickPreview", &SpecialLotteryDraw::OnClickPreview);

const Engine::ClassInfo<SpecialLotteryZhanShi> SpecialLotteryZhanShi::s_class =
    Engine::ClassInfo<SpecialLotteryZhanShi>("SpecialLotteryZhanShi")
        .Field("m_zhanshiGrid", &SpecialLotteryZhanShi::m_zhanshiGrid)
        .Field("m_zhanshiScroll", &SpecialLotteryZhanShi::m_zhanshiScroll)
        .Field("m_zhanshiMoneyObj", &SpecialLotteryZhanShi::m_zhanshiMoneyObj)
        .Field("m_cost", &SpecialLotteryZhanShi::m_cost)
        .Field("m_freelbl", &SpecialLotteryZhanShi::m_freelbl)
        .Field("m_zhanshiList", &SpecialLotteryZhanShi::m_zhanshiList)
        .Field("m_draw", &SpecialLotteryZhanShi::m_draw)
        .Field("m_covered", &SpecialLotteryZhanShi::m_covered)
        .Method("OnClickAgain", &SpecialLotteryZhanShi::OnClickAgain)
        .Method("OnClickOk", &SpecialLotteryZhanShi::OnClickOk);

const Engine::ClassInfo<SpecialLotteryViewWnd> SpecialLotteryViewWnd::s_class =
    Engine::ClassInfo<SpecialLotteryViewWnd>("SpecialLotteryViewWnd")
        .Field("m_showList", &SpecialLotteryViewWnd::m_showList)
        .Field("m_scroll", &SpecialLotteryViewWnd::m_scroll)
        .Field("m_grid", &SpecialLotteryViewWnd::m_grid)
        .Field("m_covered", &SpecialLotteryViewWnd::m_covered)
        .Method("OnClickOk", &SpecialLotteryViewWnd::OnClickOk);

namespace {

using UICommon::UICommonMethod;

constexpr const char* kHouseFull = "仓库空间不足";

void Float(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}
bool Shown(const Engine::Component* c) {
    return c && c->sceneObject()->activeInHierarchy();
}
// A panel opened over the draw page shows alone: nothing of the page lies under its face or takes
// a tap through it.
void ShowCovered(const std::vector<Engine::Ref<Engine::SceneObject>>& covered, bool on) {
    for (const auto& part : covered)
        UICommonMethod::SetActive(part.Get(), on);
}

}  // namespace

// --- draw view ---

void SpecialLotteryDraw::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SpecialLotteryDrawFresh, this, &SpecialLotteryDraw::OnDrawFresh);
}

void SpecialLotteryDraw::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SpecialLotteryDrawFresh, this,
                                 &SpecialLotteryDraw::OnDrawFresh);
    TimeTaskManager::instance().RemoveTask(freshTimer);
    freshTimer.reset();
}

void SpecialLotteryDraw::OnEnable() {
    UICommonMethod::SetActive(m_shouEffect.Get(), false);
    UICommonMethod::SetActive(m_mask.Get(), false);
    for (const auto& tween : m_alphaGroup)
        if (Engine::UI::TweenAlpha* t = tween.Get())
            t->set_value(1);
}

void SpecialLotteryDraw::OnDisable() {
    UICommonMethod::SetActive(m_zhanshi.Get(), false);
    UICommonMethod::SetActive(m_viewWnd.Get(), false);
    UICommonMethod::SetActive(m_mask.Get(), false);
}

std::int32_t SpecialLotteryDraw::Value1() const {
    const auto* data = SpecialLotteryMgr::instance().activityData();
    return data ? data->value1() : 0;
}

// ShowResult calls this again after a successful draw, so its steps have to bear repeating:
// isFirst keeps the showcase from being filled a second time and freshTimer keeps a second
// rotation from starting. act must be filled in beforehand, as Parse and the record lookup both
// read it.
void SpecialLotteryDraw::Init(const std::vector<std::int32_t>& ids, std::int32_t index) {
    m_showStrs = ids;
    // Libraries count from 1 and the config arrays from 0, so index 2 reads libraryDesc[1]. The
    // clamp turns an index of 0 into 1 and one of 5 into 3, which keeps the lookup inside the
    // three entries.
    m_index = std::clamp(index, 1, 3);
    costs = SpecialLotteryConfig::Parse(act);
    UICommonMethod::SetLabel(m_des.Get(), costs.libraryDesc[static_cast<std::size_t>(m_index - 1)]);
    if (isFirst) {
        for (std::size_t i = 0; i < m_zhanshiList.size() && i < ids.size(); ++i)
            if (Prop* prop = m_zhanshiList[i].Get())
                prop->Set(PropData(ids[i], 1, false));
        isFirst = false;
    }
    if (!freshTimer) {
        // The task outlives this call, so it holds a Ref and asks it at each tick, where a
        // captured this could dangle.
        Engine::Ref<SpecialLotteryDraw> self(this);
        freshTimer = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                if (SpecialLotteryDraw* view = self.Get())
                    view->Rotate();
            },
            0, 2, std::any());
    }
    OperateActivityMgr& operate = OperateActivityMgr::instance();
    // A player without a progress record gets an empty one, so that activityData() has something
    // to find and RecSpecialLottery something to count the draw in.
    if (!operate.GetActivityDataById(act.activity_id())) {
        ProtoNetWorkMessage::operate_activity_data fresh;
        fresh.set_activity_id(act.activity_id());
        operate.AddActivityData(fresh);
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
    UIEM::instance().OnEvent(UIEventEnum::UpdateActivityBtn);
    // Has to come before the Value1 calls below, which read the record of the activity chosen
    // here.
    SpecialLotteryMgr::instance().set_activityData(act.activity_id());
    UICommonMethod::SetLabel(m_onelbl.Get(), costs.priceTexts[0]);
    UICommonMethod::SetLabel(m_twolbl.Get(), costs.priceTexts[1]);
    UICommonMethod::SetLabel(m_threelbl.Get(), costs.priceTexts[2]);
    freecount = costs.freeCount;
    // With 3 free draws and value1 at 1, the label shows 2 left and the coin part is hidden. From
    // value1 3 on, the coin part returns.
    const bool free = Value1() < freecount;
    UICommonMethod::SetActive(m_oneCoin.Get(), !free);
    UICommonMethod::SetActive(m_freelbl.Get(), free);
    if (free)
        UICommonMethod::SetLabel(m_freelbl.Get(), Format("免费寻龙{0}次", freecount - Value1()));
}

void SpecialLotteryDraw::Rotate() {
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    // The indexes in each list are distinct, so a tick writes no cell twice and takes no entry of
    // m_showStrs twice. Prizes and cells are paired by position: chosen 0, 4, 7 with slots 1, 2, 8
    // puts prize 4 into cell 2. With two prizes in all, at most two cells change.
    const std::vector<std::int32_t> chosen =
        mgr.RandomIndexList(static_cast<std::int32_t>(m_showStrs.size()), 3);
    const std::vector<std::int32_t> slots = mgr.RandomIndexList(kShowcase, 3);
    for (std::size_t n = 0; n < chosen.size() && n < slots.size(); ++n) {
        const auto slot = static_cast<std::size_t>(slots[n]);
        if (slot < m_zhanshiList.size())
            if (Prop* prop = m_zhanshiList[slot].Get())
                prop->Set(PropData(m_showStrs[static_cast<std::size_t>(chosen[n])], 1, false));
    }
}

void SpecialLotteryDraw::OnClickDraw(std::int32_t kind) {
    // After a click accepted at frame 100, clicks up to frame 114 are dropped and one at frame 115
    // passes. A dropped click leaves LastClickFrame alone, so fast tapping does not prolong the
    // wait. The start value of -1000 lets a first click through.
    const std::int64_t frame = Engine::Time::frameCount();
    if (frame - LastClickFrame <= kClickGap)
        return;
    LastClickFrame = frame;
    m_curType = std::clamp(kind, 1, 3);
    needGridCount = m_curType == 1 ? 1 : m_curType == 2 ? 10 : 20;
    DrawCheck();
}

void SpecialLotteryDraw::DrawCheck() {
    ItemManager& items = GameHelpers::playerData().m_items;
    const std::int32_t freeSpace =
        items.MAX_lotteryBox() -
        static_cast<std::int32_t>(items.GetSpecialLotteryHouseItemListRefresh().size());
    // FreeDraw looks at m_curType, which OnClickDraw has just set, so ten and twenty draws are
    // paid even while free draws are left. A free draw skips the price question and the gold test
    // but still needs room in the house.
    if (FreeDraw()) {
        costcoin = costs.prices[0];
        if (freeSpace < needGridCount)
            Float(kHouseFull);
        else
            StartDraw();
        return;
    }
    costcoin = costs.prices[static_cast<std::size_t>(m_curType - 1)];
    UIManager& ui = UIManager::instance();
    if (ui.DontShowAgain(m_dontShowName)) {
        PaidChecks(freeSpace);
        return;
    }
    UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    Engine::Ref<SpecialLotteryDraw> self(this);
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text, Format("是否花费{0}元宝寻龙", costcoin),
        GameHelpers::Language(70002), close, GameHelpers::Language(70001),
        [self, close, freeSpace] {
            close();
            if (SpecialLotteryDraw* view = self.Get())
                view->PaidChecks(freeSpace);
        },
        false, "本次登录不再提示",
        [](bool on) {
            if (on)
                UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
            else
                UIManager::instance().RemoveDontShowAgain(m_dontShowName);
        });
}

void SpecialLotteryDraw::PaidChecks(std::int32_t freeSpace) {
    // Gold is tested before room, so a player short of both is told about the gold. Having exactly
    // costcoin is enough.
    if (GameHelpers::playerData().m_gold < costcoin)
        UIHelper::ShowNoGold();
    else if (freeSpace < needGridCount)
        Float(kHouseFull);
    else
        StartDraw();
}

void SpecialLotteryDraw::StartDraw() {
    // Drawing again from the open result panel plays no effect and raises no mask. ShowResult
    // skips its one-second wait in the same case.
    if (!Shown(m_zhanshi.Get())) {
        // Switching off and on again restarts an effect that is still active from an earlier draw.
        UICommonMethod::SetActive(m_shouEffect.Get(), false);
        UICommonMethod::SetActive(m_shouEffect.Get(), true);
        UICommonMethod::SetActive(m_mask.Get(), true);
        for (const auto& tween : m_alphaGroup)
            if (Engine::UI::TweenAlpha* t = tween.Get())
                t->PlayForward();
    }
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    // Read before the request goes out, since the answer raises value1 and can turn the same
    // question to false.
    const bool free = FreeDraw();
    static constexpr const char* kSuffix[] = {"寻龙1次", "寻龙10次", "寻龙20次"};
    // Reported once the server has taken the ingots.
    mgr.m_pendingSpend = SpecialLotteryMgr::PendingSpend{
        m_eventName + (free ? "免费寻龙1次" : kSuffix[m_curType - 1]), free ? 0 : costcoin};
    // Sent after m_pendingSpend is in place, because RecSpecialLottery takes that entry when the
    // answer comes.
    mgr.ReqSpecialLottery(m_curType, act.activity_id(), m_index);
}

void SpecialLotteryDraw::OnDrawFresh() {
    // The subscription lasts while the page is hidden, so an answer that arrives then is dropped
    // here and opens no result panel.
    if (!sceneObject()->activeInHierarchy())
        return;
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    if (mgr.m_lastRefusal != 0) {
        // A refused draw leaves nothing to show: lift the mask so the buttons take clicks again.
        const std::int32_t code = mgr.m_lastRefusal;
        mgr.m_lastRefusal = 0;
        if (!Shown(m_zhanshi.Get()))
            ResetEffect();
        m_curType = -1;
        Float(Format(GameHelpers::Language(kRefused), code));
        return;
    }
    StartRoutine(ShowResult());
}

Engine::Routine SpecialLotteryDraw::ShowResult() {
    // The manager has already counted the draw, so running Init again brings the free count and
    // its label up to date. Passing m_showStrs makes the assignment in Init a self-assignment,
    // which std::vector allows.
    Init(m_showStrs, m_index);
    co_await Engine::NextFrame{};
    // Gives the effect a second to play before the result covers it. A panel already on show is
    // refilled without that wait.
    if (!Shown(m_zhanshi.Get()))
        co_await Engine::Seconds{1.0f};
    if (SpecialLotteryZhanShi* result = m_zhanshi.Get()) {
        result->sceneObject()->set_active(true);
        // Can be zero or negative, because value1 goes on counting paid draws: 1 free draw and 3
        // made give -2, and UpdateData then shows the price.
        result->UpdateData(freecount - Value1());
        // The result takes over from the draw's mask, which would leave the window's close dark and
        // out of reach.
        UICommonMethod::SetActive(m_shouEffect.Get(), false);
        UICommonMethod::SetActive(m_mask.Get(), false);
    }
}

void SpecialLotteryDraw::OnClickPreview() {
    if (SpecialLotteryViewWnd* view = m_viewWnd.Get())
        view->Show(m_showStrs);
}

void SpecialLotteryDraw::ResetEffect() {
    UICommonMethod::SetActive(m_shouEffect.Get(), false);
    UICommonMethod::SetActive(m_mask.Get(), false);
    for (const auto& tween : m_alphaGroup)
        if (Engine::UI::TweenAlpha* t = tween.Get()) {
            t->PlayReverse();
            t->ResetToBeginning();
        }
}

// --- result panel ---

void SpecialLotteryZhanShi::OnEnable() {
    ShowCovered(m_covered, false);
}

void SpecialLotteryZhanShi::OnDisable() {
    ShowCovered(m_covered, true);
}

void SpecialLotteryZhanShi::UpdateData(std::int32_t freeLeft) {
    SpecialLotteryDraw* draw = m_draw.Get();
    // Only a single draw can be offered free again. After a ten-draw the price shows even with
    // free draws left. The price is the last draw's costcoin, which DrawCheck sets to the single
    // price for free draws too, so the panel has a figure to show once the last free draw is used.
    if (draw && draw->m_curType == 1 && freeLeft >= 1) {
        UICommonMethod::SetLabel(m_freelbl.Get(), Format(GameHelpers::Language(kFreeLeft), freeLeft));
        UICommonMethod::SetActive(m_freelbl.Get(), true);
        UICommonMethod::SetActive(m_zhanshiMoneyObj.Get(), false);
    } else {
        UICommonMethod::SetActive(m_freelbl.Get(), false);
        UICommonMethod::SetActive(m_zhanshiMoneyObj.Get(), true);
        UICommonMethod::SetLabel(m_cost.Get(), std::to_string(draw ? draw->costcoin : 0));
    }
    const auto& rec = SpecialLotteryMgr::instance()._drawRec;
    const int count = rec ? rec->dragon_items_size() : 0;
    GameHelpers::Constitute(m_zhanshiList, count, false);
    // All cells go dark first and the first count of them are lit again, so a single draw after a
    // twenty-draw leaves one cell in view.
    for (const auto& cell : m_zhanshiList)
        UICommonMethod::SetActive(cell.Get(), false);
    for (int i = 0; i < count && i < static_cast<int>(m_zhanshiList.size()); ++i)
        if (characterWHouseItem* cell = m_zhanshiList[static_cast<std::size_t>(i)].Get()) {
            cell->sceneObject()->set_active(true);
            cell->SetData(std::make_shared<Item>(rec->dragon_items(i).item_data_id()),
                          eShowGoodTipsType::SHOW_NOTHING);
        }
    if (Engine::UI::Grid* grid = m_zhanshiGrid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_zhanshiScroll.Get())
        scroll->ResetPosition();
}

void SpecialLotteryZhanShi::OnClickAgain() {
    // Goes through OnClickDraw, so a repeated draw meets the same click gap, price question and
    // room test as the page's own buttons.
    if (SpecialLotteryDraw* draw = m_draw.Get())
        draw->OnClickDraw(draw->m_curType == 2 ? 2 : draw->m_curType == 1 ? 1 : 3);
}

void SpecialLotteryZhanShi::OnClickOk() {
    if (SpecialLotteryDraw* draw = m_draw.Get()) {
        draw->ResetEffect();
        draw->m_curType = -1;
    }
    sceneObject()->set_active(false);
}

// --- preview ---

void SpecialLotteryViewWnd::OnEnable() {
    ShowCovered(m_covered, false);
}

void SpecialLotteryViewWnd::OnDisable() {
    ShowCovered(m_covered, true);
}

void SpecialLotteryViewWnd::Show(const std::vector<std::int32_t>& ids) {
    sceneObject()->set_active(true);
    showCount = static_cast<std::int32_t>(ids.size());
    GameHelpers::Constitute(m_showList, showCount, false);
    // The cells are reused from one opening to the next, so those past the end of ids are reset
    // and do not keep prizes from an earlier list.
    for (std::size_t i = 0; i < m_showList.size(); ++i)
        if (Prop* prop = m_showList[i].Get()) {
            if (i < ids.size())
                prop->Set(PropData(ids[i], 1, false));
            else
                prop->Reset();
        }
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        grid->Reposition();
        // More than 12 prizes put the grid at topPos, 12 or fewer at bottomPos: 13 gives y 135 and
        // 12 gives y 78.
        grid->transform()->set_localPosition(showCount > kOneScreen ? topPos : bottomPos);
    }
}

void SpecialLotteryViewWnd::OnClickOk() {
    sceneObject()->set_active(false);
}
