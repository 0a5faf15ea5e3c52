/*
 * Turns UI event keys into names and connects the helpers' floating-text hook to the NewMessage
 * event, so that code holding only the hook can show a message.
 */
#include "ui/framework/UIEventManager.h"
#include "helpers/HelperHooks.h"

#include <iterator>

namespace {

constexpr const char* kNames[] = {UI_EVENT_KEYS(ORRIN_EVENT_KEY_NAME)};

struct HotFixKey {
    int value;
    const char* name;
};

#define UI_EVENT_HOTFIX_NAME(name, value) {value, #name},
constexpr HotFixKey kHotFixKeys[] = {UI_EVENT_HOTFIX_KEYS(UI_EVENT_HOTFIX_NAME)};
#undef UI_EVENT_HOTFIX_NAME

// The hot-update keys lie above the flat list, so no value has two names.
constexpr bool HotFixKeysAboveList() {
    // The flat list uses 0 to size - 1, so the lowest value allowed here equals its size.
    for (const HotFixKey& k : kHotFixKeys)
        if (k.value < static_cast<int>(std::size(kNames)))
            return false;
    return true;
}
static_assert(HotFixKeysAboveList());

}  // namespace

std::string ToString(UIEventEnum key) {
    const int v = static_cast<int>(key);
    // Searched first because these values lie beyond the end of kNames.
    for (const HotFixKey& k : kHotFixKeys)
        if (k.value == v)
            return k.name;
    return OrrinCommon::EventKeyName(kNames, v);
}

ORRIN_REGISTER {
    HelperHooks::FloatingText().Set(
        [](const std::string& text) { UIEM::instance().OnEvent(UIEventEnum::NewMessage, text); });
}
