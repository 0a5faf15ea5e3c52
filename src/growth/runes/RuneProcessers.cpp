/*
 * Turns the server's two rune messages into changes of RuneStoneManager and into what the player
 * sees of them. A full list is stored first, then the lowest runes are worked out from it and the
 * red dots re-evaluated. An upgrade answer goes to the manager before its code is shown, as a
 * shortage dialog or as a floating line of text.
 */
#include "growth/runes/RuneProcessers.h"

#include "core/Finder.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_all_runes);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_upgrade_rune);

namespace RuneDialogs {

void ShowEssenceShortage(int essenceLanguage, const std::string& command) {
    UIManager& windows = UIManager::instance();
    UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    hint->SetHint(HintType::Both | HintType::Text,
                  Format(GameHelpers::Language(302002004), GameHelpers::Language(essenceLanguage),
                         GameHelpers::Language(302001005)),
                  GameHelpers::Language(70002), close, GameHelpers::Language(901091), [close, command] {
                      // Runs when the button is pressed, after this function has returned, so
                      // `close` and `command` are captured by value. The two UIStrong statics are
                      // set before OpenUI so that they are in place when the page opens.
                      UIManager& ui = UIManager::instance();
                      ui.CloseAllUI();
                      close();
                      UIStrong::m_startIndex = 2;
                      UIStrong::m_rowIndex = 1;
                      UIStrong* strong = ui.OpenUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                      if (strong && !command.empty())
                          strong->SetCommand(command);
                  });
}

}  // namespace RuneDialogs

namespace NetWorkMessage {

void Processergs2c_get_all_runes::process() {
    RuneStoneManager& runes = RuneStoneManager::instance();
    runes.GetAllRunes(*m_ProtoObj);
    runes.GetLowestRune();
    RuneStoneManager::RefreshDots();
}

std::string Processergs2c_upgrade_rune::RefusalText(int errorcode) {
    switch (errorcode) {
        case 0:
        case 1:
        case 2:
            return {};
        case 3:
            return GameHelpers::Language(70052);
        case 4:
            return "解锁等级不足";
        case 5:
            return "前置未完成";
        case 6:
            return "该魂石已满级";
        default:
            return "咋回事???";
    }
}

void Processergs2c_upgrade_rune::process() {
    const int code = m_ProtoObj->errorcode();
    // Refusals go to the manager too: it must drop the oldest request for them, or later replies
    // would be matched with the wrong one.
    RuneStoneManager::instance().OnUpgradeReply(code);
    // Code 1 takes the superior essence text and 2 the normal one, as the upgrade panel does for
    // its own checks.
    if (code == 1 || code == 2)
        RuneDialogs::ShowEssenceShortage(code == 1 ? 302002003 : 302002002, {});
    else if (code != 0)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, RefusalText(code));
}

}  // namespace NetWorkMessage
