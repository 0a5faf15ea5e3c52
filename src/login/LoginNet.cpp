/*
 * Opens and closes the common hint for the login code and holds the sink that can take requests in
 * place of the connections.
 */
#include "login/LoginNet.h"

#include "helpers/GameHelpers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace LoginNet {

// Empty until someone assigns to it through the returned reference; while it is empty the send
// templates use the real connections.
Sink& sink() {
    static Sink s;
    return s;
}

void OpenHint(const NetworkHelper::Hint& hint) {
    if (NetworkHelper::bridge().openHint) {
        NetworkHelper::bridge().openHint(hint);
        return;
    }
    UICommonHint* window = UIManager::instance().OpenUI<UICommonHint>();
    if (!window)
        return;
    // A non-empty text wins over textId, which is looked up only when the text is empty.
    window->SetHint(static_cast<HintType>(hint.type),
                    hint.text.empty() ? GameHelpers::Language(hint.textId) : hint.text,
                    GameHelpers::Language(hint.buttonTextId), hint.onButton);
}

void OpenTextHint(int textId) {
    NetworkHelper::Hint hint;
    hint.textId = textId;
    hint.onButton = [] { CloseHint(); };
    OpenHint(hint);
}

void OpenTextHint(const std::string& text) {
    NetworkHelper::Hint hint;
    hint.text = text;
    hint.onButton = [] { CloseHint(); };
    OpenHint(hint);
}

// Checks its own hook, separately from OpenHint, so a test double has to set both.
void CloseHint() {
    if (NetworkHelper::bridge().closeHint)
        NetworkHelper::bridge().closeHint();
    else
        UIManager::instance().CloseUI<UICommonHint>();
}

}  // namespace LoginNet
