#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Replaces `target` with `bytes` so that a crash leaves either the old file or the new one:
// the bytes go to a temporary file in the same folder, are synced, and the temporary file is
// renamed over the target. The folder must exist. `mode` is the new file's permission bits.
// On failure nothing is changed, `error` (when given) says why, and false is answered.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                         std::string* error);

}  // namespace Engine
