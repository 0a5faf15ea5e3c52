#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/SingleInstance.h"

// The analytics SDK. This build links none, so every call writes the event it would send to the
// log (never a credential: analytics carries none).
class TrackGame : public SingleInstance::SingleInstance<TrackGame> {
public:
    using Fields = std::map<std::string, std::string>;

    void Game_Init(const std::string& appId, const std::string& channelId);
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict = std::nullopt);
    void Game_setPrintLog(bool print) { (void)print; }
};
