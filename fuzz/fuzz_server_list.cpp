// The server list's replies (head, login-server record, maintenance text) and the public-address
// lookup's answer, as an HTTP server could send them. A reply that does not read may only raise
// the reader's error; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/PublicAddressReply.h"
#include "login/ServerInfo2.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (ServerJsonHead::FromJson(text).code != 0)
            (void)ServerInfo3::FromJson(text);
        else
            (void)ServerInfo2::FromJson(text);
    } catch (const std::invalid_argument&) {
    }
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        try {
            (void)json.get<Root>();
        } catch (const nlohmann::json::exception&) {
        }
    }
    return 0;
}
