#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/Singletons.h"

// Fresh singletons, a quiet log, a pinned device clock and zone, and language texts that show
// their id and arguments so a test can see which text was chosen and what went into it.
class HelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        TimeUtility::PinTimeZone(8 * 3600);
        TimeUtility::PinClock(std::int64_t{1700000000} * 1000);
    }
    void TearDown() override {
        WinMain::ResetServerTime();
        TimeUtility::PinClock(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        Engine::ResetSingletons();
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // The server clock a little past a whole second, so the run of the test cannot cross one.
    static void SetServerSeconds(std::int64_t seconds) { WinMain::set_ServerTime(seconds * 1000 + 100); }
};
