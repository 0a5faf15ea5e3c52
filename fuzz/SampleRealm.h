#pragma once

// The local server's shared state for its fuzz targets: the account store in memory and the rule
// tables of the test tree's packed sample data, as the server's own tests read them.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "Realm.h"
#include "core/DebugHelper.h"
#include "platform/Log.h"

namespace Fuzz {

inline std::string SampleResources() {
    if (const char* dir = std::getenv("ORRIN_RESOURCES"))
        return dir;
#ifdef ORRIN_BINARY_DIR
    return std::string(ORRIN_BINARY_DIR) + "/resources";
#else
    return "resources";
#endif
}

inline void LoadSampleRealm(DevServer::Realm& realm, const char* target) {
    Engine::Log::SetEcho(false);
    // The handlers' refusal lines would cost more than the handlers themselves.
    std::cerr.setstate(std::ios::badbit);
    DebugHelper::m_debug = false;
    DebugHelper::m_debugWarn = false;
    DebugHelper::m_debugError = false;
    std::string error;
    const std::string resources = SampleResources();
    if (!realm.data.Load(resources, &error) || !realm.store.Open("", &error)) {
        std::fprintf(stderr, "%s: the sample data cannot be read from %s: %s\n", target, resources.c_str(),
                     error.c_str());
        std::abort();
    }
    std::ostringstream warnings;
    DevServer::LoadRealmRules(realm, resources, warnings);
    realm.signKey = "fuzz-key";
}

}  // namespace Fuzz
