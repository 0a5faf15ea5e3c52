#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/module/Host.h"

namespace Engine::Module {

// Loads native shared modules (dlopen, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) and fills the registry through
// the module's entry point (ModuleEntry.h).
//
// A module under the resource root is shipped with the client and trusted; "<module file>.digest",
// written by the build (DigestLine), tells its bytes as shipped, and a module whose bytes differ
// (flipped on disk) is refused. Any other module (a
// downloaded update) loads only when "<module file>.sig", its detached Ed25519 signature (the 64
// raw bytes), verifies against the key of the setting "moduleSigningPublicKey" (the 32-byte public
// key as 64 hex digits or as Base64); the verified bytes themselves are what gets loaded.
class NativeHost final : public Host {
public:
    static constexpr std::string_view kSigningKeySetting = "moduleSigningPublicKey";
    static constexpr std::string_view kSignatureSuffix = ".sig";
    static constexpr std::string_view kModuleSuffix = ".so";
    static constexpr std::string_view kDigestSuffix = ".digest";

    // The shipped module's digest file: its length and Digest64 as 16 hex digits, tab-separated.
    static std::string DigestLine(std::string_view bytes);
    static bool ParseDigestLine(std::string_view text, std::size_t& length, std::uint64_t& digest);

    // The file of that name under the resource root, or of that name with ".so" added. The path
    // must stay inside the root: absolute paths and ".." are refused.
    LoadResult LoadResource(std::string_view resourcePath) override;
    LoadResult LoadFile(const std::filesystem::path& file) override;

    // Why an ELF file is not whole, or empty when every byte its headers name is there. The loader
    // maps a shared object's segments straight from the file, and a page of a segment past the end
    // of a file cut short (a download that stopped) faults the process: such a file never reaches
    // dlopen. A file that is not ELF at all is left to dlopen, which refuses it without harm.
    static std::string IncompleteElf(std::span<const unsigned char> bytes);
};

}  // namespace Engine::Module
