/*
 * Keeps one process-wide map from detail type to class name and maker. RegisterType fills it and
 * the first class to claim a type keeps it; MakeRegistered looks the type up and runs its maker,
 * giving null when there is none.
 */
#include <map>
#include <set>
#include <string>

#include "activity/ActivityDataBase.h"
#include "core/DebugHelper.h"

namespace {

struct Registered {
    std::string className;
    ActivityDataBase::ActivityMaker make;
};

// Filled by the registration lines during static initialisation, read afterwards.
std::map<int, Registered>& Registry() {
    // Built on first use, so registrations from other source files work in any order of static
    // initialisation.
    static std::map<int, Registered> registry;
    return registry;
}

}  // namespace

bool ActivityDataBase::RegisterType(int detailType, const char* className, ActivityMaker make) {
    auto [it, added] = Registry().emplace(detailType, Registered{className, std::move(make)});
    if (!added) {
        static std::set<int> logged;
        if (logged.insert(detailType).second)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "activity type " + std::to_string(detailType) +
                                                               " is taken by " + it->second.className +
                                                               ", not registered for " + className);
    }
    return added;
}

std::shared_ptr<ActivityDataBase> ActivityDataBase::MakeRegistered(int detailType) {
    const auto it = Registry().find(detailType);
    return it == Registry().end() || !it->second.make ? nullptr : it->second.make();
}
