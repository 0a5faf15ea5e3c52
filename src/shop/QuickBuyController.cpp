#include "shop/QuickBuyController.h"

#include "platform/Singletons.h"

namespace {
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { QuickBuyController::needNum = 0; });
}  // namespace
