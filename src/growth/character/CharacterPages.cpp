/*
 * Keeps one map from page name to factory, which page files fill at static initialisation and
 * callers query by name.
 */
#include "growth/character/CharacterPages.h"

#include <unordered_map>

namespace CharacterPages {
namespace {

// Built on the first call, so a static initialiser in another file can register before this file's
// own statics are set up.
std::unordered_map<std::string, Factory>& Table() {
    static std::unordered_map<std::string, Factory> table;
    return table;
}

}  // namespace

bool Register(const std::string& name, Factory factory) {
    Table()[name] = std::move(factory);
    return true;
}

// An unknown name and an empty factory both give null.
std::unique_ptr<CharacterPage> Create(const std::string& name) {
    const auto it = Table().find(name);
    return it == Table().end() || !it->second ? nullptr : it->second();
}

bool Has(const std::string& name) {
    return Table().contains(name);
}

}  // namespace CharacterPages
