#include "activity/ActivityManager.h"

void ActivityManager::CheckByItem(std::int32_t itemId, std::int32_t number) {
    // The hub holds no exchange activity with prize counts yet, so there is nothing to recount.
    (void)itemId;
    (void)number;
}
