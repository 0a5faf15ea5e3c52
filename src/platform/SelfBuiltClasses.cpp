#include "platform/SelfBuiltClasses.h"

#include <set>

namespace Engine {

namespace {
// Filled by static registrations of every library, so made on first use.
std::set<std::string, std::less<>>& Names() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace

void SelfBuiltClasses::Add(std::string className) {
    Names().insert(std::move(className));
}

bool SelfBuiltClasses::Contains(std::string_view className) {
    return Names().find(className) != Names().end();
}

}  // namespace Engine
