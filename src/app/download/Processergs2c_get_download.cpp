/*
 * Stores whether the reported state is 1 in GameHelpers::HasDownload and, if so, closes the
 * download window when it is showing and hides the button on the main HUD; with other states the
 * UI is left as it is.
 */
#include "app/download/Processergs2c_get_download.h"

#include "app/download/UIDownload.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMain.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_download);

namespace NetWorkMessage {

void Processergs2c_get_download::process() {
    GameHelpers::HasDownload = m_ProtoObj->state() == 1;
    if (!GameHelpers::HasDownload)
        return;
    if (UIDownload* window = UIManager::instance().GetUI<UIDownload>())
        if (window->isActiveAndEnabled())
            UIManager::instance().CloseUI<UIDownload>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (UIMain* hud = UIManager::instance().GetUI<UIMain>())
        hud->HideDownBtn();
}

}  // namespace NetWorkMessage
