#pragma once

#include <memory>
#include <string>

#include "platform/ui/BasicSprite.h"

namespace Engine {
class Material;
}

namespace Engine::UI {

class Atlas;
struct AtlasSprite;

// A sprite of an atlas, by the atlas's resource path and the sprite's name. The atlas is loaded
// when the sprite is first drawn; a missing atlas or sprite draws nothing and is logged once.
class Sprite : public BasicSprite {
public:
    Sprite() = default;

    const std::string& atlasName() const noexcept { return m_atlas; }
    void set_atlas(std::string path);
    const std::string& spriteName() const noexcept { return m_sprite; }
    void set_spriteName(std::string name);

    // Null when the atlas cannot be had.
    std::shared_ptr<const Atlas> atlas() const;
    const AtlasSprite* GetAtlasSprite() const;
    // What the sprite draws with: the atlas's sprite material; null without an atlas.
    virtual std::shared_ptr<Material> material() const;

    Vector4 border() const override;
    float pixelSize() const override;
    bool premultipliedAlpha() const override;
    Vector4 drawingDimensions() const override;
    // Simple and filled sprites take the sprite's own size (its padding included).
    void MakePixelPerfect() override;

protected:
    void OnFill(Geometry& g) override;
    Vector2 tileSize() const override;

    std::string m_atlas;
    std::string m_sprite;

private:
    static const ClassInfo<Sprite> s_class;

    mutable std::shared_ptr<const Atlas> m_loaded;
    mutable std::string m_loadedPath;
    mutable bool m_tried = false;
    mutable bool m_reported = false;
};

// A whole texture (or a rectangle of it), by name and pixel size.
class Texture : public BasicSprite {
public:
    Texture() = default;

    const std::string& mainTexture() const noexcept { return m_texture; }
    void set_mainTexture(std::string name, int width, int height);
    int textureWidth() const noexcept { return m_textureWidth; }
    int textureHeight() const noexcept { return m_textureHeight; }
    // The part of the texture drawn, in texture coordinates: x, y, width, height.
    Vector4 uvRect() const noexcept { return m_uvRect; }
    void set_uvRect(Vector4 rect);
    // Pixels left, bottom, right, top kept unstretched by sliced drawing.
    Vector4 border() const override { return m_border; }
    void set_border(Vector4 value);

    void MakePixelPerfect() override;

protected:
    void OnFill(Geometry& g) override;
    Vector2 tileSize() const override;

    std::string m_texture;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    Vector4 m_uvRect{0, 0, 1, 1};
    Vector4 m_border;

private:
    static const ClassInfo<Texture> s_class;
};

}  // namespace Engine::UI
