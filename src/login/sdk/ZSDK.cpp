/*
 * Supplies a table from pay ids to product names, the analytics app id from the settings, and the
 * place of the packaged assets as a path or a file URL. The table is filled on construction; the
 * other answers are worked out on each call. The log and role-info methods have empty bodies, so
 * calling them has no effect.
 */
#include "login/sdk/ZSDK.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Settings.h"

namespace Zenfold::SDK {

ZSDK::ZSDK() {
    FillPayTable();
}

void ZSDK::FillPayTable() {
    static const std::pair<int, const char*> kRows[] = {
        {7, "android_10"},    {8, "android_30"},    {9, "android_50"},    {10, "android_100"},
        {11, "android_300"},  {12, "android_500"},  {13, "android_1000"}, {14, "android_2000"},
        {15, "android_3000"}, {16, "android_5000"}, {17, "android_6000"}, {18, "android_10000"},
    };
    // Assigning by key means a repeated fill leaves the same rows. The ids run from 7 to 18
    // without gaps, so 9 gives android_50 and 19 has no row.
    for (const auto& [id, product] : kRows)
        m_payDic[id] = product;
}

std::string ZSDK::GetTrackAppId() {
    return Engine::Settings::GetString("trackAppId");
}

std::string ZSDK::PackagedAssetsPath() {
    return Engine::Paths::ResourceRoot().string();
}

std::string ZSDK::PackagedAssetsUrl() {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::absolute(Engine::Paths::ResourceRoot(), ec);
    // The error_code overload reports failure here instead of throwing; the root is then used as
    // configured, even if relative.
    if (ec)
        root = Engine::Paths::ResourceRoot();
    // Escaped, so a folder name with spaces or '#' still reads as one path.
    std::string url = "file://";
    // generic_string gives forward slashes on every platform. The bytes are read as unsigned
    // because a negative value is not valid for isalnum and would give a negative index into kHex.
    for (unsigned char c : root.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // The high four bits give the first digit and the low four the second. A space is 32,
            // so 32 >> 4 is 2 and 32 & 15 is 0, which gives %20. A multi-byte character is escaped
            // byte by byte.
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

void ZSDK::SendLoginLog(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, int, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&) {}

void ZSDK::SendPayLog(const std::string&, int, int, const std::string&, const std::string&,
                      const std::string&, int, const std::string&, int) {}

void ZSDK::SendRoleInfo(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, int, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&) {}

void ZSDK::SendRoleInfoOnce(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, int, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&) {}

void ZSDK::SendIOSLoginPayLog(const std::string&, const std::string&, const std::string&, int, int, int, int,
                              const std::string&, std::int64_t, std::int64_t, int, const std::string&, int,
                              const std::string&, const std::string&, const std::string&, int,
                              const std::string&, int, int, std::int64_t, std::int64_t) {}

// Waits one frame and ends. The co_await is also what makes this a coroutine, so it can return a
// Routine without a return statement.
Engine::Routine ZSDK::GetPaySdkId() {
    co_await Engine::NextFrame{};
}

}  // namespace Zenfold::SDK
