#include "activity/operate/LianChongActivity.h"
#include "activity/hub/ActivityPanelParts.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<LianChongActivity> LianChongActivity::s_class =
    Engine::ClassInfo<LianChongActivity>("LianChongActivity")
        .Field("m_des", &LianChongActivity::m_des)
        .Field("m_time", &LianChongActivity::m_time)
        .Field("m_ItemList", &LianChongActivity::m_ItemList)
        .Field("_allDone", &LianChongActivity::_allDone);
const Engine::ClassInfo<lianchongItem> lianchongItem::s_class =
    Engine::ClassInfo<lianchongItem>("lianchongItem")
        .Field("m_gainBtn", &lianchongItem::m_gainBtn)
        .Field("m_noUse", &lianchongItem::m_noUse)
        .Field("m_done", &lianchongItem::m_done)
        .Field("m_goodsSp", &lianchongItem::m_goodsSp)
        .Field("m_count", &lianchongItem::m_count)
        .Field("m_title", &lianchongItem::m_title)
        .Field("m_outdate", &lianchongItem::m_outdate)
        .Method("OnClickGoods", &lianchongItem::OnClickGoods)
        .Method("OnClickGain", &lianchongItem::OnClickGain);
const Engine::ClassInfo<LianXuXiaoFeiActivity> LianXuXiaoFeiActivity::s_class =
    Engine::ClassInfo<LianXuXiaoFeiActivity>("LianXuXiaoFeiActivity")
        .Field("m_des", &LianXuXiaoFeiActivity::m_des)
        .Field("m_time", &LianXuXiaoFeiActivity::m_time)
        .Field("m_costRewardList", &LianXuXiaoFeiActivity::m_costRewardList)
        .Field("m_doneObj", &LianXuXiaoFeiActivity::m_doneObj)
        .Field("m_procressObj", &LianXuXiaoFeiActivity::m_procressObj)
        .Field("m_allReward", &LianXuXiaoFeiActivity::m_allReward)
        .Field("m_gainBtn", &LianXuXiaoFeiActivity::m_gainBtn)
        .Field("m_over", &LianXuXiaoFeiActivity::m_over)
        .Field("m_effect", &LianXuXiaoFeiActivity::m_effect)
        .Method("OnGainBtnClick", &LianXuXiaoFeiActivity::OnGainBtnClick);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

constexpr int kLianChongDes = 8808032;
constexpr int kLianXiaoDes = 8808033;
constexpr int kEarned = 1013260;
constexpr int kNotEarned = 1013261;
// The grand prize's own title: titled as day seven, it read as a second copy of that day.
constexpr int kAllDays = 1013280;

// A card's title breaks before its bracket, so that the day's count stays whole on its own line
// in a card too narrow for both: "第一天充值（" over "1/1）" read as two broken pieces.
std::string Title(const std::string& text) {
    const std::string bracket = "（";
    const std::size_t at = text.find(bracket);
    return at == std::string::npos || at == 0 ? text : text.substr(0, at) + "\n" + text.substr(at);
}
constexpr int kEnded = 100501004;
constexpr int kWeek = 7;

// The new role's week counts down once a second until its ended text shows.
TimeTaskManager::TaskPtr StartCountDown(const Engine::Ref<Engine::UI::Label>& label,
                                        TimeTaskManager::TaskPtr& task) {
    return TimeTaskManager::instance().AddTask(
        [label, &task](const std::any&) {
            const std::string text = GameHelpers::GetCountDownByDay(kWeek);
            SetText(label, text);
            if (text == GameHelpers::Language(kEnded)) {
                TimeTaskManager::instance().RemoveTask(task);
                task.reset();
            }
        },
        0, 1, std::any());
}

}  // namespace

// --- continuous recharge ---

void LianChongActivity::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::LianChongUpdateDone, this, &LianChongActivity::InitShowList);
}

void LianChongActivity::OnEnable() {
    if (m_started)
        InitShowList();
}

void LianChongActivity::OnStart() {
    m_started = true;
    sceneObject()->set_active(true);
    SetText(m_des, GameHelpers::Language(kLianChongDes));
    if (!countDownTimer)
        countDownTimer = StartCountDown(m_time, countDownTimer);
    InitShowList();
}

void LianChongActivity::OnDestroy() {
    TimeTaskManager::instance().RemoveTask(countDownTimer);
    countDownTimer.reset();
    UIEM::instance().RemoveEvent(UIEventEnum::LianChongUpdateDone, this, &LianChongActivity::InitShowList);
}

void LianChongActivity::InitShowList() {
    const auto& items = LianChongMgr::instance()._dataList;
    if (!m_ItemList.empty() && items.size() > 1)
        GameHelpers::Constitute(m_ItemList, static_cast<int>(items.size()) - 1, false);
    m_sortList.clear();
    for (const newItem& item : items)
        if (item.day != 8)
            m_sortList.push_back(item);
    std::stable_sort(m_sortList.begin(), m_sortList.end(), [](const newItem& a, const newItem& b) {
        if (a.state != b.state)
            return a.state < b.state;
        return a.day < b.day;
    });
    for (std::size_t i = 0; i < m_ItemList.size() && i < m_sortList.size(); ++i)
        if (lianchongItem* row = m_ItemList[i].Get())
            row->InitData(m_sortList[i]);
    // The configuration is expected to hold the eighth reward; without it the row stays as it was.
    if (items.size() > 7)
        if (lianchongItem* all = _allDone.Get())
            all->InitData(items[7]);
}

void LianChongActivity::OnHide() {
    sceneObject()->set_active(false);
}

void lianchongItem::OnStart() {
    if (Engine::UI::Sprite* goods = m_goodsSp.Get())
        if (auto* button = goods->sceneObject()->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { OnClickGoods(); });
    if (Engine::SceneObject* gain = m_gainBtn.Get())
        if (auto* button = gain->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { OnClickGain(); });
}

void lianchongItem::InitData(const newItem& item) {
    _newItem = item;
    m_propData = PropData(item.id, item.num, item.isBind);
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(item.id);
    if (Engine::UI::Sprite* goods = m_goodsSp.Get())
        goods->set_spriteName(def ? std::string(def->m_bagicon) : std::string());
    SetText(m_count, item.num > 0 ? std::to_string(item.num) : std::string());
    const bool allDays = item.day == 8;
    const std::int32_t state = allDays ? LianChongMgr::instance().allsate : item.state;
    const std::string numeral = allDays ? std::string("七") : GameHelpers::GetNumChinese(item.day);
    SetActive(m_noUse, false);
    SetActive(m_gainBtn, false);
    SetActive(m_done, false);
    if (!allDays)
        SetActive(m_outdate, false);
    if (state == 1 || state == -1) {
        SetActive(state == 1 ? m_done : m_gainBtn, true);
        SetText(m_title, Title(Format(GameHelpers::Language(allDays ? kAllDays : kEarned), numeral, 1)));
        return;
    }
    SetText(m_title, Title(Format(GameHelpers::Language(allDays ? kAllDays : kNotEarned), numeral, 0)));
    // A day that was not earned and has passed shows as missed.
    if (!allDays && item.day < GameHelpers::LoginDayCountIgorenHour())
        SetActive(m_outdate, true);
    else
        SetActive(m_noUse, true);
}

void lianchongItem::OnClickGoods() {
    if (auto* tips = UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(_newItem.id), false);
}

void lianchongItem::OnClickGain() {
    LianChongMgr::ReqReward(_newItem.day);
}

// --- continuous spend ---

void LianXuXiaoFeiActivity::OnEnable() {
    SetActive(m_effect, false);
    InitData();
}

void LianXuXiaoFeiActivity::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::LianXiaoUpdateDone, this, &LianXuXiaoFeiActivity::InitData);
    m_listening = true;
    if (!countDownTimer)
        countDownTimer = StartCountDown(m_time, countDownTimer);
}

void LianXuXiaoFeiActivity::OnDestroy() {
    if (m_listening)
        UIEM::instance().RemoveEvent(UIEventEnum::LianXiaoUpdateDone, this, &LianXuXiaoFeiActivity::InitData);
    TimeTaskManager::instance().RemoveTask(countDownTimer);
    countDownTimer.reset();
}

void LianXuXiaoFeiActivity::UpdateProcress() {
    const int n = StepDown(GameHelpers::LoginDayCountIgorenHour());
    for (std::size_t k = 0; k < m_doneObj.size(); ++k)
        SetActive(m_doneObj[k], static_cast<int>(k) <= n);
    for (std::size_t k = 0; k < m_procressObj.size(); ++k)
        SetActive(m_procressObj[k], static_cast<int>(k) < n);
}

void LianXuXiaoFeiActivity::InitData() {
    UpdateProcress();
    const LianXuXiaoFeiMgr& mgr = LianXuXiaoFeiMgr::instance();
    SetText(m_des, Format(GameHelpers::Language(kLianXiaoDes), mgr.reward_percent));
    m_allcount = 0;
    SetActive(m_gainBtn, true);
    SetActive(m_over, false);
    for (const auto& [day, entry] : mgr._dataDic) {
        const std::int32_t rebate = LianXuXiaoFeiMgr::Rebate(mgr.reward_percent, entry.cost());
        m_allcount += rebate;
        // A day outside the week has no label to show it on.
        if (day >= 1 && static_cast<std::size_t>(day) <= m_costRewardList.size())
            SetText(m_costRewardList[static_cast<std::size_t>(day - 1)], std::to_string(rebate));
    }
    SetText(m_allReward, std::to_string(m_allcount));
    if (mgr.gainSuccess) {
        SetActive(m_gainBtn, false);
        SetActive(m_over, true);
    }
    if (StepDown(GameHelpers::LoginDayCountIgorenHour()) > 5 && m_allcount > 0)
        SetActive(m_effect, true);
}

void LianXuXiaoFeiActivity::OnGainBtnClick() {
    LianXuXiaoFeiMgr::instance().OnGainBtnClick();
}

void LianXuXiaoFeiActivity::Hide() {
    sceneObject()->set_active(false);
}
