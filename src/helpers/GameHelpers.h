#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingleInstance.h"

// The helper object nearly every feature uses. Only the cell decoders that the tables need are
// here so far; the shared helpers complete it.
class GameHelpers : public SingleInstance::SingleInstance<GameHelpers> {
public:
    // The text split at ";", every part kept (an empty text is one empty part).
    static std::vector<std::string> NormalDecode(std::string_view text);
    // The parts between separators as int32 (";" by default): a part that is not a number, or is
    // empty, gives 0, and an empty last part gives no element (an empty text gives none).
    static std::vector<std::int32_t> NormalDecodeToInt(std::string_view text);
    static std::vector<std::int32_t> NormalDecodeToInt(std::string_view text, char separator);
};
