/*
 * Collects message handler classes in one list that Register appends to during static
 * initialisation and both lookups scan in order. Nothing here locks.
 */
#include "core/Finder.h"

namespace ClassFinder {
namespace {

struct Entry {
    std::string space;
    std::string name;
    bool isAbstract;
    bool hasId;
    int id;
    Finder::GetBuilder getBuilder;
};

std::vector<Entry>& Registry() {
    // Made on the first call, since registrations in other files may run before this file's own
    // statics; never freed, so it survives static destruction.
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

}  // namespace

int Finder::Register(std::string spaceName, std::string className, bool isAbstract, bool hasId, int id,
                     GetBuilder getBuilder) {
    Registry().push_back(
        {std::move(spaceName), std::move(className), isAbstract, hasId, id, std::move(getBuilder)});
    return static_cast<int>(Registry().size());
}

void Finder::FindClassByID(const std::string& spaceName,
                           std::unordered_map<int, MessageBase::Builder*>& table) {
    table = {};
    for (const Entry& e : Registry()) {
        if (e.space != spaceName || e.isAbstract || !e.hasId)
            continue;
        // A class without a getter still claims its ID, with a null builder.
        table[e.id] = e.getBuilder ? e.getBuilder() : nullptr;
    }
}

std::vector<std::string> Finder::GetClasses(const std::string& nameSpace) {
    std::vector<std::string> out;
    for (const Entry& e : Registry())
        if (e.space == nameSpace)
            out.push_back(e.name);
    return out;
}

}  // namespace ClassFinder
