// The bulletin's JSON reply as an HTTP server could send it: a reply that does not read may only
// raise the reader's error; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "login/UINotice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const NewNoticeData notice =
            NewNoticeData::FromJson(std::string(reinterpret_cast<const char*>(data), size));
        volatile bool shown = notice.HasContent();
        (void)shown;
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
