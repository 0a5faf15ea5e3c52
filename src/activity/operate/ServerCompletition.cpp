#include "activity/operate/ServerCompletition.h"

#include <algorithm>

#include "activity/operate/OperateTexts.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<ServerCompletition> ServerCompletition::s_class =
    Engine::ClassInfo<ServerCompletition>("ServerCompletition");

void ServerCompletition::OnShow() {
    OpenServerActivity::OnShow();
    mNowTypeDic = ServerCompletitionManager::instance().GetDataType();
    if (mType == 0 && !mNowTypeDic.empty())
        mType = mNowTypeDic.begin()->first;
    Refresh();
}

void ServerCompletition::Refresh() {
    std::vector<Entry> entries = ServerCompletitionManager::instance().GetDataList(mType);
    // With nothing running of the kind the page keeps what it showed.
    if (entries.empty())
        return;
    m_shown = Ordered(std::move(entries));
}

std::vector<ServerCompletition::Entry> ServerCompletition::Ordered(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const bool aCan = a.isfinish() == 1, bCan = b.isfinish() == 1;
        if (aCan != bCan)
            return aCan;
        const bool aOpen = a.isfinish() != 2, bOpen = b.isfinish() != 2;
        if (aOpen != bOpen)
            return aOpen;
        return a.id() < b.id();
    });
    return entries;
}

std::string ServerCompletition::TargetText(const Entry& entry) {
    const std::vector<std::string> parts = OperateTexts::Split(entry.condition(), ';');
    const std::int32_t first = OperateTexts::IntAt(parts, 0);
    switch (entry.type()) {
        case 0:
            return {};
        case 1:
            return Format(
                entry.des(), entry.conf_num(),
                GameHelpers::instance().GetTransmigrationLevel(first, OperateTexts::IntAt(parts, 1)));
        case 3: {
            std::string name;
            std::int32_t level = 0;
            ServerCompletitionManager::GetWingInfo(first, name, level);
            return Format(entry.des(), entry.conf_num(), name, level);
        }
        case 6:
        case 7: {
            const OperateTexts::StageStar at =
                OperateTexts::ToStageStar(first, UICimeliaDataMgr::instance().m_StepsStar);
            return Format(entry.des(), entry.conf_num(), at.stage, at.star);
        }
        default:
            return Format(entry.des(), entry.conf_num(), std::to_string(first));
    }
}

std::int32_t ServerCompletition::ButtonText(std::int32_t isfinish) {
    switch (isfinish) {
        case 1:
            return 80044;
        case 2:
            return 301701004;
        case 3:
            return 1011200;
        default:
            return 730010;
    }
}
