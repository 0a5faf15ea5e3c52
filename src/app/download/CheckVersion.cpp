/*
 * Waits until m_bSuc is true and then hands over to InitOver; separately, ShowTips opens a hint
 * whose button only closes it, and does nothing unless m_bNeedDownload is set.
 */
#include "app/download/CheckVersion.h"

#include <memory>

#include "app/init/InitSteps.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

void CheckVersion::Update(InitStatesData& data) {
    if (m_bSuc)
        data.m_machine->NextState(std::make_shared<InitOver>());
}

void CheckVersion::ShowTips() {
    if (!m_bNeedDownload)
        return;
    if (UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>())
        hint->SetHint(HintType::Text | HintType::Center, GameHelpers::Language(10097),
                      GameHelpers::Language(70001), [] { UIManager::instance().CloseUI<UICommonHint>(); });
}
