#include "pvp/NewShaBaKeManager.h"

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

void CloseHint() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

}  // namespace

void NewShaBaKeManager::GoToNewShaBaKe() {
    if (!m_isOpen)
        return;
    m_isOpen = false;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(303000008), GameHelpers::Language(70002),
        [] { CloseHint(); }, GameHelpers::Language(70001),
        [] {
            CloseHint();
            // The castle-war map's transfer is the siege window's; until it is built the
            // offer only closes.
            DebugHelper::LogWarning(DebugTypeEnum::UI, "castle war: no map transfer in this build");
        });
}
