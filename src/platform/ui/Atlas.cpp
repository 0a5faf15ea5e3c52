#include "platform/ui/Atlas.h"

#include "platform/Material.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine::UI {
namespace {

bool ReadInt(const nlohmann::json& obj, const char* key, int& out, std::string& error, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required)
            error = std::string("\"") + key + "\" is missing";
        return !required;
    }
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > (1 << 24)) {
        error = std::string("\"") + key + "\" is not a whole number from 0 to 16777216";
        return false;
    }
    out = it->get<int>();
    return true;
}

bool ReadSides(const nlohmann::json& obj, const char* key, int* out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!it->is_array() || it->size() != 4) {
        error = std::string("\"") + key + "\" is not four numbers (left, bottom, right, top)";
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const auto& v = (*it)[i];
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > (1 << 24)) {
            error = std::string("\"") + key + "\" holds a value that is not a whole number of pixels";
            return false;
        }
        out[i] = v.get<int>();
    }
    return true;
}

void RegisterAtlasKind() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Resources::RegisterKind(".atlas",
                            [](const std::string& path, const std::string& file, std::string contents,
                               std::string& error) -> std::shared_ptr<Asset> {
                                return Atlas::Parse(path, file, contents, error);
                            });
}

}  // namespace

Atlas::Atlas(std::string path, std::string file) : Asset(std::move(path), std::move(file)) {}

std::shared_ptr<Atlas> Atlas::Parse(std::string path, std::string file, std::string_view json,
                                    std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>(std::move(path), std::move(file));
    if (auto it = doc.find("sameAs"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) {
            error = "\"sameAs\" is not an atlas name";
            return nullptr;
        }
        atlas->m_sameAs = it->get<std::string>();
        return atlas;
    }
    if (auto it = doc.find("texture"); it != doc.end() && it->is_string())
        atlas->m_texture = it->get<std::string>();
    if (!ReadInt(doc, "width", atlas->m_textureWidth, error, true) ||
        !ReadInt(doc, "height", atlas->m_textureHeight, error, true))
        return nullptr;
    if (auto it = doc.find("pixelSize"); it != doc.end()) {
        if (!it->is_number() || it->get<double>() <= 0) {
            error = "\"pixelSize\" is not a number above 0";
            return nullptr;
        }
        atlas->m_pixelSize = it->get<float>();
    }
    if (auto it = doc.find("premultipliedAlpha"); it != doc.end() && it->is_boolean())
        atlas->m_premultiplied = it->get<bool>();
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) {
        error = "\"sprites\" is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const auto& s = (*sprites)[i];
        std::string where = "sprite " + std::to_string(i) + ": ";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = where + "has no name";
            return nullptr;
        }
        AtlasSprite sprite;
        sprite.name = s["name"].get<std::string>();
        int border[4] = {0, 0, 0, 0};
        int padding[4] = {0, 0, 0, 0};
        if (!ReadInt(s, "x", sprite.x, error, true) || !ReadInt(s, "y", sprite.y, error, true) ||
            !ReadInt(s, "width", sprite.width, error, true) ||
            !ReadInt(s, "height", sprite.height, error, true) || !ReadSides(s, "border", border, error) ||
            !ReadSides(s, "padding", padding, error)) {
            error = where + "\"" + sprite.name + "\": " + error;
            return nullptr;
        }
        sprite.borderLeft = border[0];
        sprite.borderBottom = border[1];
        sprite.borderRight = border[2];
        sprite.borderTop = border[3];
        sprite.paddingLeft = padding[0];
        sprite.paddingBottom = padding[1];
        sprite.paddingRight = padding[2];
        sprite.paddingTop = padding[3];
        if (auto it = s.find("caption"); it != s.end()) {
            if (!it->is_string()) {
                error = where + "\"" + sprite.name + "\": \"caption\" is not a text";
                return nullptr;
            }
            sprite.caption = it->get<std::string>();
        }
        if (auto it = s.find("color"); it != s.end()) {
            const std::string text = it->is_string() ? it->get<std::string>() : std::string();
            const bool hex = text.size() == 7 && text[0] == '#' &&
                             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!hex) {
                error = where + "\"" + sprite.name + "\": \"color\" is not a colour written #RRGGBB";
                return nullptr;
            }
            sprite.color = static_cast<std::int32_t>(std::stoul(text.substr(1), nullptr, 16));
        }
        if (!ReadInt(s, "outline", sprite.outline, error, false)) {
            error = where + "\"" + sprite.name + "\": " + error;
            return nullptr;
        }
        if (auto it = s.find("opacity"); it != s.end()) {
            if (!it->is_number() || it->get<double>() <= 0.0 || it->get<double>() > 1.0) {
                error = where + "\"" + sprite.name + "\": \"opacity\" is not a number above 0 and at most 1";
                return nullptr;
            }
            sprite.opacity = it->get<float>();
        }
        if (auto it = s.find("round"); it != s.end()) {
            if (!it->is_boolean()) {
                error = where + "\"" + sprite.name + "\": \"round\" is not true or false";
                return nullptr;
            }
            sprite.round = it->get<bool>();
        }
        if (atlas->m_index.count(sprite.name)) {
            error = where + "\"" + sprite.name + "\" is named twice";
            return nullptr;
        }
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) {
    return Load(path, 0);
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path, int hops) {
    if (path.empty())
        return nullptr;
    RegisterAtlasKind();
    auto asset = Resources::Load(path);
    auto atlas = std::dynamic_pointer_cast<const Atlas>(asset);
    if (asset && !atlas)
        Log::Error("resource \"" + std::string(path) + "\" is not an atlas description");
    else if (!asset && !Resources::Exists(path))
        Log::Error("atlas \"" + std::string(path) +
                   "\" was not found");  // a broken one was logged by Resources
    if (atlas && !atlas->m_sameAs.empty()) {
        // A few names deep at most: a loop of names is a broken file, not a hang.
        if (hops >= 4) {
            Log::Error("atlas \"" + std::string(path) + "\" names other atlases too deep (a loop?)");
            return nullptr;
        }
        return Load(atlas->m_sameAs, hops + 1);
    }
    return atlas;
}

const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_sprites[it->second];
}

void Atlas::SetTexture(std::string name, int width, int height) {
    m_texture = std::move(name);
    m_textureWidth = width;
    m_textureHeight = height;
}

void Atlas::AddSprite(AtlasSprite sprite) {
    m_index[sprite.name] = m_sprites.size();
    m_sprites.push_back(std::move(sprite));
}

std::shared_ptr<Material> Atlas::spriteMaterial() const {
    if (!m_material)
        m_material = std::make_shared<Material>(kShader, m_texture);
    return m_material;
}

}  // namespace Engine::UI
