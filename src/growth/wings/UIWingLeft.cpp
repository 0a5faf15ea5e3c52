/*
 * Shows one wing row with its costs and blessing, and turns button presses into training requests.
 * Ref loads the row and fills the cost slots, and until it has found one a press sends nothing.
 * Both buttons go through LevelUpFunc to DelayReq, which either sends one request or ends the loop
 * with a hint or a purchase offer. Stopping works through an event: StopLoop sets the flags and
 * raises it, and ResetBtnsState answers by restoring the labels and dropping the timer. The stop
 * flag is static and so common to all pages, while the timer belongs to one page.
 */
#include "growth/wings/UIWingLeft.h"

#include <algorithm>
#include <string>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// Pairs string names with members. m_pos, m_states, m_statesValue and m_grid are not declared by
// this class but inherited through UIWingInfo. The two button callbacks are registered by name,
// while the clicks on the material icons are wired in OnCreate.
const Engine::ClassInfo<UIWingLeft> UIWingLeft::s_class =
    Engine::ClassInfo<UIWingLeft>("UIWingLeft")
        .Field("m_pos", &UIWingLeft::m_pos)
        .Field("m_states", &UIWingLeft::m_states)
        .Field("m_statesValue", &UIWingLeft::m_statesValue)
        .Field("m_grid", &UIWingLeft::m_grid)
        .Field("m_name", &UIWingLeft::m_name)
        .Field("m_level", &UIWingLeft::m_level)
        .Field("m_needPlume", &UIWingLeft::m_needPlume)
        .Field("m_needCoin", &UIWingLeft::m_needCoin)
        .Field("m_needStone", &UIWingLeft::m_needStone)
        .Field("m_havePlume", &UIWingLeft::m_havePlume)
        .Field("m_haveCoin", &UIWingLeft::m_haveCoin)
        .Field("m_haveStone", &UIWingLeft::m_haveStone)
        .Field("m_StoneLabel", &UIWingLeft::m_StoneLabel)
        .Field("m_PlumeLabel", &UIWingLeft::m_PlumeLabel)
        .Field("m_bar", &UIWingLeft::m_bar)
        .Field("m_per", &UIWingLeft::m_per)
        .Field("m_effect", &UIWingLeft::m_effect)
        .Field("m_plumeBtn", &UIWingLeft::m_plumeBtn)
        .Field("m_stoneBtn", &UIWingLeft::m_stoneBtn)
        .Field("m_OneKeyLvUpBtn", &UIWingLeft::m_OneKeyLvUpBtn)
        .Field("m_StartLvUpBtn", &UIWingLeft::m_StartLvUpBtn)
        .Field("m_OneKeyLabel", &UIWingLeft::m_OneKeyLabel)
        .Field("m_StartLvLabel", &UIWingLeft::m_StartLvLabel)
        .Method("StartBtnCallback", &UIWingLeft::StartBtnCallback)
        .Method("AutoBtnCallback", &UIWingLeft::AutoBtnCallback);

namespace {

using UICommon::UICommonMethod;

// The number is the amount needed, not the amount owned: a need of 5 gives "[00ff00]5[-]" in green
// when the stock covers it and "[ff0000]5[-]" in red when it does not.
std::string Coloured(std::int32_t count, bool enough) {
    return Format(enough ? "[00ff00]{0}[-]" : "[ff0000]{0}[-]", count);
}

std::int32_t BindCoin() {
    return GameHelpers::playerData().m_bindCoin;
}

// Reaches the ResetBtnsState of each subscribed page, not just the caller's. It has an effect only
// while isStop is true.
void Raise() {
    UIEM::instance().OnEvent(UIEventEnum::RemoveWingOneKeyLvUpOn);
}

// The item shown is built from its id alone and not taken from the bag. If the window does not
// open, the click does nothing.
void Tips(std::int32_t itemId, eShowGoodTipsType kind) {
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(kind, std::make_shared<Item>(itemId), false);
}

}  // namespace

void UIWingLeft::OnCreate() {
    // The row's value is divided by 1000 and then held to the minimum: 500 gives 0.5, while 50
    // would give 0.05 and is raised to 0.1.
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(48);
    // A missing or zero row would make a timer that never waits.
    intensifyInterval = std::max(kMinInterval, (row ? static_cast<float>(row->m_value_int) : 0.0f) / 1000.0f);
    UIEM::instance().AddEvent(UIEventEnum::RemoveWingOneKeyLvUpOn, this, &UIWingLeft::ResetBtnsState);
    UICommonMethod::SetUiEventListenerClick(
        m_plumeBtn.Get(), [this](Engine::SceneObject*) { Tips(itemsID[0], eShowGoodTipsType::SHOW_COMPER); });
    // The slot is read at click time, not now, because SetNeed changes it with every row. Id 0
    // means the row has no second material, so there is nothing to show.
    UICommonMethod::SetUiEventListenerClick(m_stoneBtn.Get(), [this](Engine::SceneObject*) {
        if (itemsID[1] != 0)
            Tips(itemsID[1], eShowGoodTipsType::SHOW_OTHER);
    });
}

// Restores the labels when the page appears, unless a loop is running: ResetBtnsState returns
// early while isStop is false.
void UIWingLeft::OnEnable() {
    Raise();
}

// A hidden page must not go on spending. Only the page that started the loop stops it here, since
// isOnekeyOn is its own flag.
void UIWingLeft::OnDisable() {
    if (isOnekeyOn)
        StopLoop();
}

// Both the event subscription and the timer's callback hold this page's raw pointer, so both have
// to go before the object does.
void UIWingLeft::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::RemoveWingOneKeyLvUpOn, this, &UIWingLeft::ResetBtnsState);
    if (m_TaskDelayReq) {
        TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
        m_TaskDelayReq.reset();
    }
}

void UIWingLeft::StopLoop() {
    // The flag must be set before the event is raised, because ResetBtnsState keeps the timer as
    // long as isStop is false.
    isStop = true;
    isOnekeyOn = false;
    Raise();
}

// Id 0 marks an unused slot and counts as satisfied, so a row with one material is not held up by
// the second slot.
bool UIWingLeft::Enough(std::int32_t itemId, std::int32_t count) {
    return itemId == 0 || UIHelper::GetItemNumber(itemId) >= count;
}

// An unknown id leaves the page as it was, with the former row still the one that gets trained.
void UIWingLeft::Ref(std::int32_t wingId) {
    const WingDef* row = WingDefManagerInstance::instance().GetDataByID(wingId);
    if (!row)
        return;
    // DelayReq and SetEffectState read this pointer together with the slots filled by SetNeed,
    // which is why the effect is worked out last.
    m_def = row;
    SetWing(row);
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(row->m_name));
    SetNeed(*row);
    SetBar(*row);
    SetLevel(m_level.Get(), row->m_level);
    SetEffectState();
}

// Splits the cost cell into the two slots: "101,5;102,3" gives itemsID {101, 102} and nums {5, 3}.
// Entries after the second are ignored.
void UIWingLeft::SetNeed(const WingDef& row) {
    // Only the second slot is cleared up front, so a row with one material does not inherit the
    // stone of the row before. With an empty cell or an empty first entry the first slot keeps its
    // former values.
    itemsID[1] = nums[1] = 0;
    const std::string_view cost(row.m_cost_item);
    if (!cost.empty()) {
        const auto entries = SplitCell(cost, ';');
        for (std::size_t i = 0; i < entries.size() && i < itemsID.size(); ++i) {
            if (entries[i].empty())
                continue;
            const auto parts = SplitCell(entries[i], ',');
            // Zeroed before parsing, so an entry without a comma, such as "101", ends with a count
            // of 0 instead of an old one.
            itemsID[i] = nums[i] = 0;
            TableHelper::TryParseInt32(parts[0], itemsID[i]);
            if (parts.size() > 1)
                TableHelper::TryParseInt32(parts[1], nums[i]);
        }
    }
    const std::int32_t havePlume = UIHelper::GetItemNumber(itemsID[0]);
    const std::int32_t haveStone = itemsID[1] != 0 ? UIHelper::GetItemNumber(itemsID[1]) : 0;
    // The material icons draw their items, and the first names its item as the second does.
    const ItemDef* plume = ItemDefManagerInstance::instance().GetDataByID(itemsID[0]);
    UICommonMethod::SetSprite(m_plumeBtn.Get(), plume ? std::string(plume->m_bagicon) : std::string());
    UICommonMethod::SetLabel(m_PlumeLabel.Get(), plume ? std::string(plume->m_name) : std::string());
    if (itemsID[1] != 0) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemsID[1]);
        UICommonMethod::SetSprite(m_stoneBtn.Get(), def ? std::string(def->m_bagicon) : std::string());
        UICommonMethod::Show(m_stoneBtn.Get());
        UICommonMethod::Show(m_StoneLabel.Get() ? m_StoneLabel->sceneObject() : nullptr);
        UICommonMethod::SetLabel(m_StoneLabel.Get(),
                                 Format("[u]{0}[-]", def ? std::string(def->m_name) : ""));
        UICommonMethod::SetLabel(m_needStone.Get(), Coloured(nums[1], haveStone >= nums[1]));
    } else {
        // No second material: no icon that names none.
        UICommonMethod::Hide(m_stoneBtn.Get());
        UICommonMethod::Hide(m_StoneLabel.Get() ? m_StoneLabel->sceneObject() : nullptr);
    }
    UICommonMethod::SetLabel(m_needPlume.Get(), Coloured(nums[0], havePlume >= nums[0]));
    UICommonMethod::SetLabel(m_needCoin.Get(), Coloured(row.m_cost_coin, BindCoin() >= row.m_cost_coin));
    UICommonMethod::SetLabel(m_haveCoin.Get(), UIHelper::GetBindCoin(false));
    UICommonMethod::SetLabel(m_havePlume.Get(), std::to_string(havePlume));
    UICommonMethod::SetLabel(m_haveStone.Get(), std::to_string(haveStone));
}

void UIWingLeft::SetBar(const WingDef& row) {
    Engine::UI::Button* oneKey = m_OneKeyLvUpBtn.Get();
    Engine::UI::Button* start = m_StartLvUpBtn.Get();
    // A next id of 0 marks the top row. The bar is shown full and both buttons are disabled, since
    // there is no row left to train towards.
    if (row.m_next_id == 0) {
        if (Engine::UI::ProgressBar* bar = m_bar.Get())
            bar->set_value(1);
        UICommonMethod::SetLabel(m_per.Get(), "MAX");
        if (oneKey)
            oneKey->set_isEnabled(false);
        if (start)
            start->set_isEnabled(false);
        UICommonMethod::SetLabel(m_OneKeyLabel.Get(), GameHelpers::Language(300003009));
        UICommonMethod::SetLabel(m_StartLvLabel.Get(), GameHelpers::Language(300003009));
        return;
    }
    const std::int32_t blessing = GameHelpers::playerData().m_wingLevelValue;
    // With a blessing of 30 and a row that asks for 120, the bar stands at 0.25 and the label
    // reads "30/120". A row that asks for 0 would divide by zero, so its bar stays empty.
    if (Engine::UI::ProgressBar* bar = m_bar.Get())
        bar->set_value(row.m_level_pray > 0
                           ? static_cast<float>(blessing) / static_cast<float>(row.m_level_pray)
                           : 0.0f);
    UICommonMethod::SetLabel(m_per.Get(), std::to_string(blessing) + "/" + std::to_string(row.m_level_pray));
    // Enabled again explicitly, because a top row shown earlier may have switched the buttons off.
    if (oneKey)
        oneKey->set_isEnabled(true);
    if (start)
        start->set_isEnabled(true);
}

// Lights the effect only when an attempt would really be sent. These are the same tests DelayReq
// makes: coin, both materials and a next row.
void UIWingLeft::SetEffectState() {
    const bool ready = m_def && BindCoin() >= m_def->m_cost_coin && Enough(itemsID[0], nums[0]) &&
                       Enough(itemsID[1], nums[1]) && m_def->m_next_id != 0;
    UICommonMethod::SetActive(m_effect.Get(), ready);
}

void UIWingLeft::StartBtnCallback() {
    type = 1;
    LevelUpFunc();
}

void UIWingLeft::AutoBtnCallback() {
    type = 2;
    LevelUpFunc();
}

// Kind 1 toggles the loop: the first press starts it and the next one cancels it. Kind 2 ends a
// running loop and makes a single attempt.
void UIWingLeft::LevelUpFunc() {
    if (type == 1) {
        if (isOnekeyOn) {
            if (!m_TaskDelayReq)
                return;
            isOnekeyOn = false;
            isStop = true;
            TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
            m_TaskDelayReq.reset();
            UICommonMethod::SetLabel(m_StartLvLabel.Get(), GameHelpers::Language(300003019));
            return;
        }
        // Both flags change before the timer exists. DelayReq raises the reset event after each
        // send, and with isStop still true ResetBtnsState would drop the timer at the first
        // request.
        isStop = false;
        isOnekeyOn = true;
        UICommonMethod::Hide(m_effect.Get());
        m_TaskDelayReq = TimeTaskManager::instance().AddTask([this](const std::any&) { DelayReq(); }, 0,
                                                             intensifyInterval, {});
        UICommonMethod::SetLabel(m_StartLvLabel.Get(), GameHelpers::Language(8807031));
        return;
    }
    if (type == 2) {
        // The second test also catches a loop started by another page, because isStop is shared.
        // The event raised by StopLoop then lets that page drop its timer.
        if (isOnekeyOn || !isStop)
            StopLoop();
        DelayReq();
        SetEffectState();
    }
}

// Tests coin first, then materials, then the next row. The first test that fails stops the loop
// before its window opens, so the timer cannot open the same window again every period.
void UIWingLeft::DelayReq() {
    const WingDef* def = m_def;
    if (!def)
        return;
    const std::int32_t coin = BindCoin();
    if (coin < def->m_cost_coin) {
        StopLoop();
        UIHelper::QuickToBuy(GameHelpers::GetConstInt(eConstDefine::CoinSupplement),
                             Format(GameHelpers::Language(300001008), GameHelpers::Language(80000001)),
                             def->m_cost_coin, coin);
        return;
    }
    if (Enough(itemsID[0], nums[0]) && Enough(itemsID[1], nums[1])) {
        if (def->m_next_id != 0) {
            ProtoNetWorkMessage::c2gs_wing_train request;
            request.set_type(type);
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wing_train);
            // During a loop this changes nothing, as isStop is false. After a one-key press it
            // puts the button labels back.
            Raise();
            m_lastWingId = GameHelpers::playerData().m_info.m_wings;
            m_lastType = type;
            return;
        }
        StopLoop();
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(900049));
        UICommonMethod::SetLabel(m_OneKeyLabel.Get(), GameHelpers::Language(8807030));
        UICommonMethod::SetLabel(m_StartLvLabel.Get(), GameHelpers::Language(300003019));
        return;
    }
    StopLoop();
    // At least one material is short here, so if the first is enough it must be the second. Owning
    // 5 of 5 and 1 of 3 gives index 1, and the offer names that item with 3 needed and 1 owned.
    const std::size_t shortOne = Enough(itemsID[0], nums[0]) ? 1 : 0;
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(itemsID[shortOne]);
    UIHelper::QuickToBuy(itemsID[shortOne],
                         Format(GameHelpers::Language(320364), item ? std::string(item->m_name) : ""),
                         nums[shortOne], UIHelper::GetItemNumber(itemsID[shortOne]));
}

// Answers the event for any page. While a loop runs it must do nothing, or the event raised after
// each request would end that loop.
void UIWingLeft::ResetBtnsState() {
    if (!isStop)
        return;
    UICommonMethod::SetLabel(m_OneKeyLabel.Get(), GameHelpers::Language(8807030));
    UICommonMethod::SetLabel(m_StartLvLabel.Get(), GameHelpers::Language(300003019));
    if (m_TaskDelayReq) {
        TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
        m_TaskDelayReq.reset();
    }
}
