/*
 * Runs a lottery's entry page, where the player picks one of three libraries and can open the
 * house of won items. An activity arrives from the manager on enable or by event, and Init copies
 * it, parses its configuration, fills the labels and starts a repeating task that redraws the
 * showcases. The entry and draw views replace each other: choosing a library hands its items to
 * the draw view, and going back or a new Init returns to the entry view. The house count has its
 * own event and refresh.
 */
#include "activity/lottery/SpecialLottery.h"

#include "activity/lottery/SpecialLotteryCangKu.h"
#include "activity/lottery/SpecialLotteryDraw.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/operate/OperatePageRules.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "pay/UIVipPrepaid.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The registered click methods take no arguments, so the library buttons go through
// OnClickLibrary1 to OnClickLibrary3, which pass the number on.
const Engine::ClassInfo<SpecialLottery> SpecialLottery::s_class =
    Engine::ClassInfo<SpecialLottery>("SpecialLottery")
        .Field("m_alltime", &SpecialLottery::m_alltime)
        .Field("m_des", &SpecialLottery::m_des)
        .Field("m_title_1", &SpecialLottery::m_title_1)
        .Field("m_title_2", &SpecialLottery::m_title_2)
        .Field("m_title_3", &SpecialLottery::m_title_3)
        .Field("m_cangkulbl", &SpecialLottery::m_cangkulbl)
        .Field("m_enterView", &SpecialLottery::m_enterView)
        .Field("m_drawView", &SpecialLottery::m_drawView)
        .Field("m_cangKu", &SpecialLottery::m_cangKu)
        .Field("m_firstPropList", &SpecialLottery::m_firstPropList)
        .Field("m_secondPropList", &SpecialLottery::m_secondPropList)
        .Field("m_thirdPropList", &SpecialLottery::m_thirdPropList)
        .Field("m_cangkuEffect", &SpecialLottery::m_cangkuEffect)
        .Field("m_cangkuEffect_2", &SpecialLottery::m_cangkuEffect_2)
        .Method("OnClickLibrary1", &SpecialLottery::OnClickLibrary1)
        .Method("OnClickLibrary2", &SpecialLottery::OnClickLibrary2)
        .Method("OnClickLibrary3", &SpecialLottery::OnClickLibrary3)
        .Method("OnClickBack", &SpecialLottery::OnClickBack)
        .Method("OnClickCangKu", &SpecialLottery::OnClickCangKu)
        .Method("OnClickRecharge", &SpecialLottery::OnClickRecharge)
        .Method("OnClickClose", &SpecialLottery::OnClickClose);

namespace {

using UICommon::UICommonMethod;

// The libraries' own names: 一号奖库, 二号奖库, 三号奖库.
constexpr std::int32_t kLibraryNames[] = {1013638, 1013639, 1013640};
// "活动时间:", before the period.
constexpr std::int32_t kPeriod = 730007;

}  // namespace

void SpecialLottery::OnCreate() {
    auto& ui = UIEM::instance();
    // A lambda has no member pointer to identify it, so nullptr is registered in that place and
    // OnDestroy must pass nullptr as well to find this entry.
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::SpecialLotteryInit, this, nullptr,
        [this](const ProtoNetWorkMessage::operate_activity* act) { Init(act); });
    ui.AddEvent(UIEventEnum::SpecialLotteryFresh, this, &SpecialLottery::FreshCangKu);
    // Each library is named before the activity's own names arrive, and keeps it where they give none.
    UICommonMethod::SetLabel(m_title_1.Get(), GameHelpers::Language(kLibraryNames[0]));
    UICommonMethod::SetLabel(m_title_2.Get(), GameHelpers::Language(kLibraryNames[1]));
    UICommonMethod::SetLabel(m_title_3.Get(), GameHelpers::Language(kLibraryNames[2]));
}

// The Init handler captures a raw this, so it has to be removed before the page goes away. The
// task holds a Ref, but would stay scheduled if it were not removed here.
void SpecialLottery::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::SpecialLotteryInit, this, nullptr);
    ui.RemoveEvent(UIEventEnum::SpecialLotteryFresh, this, &SpecialLottery::FreshCangKu);
    TimeTaskManager::instance().RemoveTask(freshTimer);
    freshTimer.reset();
}

// Takes the first activity in the manager's list. When the lottery is closed or the list is empty,
// the page stays as it is until SpecialLotteryInit arrives.
void SpecialLottery::OnEnable() {
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    if (mgr.IsOpen() && !mgr.m_specialLotteryActDefList.empty())
        Init(&mgr.m_specialLotteryActDefList.front());
}

// Runs again on later enables and events, so its steps must bear repeating. A null activity leaves
// the current state untouched.
void SpecialLottery::Init(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    // The page and the draw view each keep a copy, so neither depends on the caller's pointer
    // after this call.
    _act = *act;
    if (SpecialLotteryDraw* draw = m_drawView.Get())
        draw->act = *act;
    UICommonMethod::SetLabel(m_alltime.Get(),
                             GameHelpers::Language(kPeriod) + OperatePageRules::DateRangeText(*act));
    // Parsed before the description, the titles and Rotate, which all read m_config.
    m_config = SpecialLotteryConfig::Parse(*act);
    UICommonMethod::SetLabel(m_des.Get(), m_config.choiceDesc);
    // Falls back one title at a time: if only titles[1] is empty, the second library shows text
    // 1013639 and the other two keep the activity's names.
    const auto title = [this](std::size_t k) {
        return m_config.titles[k].empty() ? GameHelpers::Language(kLibraryNames[k]) : m_config.titles[k];
    };
    UICommonMethod::SetLabel(m_title_1.Get(), title(0));
    UICommonMethod::SetLabel(m_title_2.Get(), title(1));
    UICommonMethod::SetLabel(m_title_3.Get(), title(2));
    // Puts the player back on the library choice, even if the draw view was open when the activity
    // arrived.
    UICommonMethod::SetActive(m_enterView.Get(), true);
    if (SpecialLotteryDraw* draw = m_drawView.Get())
        draw->sceneObject()->set_active(false);
    // Fills the showcases right away instead of leaving them to the task's first run.
    Rotate();
    // Keeps a single task however often Init runs; without the check, each enable would add
    // another one rotating the same showcases. The task reads m_config when it fires, so it picks
    // up a newer activity by itself.
    if (!freshTimer) {
        Engine::Ref<SpecialLottery> self(this);
        freshTimer = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                if (SpecialLottery* page = self.Get())
                    page->Rotate();
            },
            0, 2, std::any());
    }
    FreshCangKu();
}

// Picks random positions in each library's id list and puts those items in its showcase slots. The
// positions index ids directly, so they must lie from 0 to ids.size() - 1.
void SpecialLottery::Rotate() {
    SpecialLotteryMgr& mgr = SpecialLotteryMgr::instance();
    const std::array<std::vector<Engine::Ref<Prop>>*, 3> lists{&m_firstPropList, &m_secondPropList,
                                                               &m_thirdPropList};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<std::int32_t>& ids = m_config.libraryItems[k];
        // m_indexs is reused for the three libraries and ends up holding the last one's picks.
        m_indexs = mgr.RandomIndexList(static_cast<std::int32_t>(ids.size()), kShowcase);
        // Stops at the shorter of the picks and the slots: with 4 picks and 3 slots, the fourth
        // pick is dropped; with 2 picks and 4 slots, the last two slots keep their former items.
        for (std::size_t j = 0; j < m_indexs.size() && j < lists[k]->size(); ++j)
            if (Prop* prop = (*lists[k])[j].Get())
                prop->Set(PropData(ids[static_cast<std::size_t>(m_indexs[j])], 1, false));
    }
}

// Reads the house's items afresh, so the count and both effects agree. The effects show as soon as
// one item is waiting and go out when the house is empty.
void SpecialLottery::FreshCangKu() {
    ItemManager& items = GameHelpers::playerData().m_items;
    itemList = items.GetSpecialLotteryHouseItemListRefresh();
    UICommonMethod::SetLabel(m_cangkulbl.Get(), Format("{0}/{1}", itemList.size(), items.MAX_lotteryBox()));
    UICommonMethod::SetActive(m_cangkuEffect.Get(), !itemList.empty());
    UICommonMethod::SetActive(m_cangkuEffect_2.Get(), !itemList.empty());
}

// Libraries are numbered from 1 but stored from 0, so k = 3 reads index 2. The range check keeps k
// - 1 inside the arrays, and a missing draw view returns before the entry view is hidden, which
// would leave the page blank.
void SpecialLottery::OnClickLibrary(std::int32_t k) {
    if (k < 1 || k > 3)
        return;
    SpecialLotteryDraw* draw = m_drawView.Get();
    if (!draw)
        return;
    UICommonMethod::SetActive(m_enterView.Get(), false);
    draw->sceneObject()->set_active(true);
    draw->isFirst = true;
    draw->Init(m_config.libraryItems[static_cast<std::size_t>(k - 1)], k);
    draw->m_eventName = m_config.titles[static_cast<std::size_t>(k - 1)];
}

// Only swaps the views; the parsed configuration stays, so another library can be chosen without a
// new Init.
void SpecialLottery::OnClickBack() {
    UICommonMethod::SetActive(m_enterView.Get(), true);
    if (SpecialLotteryDraw* draw = m_drawView.Get())
        draw->sceneObject()->set_active(false);
}

// The house does not fill itself when enabled, so it is refreshed here after being activated.
void SpecialLottery::OnClickCangKu() {
    if (SpecialLotteryCangKu* house = m_cangKu.Get()) {
        house->sceneObject()->set_active(true);
        house->FreshCangKuData();
    }
}

// The lottery panel is closed before the prepaid window opens. If OpenUI gives no window, choosing
// its page is skipped.
void SpecialLottery::OnClickRecharge() {
    UIManager& ui = UIManager::instance();
    ui.ClearState();
    ui.CloseUI<UISpecialLotteryPanel>();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

void SpecialLottery::OnClickClose() {
    UIManager::instance().ClearState();
    UIManager::instance().CloseUI<UISpecialLotteryPanel>();
}
