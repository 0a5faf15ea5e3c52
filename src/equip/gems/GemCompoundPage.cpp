#include "equip/forge/ForgePages.h"

namespace {

// The forge's gem tab: both panels reset on the forge's own tab events and read the bag by
// themselves.
[[maybe_unused]] const bool registered =
    ForgePages::Register(ForgePages::kGemCompound, [] { return std::make_unique<ForgePage>(); });

}  // namespace
