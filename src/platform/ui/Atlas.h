#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Asset.h"
#include "platform/Vector.h"

namespace Engine {
class Material;
}

namespace Engine::UI {

// One sprite of an atlas: its rectangle in the texture in pixels (x, y from the texture's top-left
// corner), its borders (the parts a sliced sprite keeps unstretched) and its padding (empty pixels
// trimmed away when the atlas was packed), each left, bottom, right, top.
struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    int paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
    // With no art drawn, what the sprite stands for, written inside it (an item's name, a close
    // glyph); empty for frames, faces, backgrounds and bars.
    std::string caption;
    // The colour the sprite means (a red dot, a quality's frame), 0xRRGGBB; -1 where its colour
    // says nothing and one is made from its name.
    std::int32_t color = -1;
    // Above 0, the sprite is a frame or a mark around what lies under it: only a border this many
    // pixels thick is drawn, so that what it frames stays seen.
    int outline = 0;
    // Below 1, how much of what lies beneath the sprite it covers: a dimmer lets it show through.
    float opacity = 1.0f;
    // A socket, a ball, a round badge: drawn as the disc inside its box (as a ring, with an
    // outline), not as the box.
    bool round = false;

    bool hasBorder() const { return borderLeft | borderBottom | borderRight | borderTop; }
    bool hasPadding() const { return paddingLeft | paddingBottom | paddingRight | paddingTop; }
};

// A texture with named sprites on it, described by a JSON file under the resource root with the
// extension ".atlas":
//   {"texture": "Common", "width": 512, "height": 256, "pixelSize": 1,
//    "sprites": [{"name": "btn", "x": 0, "y": 0, "width": 120, "height": 48,
//                 "border": [10, 10, 10, 10], "padding": [0, 0, 0, 0],
//                 "caption": "关闭", "color": "#E02020", "outline": 3, "opacity": 0.6, "round": true}]}
// "border" and "padding" are left, bottom, right, top and may be left out; so may "pixelSize"
// (1), "premultipliedAlpha" (false) and a sprite's "caption", "color", "outline" (none) and
// "opacity" (1: it covers what lies beneath it) and "round" (false).
// {"sameAs": "Common"} names another atlas a code path asks for by a name of its own (the item
// icons' atlas that holds the same sprites): loading it gives that atlas.
class Atlas final : public Asset {
public:
    Atlas(std::string path, std::string file);

    // Null, with the reason in `error`, when the text is not such a description.
    static std::shared_ptr<Atlas> Parse(std::string path, std::string file, std::string_view json,
                                        std::string& error);
    // The atlas at a resource path ("UIAtlas/Common"), from the resource cache; null (logged) when
    // missing or broken.
    static std::shared_ptr<const Atlas> Load(std::string_view path);

    const std::string& textureName() const noexcept { return m_texture; }
    int textureWidth() const noexcept { return m_textureWidth; }
    int textureHeight() const noexcept { return m_textureHeight; }
    float pixelSize() const noexcept { return m_pixelSize; }
    bool premultipliedAlpha() const noexcept { return m_premultiplied; }

    const AtlasSprite* GetSprite(std::string_view name) const;
    // The shader of that material.
    static constexpr const char* kShader = "UI/Sprite";
    // The material the atlas's sprites draw with (the atlas's texture), made on first use.
    std::shared_ptr<Material> spriteMaterial() const;
    const std::vector<AtlasSprite>& sprites() const noexcept { return m_sprites; }

    // For atlases made in code.
    void SetTexture(std::string name, int width, int height);
    void SetPixelSize(float size) { m_pixelSize = size; }
    void AddSprite(AtlasSprite sprite);

private:
    static std::shared_ptr<const Atlas> Load(std::string_view path, int hops);
    std::string m_sameAs;
    std::string m_texture;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    float m_pixelSize = 1;
    bool m_premultiplied = false;
    std::vector<AtlasSprite> m_sprites;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    // Found by a view of the name: a look-up while drawing makes no string.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_index;
    mutable std::shared_ptr<Material> m_material;
};

}  // namespace Engine::UI
