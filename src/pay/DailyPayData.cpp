#include "pay/DailyPayData.h"

#include "platform/Singletons.h"

namespace {
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { DailyPayData::MyTurn = false; });
}  // namespace
