#include "equip/forge/ForgePages.h"

namespace {

// The forge's god-cast tab: its list and page follow the god-cast events by themselves.
[[maybe_unused]] const bool registered =
    ForgePages::Register(ForgePages::kGodCast, [] { return std::make_unique<ForgePage>(); });

}  // namespace
