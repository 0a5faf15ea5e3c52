/*
 * Registers the loader for ".texture" descriptor files with Resources during static
 * initialisation, turning their JSON into a TextureAsset.
 */
#include "platform/TextureAsset.h"

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool g_textureKind = [] {
    Resources::RegisterKind(
        ".texture",
        [](const std::string& path, const std::string& file, std::string contents,
           std::string& error) -> std::shared_ptr<Asset> {
            // Exceptions are off here: malformed text gives a discarded value, which is no object,
            // so both sizes become 0.
            const auto json = nlohmann::json::parse(contents, nullptr, false);
            // 0 means missing, not an integer or out of range: a height of 64.0 gives 0. The range
            // is checked before narrowing to int.
            auto size = [&](const char* key) {
                return json.is_object() && json.contains(key) && json[key].is_number_integer() &&
                               json[key].get<long long>() > 0 && json[key].get<long long>() <= 16384
                           ? static_cast<int>(json[key].get<long long>())
                           : 0;
            };
            const int width = size("width"), height = size("height");
            if (!width || !height) {
                error = "a texture file holds {\"width\": pixels, \"height\": pixels}, each 1 to 16384";
                return nullptr;
            }
            return std::make_shared<TextureAsset>(path, file, width, height);
        });
    return true;
}();

}  // namespace
}  // namespace Engine
