/*
 * Loads the quick-buy layout when the window starts and drops the static row when the singletons
 * are reset.
 */
#include "shop/UIQuickBuy.h"

#include "platform/ClassRegistry.h"
#include "platform/Singletons.h"

ORRIN_CLASS(UIQuickBuy, "UIQuickBuy");

namespace {
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { UIQuickBuy::data.reset(); });
}  // namespace

void UIQuickBuy::OnStart() {
    LoadLayout(Name, Name);
}
