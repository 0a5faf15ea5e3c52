/*
 * Passes three title messages on to the player's title data, and the first two to the activity
 * state as well. A gained title also opens the title window on its tip, while an expired one leads
 * to a notice.
 */
#include "growth/titles/TitleProcessers.h"

#include "activity/hub/ActivityManager.h"
#include "config/eConstDefine.h"
#include "core/Finder.h"
#include "growth/titles/UITitle.h"
#include "growth/titles/UTitleData.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_title);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_title);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_title_expired);

namespace NetWorkMessage {

void Processergs2c_open_title::process() {
    UTitleData::instance().InitHaveTitleByMsg(*m_ProtoObj);
    ActivityManager::instance().SetTitleState(*m_ProtoObj);
}

void Processergs2c_get_title::process() {
    UTitleData& titles = UTitleData::instance();
    titles.UpdateTotalAttributes();
    const std::int32_t id = m_ProtoObj->title_id();
    // Must be set before the window is shown, since the tip reads NewHaveTitleID to choose its
    // sprite.
    titles.NewHaveTitleID = id;
    titles.isGetNew = true;
    // If the layout is not loaded yet, ShowType(2) only records the type and the window applies it
    // on load.
    if (UITitle* window =
            UIManager::instance().OpenUI<UITitle>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        window->ShowType(2);
    ActivityManager::instance().SetTitleState(*m_ProtoObj);
    // This one title is requested at once, without waiting for the tip's button.
    if (id == GameHelpers::GetConstInt(eConstDefine::TitleShaChengBaZhu))
        titles.EquipTitleById(id);
}

void Processergs2c_title_expired::process() {
    UTitleData& titles = UTitleData::instance();
    titles.UpdateTotalAttributes();
    titles.ShowExpiredTips(m_ProtoObj->title_id());
}

}  // namespace NetWorkMessage
