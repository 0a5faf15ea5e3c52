/*
 * Fills the one-yuan window and drives its HUD button, both from the state in OnePayData. The
 * window lists the pack named by the activity row, and its one button either orders the offer
 * through VipPayManager or asks the server for the pack. Neither path changes the state here: a
 * later set_Bought raises the events that run Ref again. Both classes register their listener in
 * OnCreate and remove it in OnDestroy.
 */
#include "pay/OnePayInterface.h"

#include <string>

#include "activity/hub/ActivityText.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "pay/OnePayData.h"
#include "pay/UIOnePay.h"
#include "pay/VipPayManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<OnePayInterface> OnePayInterface::s_class =
    Engine::ClassInfo<OnePayInterface>("OnePayInterface")
        .Field("m_arr", &OnePayInterface::m_arr)
        .Field("m_button", &OnePayInterface::m_button)
        .Field("m_buttonObj", &OnePayInterface::m_buttonObj)
        .Field("m_closeBtn", &OnePayInterface::m_closeBtn);

const Engine::ClassInfo<OnPayButton> OnPayButton::s_class =
    Engine::ClassInfo<OnPayButton>("OnPayButton").Field("m_grid", &OnPayButton::m_grid);

using UICommon::UICommonMethod;

namespace {

void LogError(DebugTypeEnum category, const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(category, text);
}

// The pack's id, when the activity row names one.
bool RewardId(const ActivityDef& def, std::int32_t& id) {
    // False when the row's reward text does not parse as a number; both callers then skip the pack
    // without logging.
    return TableHelper::TryParseInt32(def.m_reward.view(), id);
}

}  // namespace

void OnePayInterface::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::OnePayShow, this, &OnePayInterface::Ref);
}

void OnePayInterface::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_buttonObj.Get(), [this](Engine::SceneObject*) { Jump(); });
    UICommonMethod::SetUiEventListenerClick(m_closeBtn.Get(), [this](Engine::SceneObject*) { Close(); });
}

void OnePayInterface::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OnePayShow, this, &OnePayInterface::Ref);
}

void OnePayInterface::Ref() {
    const ActivityDef* def = ActivityDefManagerInstance::instance().GetDataByID(defId);
    if (!def) {
        LogError(DebugTypeEnum::ResourseLog, "Activity 配置表缺少 37号ID的配置");
        return;
    }
    // A row that names no pack still gets its button text below, while a pack id missing from the
    // prize table ends the refresh before it.
    if (std::int32_t prizeId = 0; RewardId(*def, prizeId)) {
        const ActivityPrizeDef* prize = ActivityPrizeDefManagerInstance::instance().GetDataByID(prizeId);
        if (!prize) {
            LogError(DebugTypeEnum::ResourseLog,
                     "Activityprize 配置表缺少 " + std::to_string(prizeId) + "号ID的配置");
            return;
        }
        if (!prize->m_awardItems.empty()) {
            const std::int32_t sex = GameHelpers::playerInfo().m_sex;
            // Entries are split by ";" and their parts by ",". "1001,5,0,1" puts five of item 1001
            // in the slot for sex 1 alone, while "1001,5,0" has no fourth part and suits both. The
            // third part is not read, but an entry without it is skipped.
            const auto entries = SplitText(prize->m_awardItems.view(), ";");
            for (std::size_t i = 0; i < entries.size() && i < m_arr.size(); ++i) {
                Prop* slot = m_arr[i].Get();
                const auto parts = SplitText(entries[i], ",");
                if (!slot || parts.size() <= 2)
                    continue;
                std::int32_t item = 0;
                std::int32_t count = 0;
                // 2 stands for either sex and holds unless a fourth part replaces it.
                std::int32_t forSex = 2;
                const bool read = TableHelper::TryParseInt32(parts[0], item) &&
                                  TableHelper::TryParseInt32(parts[1], count) &&
                                  (parts.size() == 3 || TableHelper::TryParseInt32(parts[3], forSex));
                if (read && (forSex == sex || forSex == 2))
                    slot->Set(PropData(item, count, false));
                else
                    slot->Reset();
            }
        }
    }
    // State 2 needs no text, since set_Bought closes the window on reaching it.
    const std::int32_t bought = OnePayData::instance().Bought();
    if (bought == 0)
        UICommonMethod::SetLabel(m_button.Get(), GameHelpers::Language(70339));
    else if (bought == 1)
        UICommonMethod::SetLabel(m_button.Get(), GameHelpers::Language(80034));
}

void OnePayInterface::Jump() {
    // Reads the state at the moment of the tap, so the one button orders at 0, claims at 1 and
    // does nothing at any other value.
    switch (OnePayData::instance().Bought()) {
        case 0: {
            // The offer comes with the pay list; it goes by the shared road, so this order holds
            // the one-order flag like every other.
            VipPayManager& pay = VipPayManager::instance();
            const std::shared_ptr<Pay> item = pay.OnePayInfo();
            if (!item) {
                LogError(DebugTypeEnum::OtherLog, "没有一元购的配置信息");
                return;
            }
            pay.Paid(item);
            return;
        }
        case 1: {
            const ActivityDef* def = ActivityDefManagerInstance::instance().GetDataByID(defId);
            if (!def) {
                LogError(
                    DebugTypeEnum::OtherLog,
                    "cmd_c2gs_get_active_award error, not found activity def by id:" + std::to_string(defId));
                return;
            }
            if (std::int32_t prizeId = 0; RewardId(*def, prizeId)) {
                ProtoNetWorkMessage::c2gs_get_active_award request;
                request.set_id(def->m_iD);
                request.set_order(1);
                MapServer::instance().Send(&request,
                                           ProtoNetWorkMessage::GameCode::cmd_c2gs_get_active_award);
            }
            return;
        }
        default:
            return;
    }
}

void OnePayInterface::Close() {
    UIManager::instance().CloseUI<UIOnePay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void OnPayButton::OnCreate() {
    // Despite the event's name, Ref may also show the button: set_Bought raises this event for 0
    // as well as for 2.
    UIEM::instance().AddEvent(UIEventEnum::CloseOnePayButton, this, &OnPayButton::Ref);
}

void OnPayButton::OnStart() {
    // A state set before this button began listening raised its event too early for it, so the
    // button reads the state once by itself.
    Ref();
}

void OnPayButton::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::CloseOnePayButton, this, &OnPayButton::Ref);
}

void OnPayButton::Ref() {
    // The button is hidden before the layout calls, so the grids are arranged without it. For
    // state 2 set_Bought has already raised Ref_Grid once; the one below follows the hiding.
    UICommonMethod::SetActive(sceneObject(), OnePayData::instance().Bought() != 2);
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    UIEM::instance().OnEvent(UIEventEnum::Ref_Grid, 0);
}
