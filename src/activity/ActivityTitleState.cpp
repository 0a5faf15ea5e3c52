/*
 * Keeps the title activity's state from two server messages: a title list replaces the stored
 * copy, while a gained title is appended once.
 */
#include <algorithm>

#include "activity/ActivityManager.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

void ActivityManager::SetTitleState(const ProtoNetWorkMessage::gs2c_open_title& msg) {
    m_titleState = std::make_shared<ProtoNetWorkMessage::gs2c_open_title>(msg);
}

void ActivityManager::SetTitleState(const ProtoNetWorkMessage::gs2c_get_title& msg) {
    if (std::find(m_gainedTitles.begin(), m_gainedTitles.end(), msg.title_id()) == m_gainedTitles.end())
        m_gainedTitles.push_back(msg.title_id());
    // Runs for a repeated title too, as only the append is conditional.
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RewardActivityReminder);
}
