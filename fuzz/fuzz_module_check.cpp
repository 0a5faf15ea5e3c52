// The hot-update module's check before loading: any bytes, ELF or not, cut anywhere. The check may
// only answer why the file is refused; it must never read past the bytes it is given, whatever the
// headers' offsets and counts say. An input whose first byte is odd becomes a whole ELF header of
// this machine's kind with the rest as its fields, so the checks past the header are reached.
#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/module/NativeHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    if (size > 0 && (data[0] & 1) != 0) {
        bytes.erase(bytes.begin());
        if (bytes.size() < EI_NIDENT)
            bytes.resize(EI_NIDENT);
        std::memcpy(bytes.data(), ELFMAG, SELFMAG);
        bytes[EI_CLASS] = ELFCLASS64;
        bytes[EI_DATA] = ELFDATA2LSB;
    }
    const std::string why = Engine::Module::NativeHost::IncompleteElf(bytes);
    volatile std::size_t length = why.size();
    (void)length;
    return 0;
}
