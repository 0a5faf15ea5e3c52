#pragma once

#include <string>

#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

// A floating message over the game (the message event), under each of the names the windows call
// it by. A window brings the one it calls into its file-local namespace with a using-declaration,
// so that the files compiled together in one batch share one definition.
namespace FloatingText {

inline void Message(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}
inline void Floating(const std::string& text) {
    Message(text);
}

// A text of the language table, by id.
inline void Post(int id) {
    Message(GameHelpers::Language(id));
}
inline void Tip(int id) {
    Post(id);
}
inline void Notice(int id) {
    Post(id);
}

}  // namespace FloatingText
