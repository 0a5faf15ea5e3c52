#pragma once

#include <string>

#include "platform/Asset.h"

namespace Engine {

// A picture loaded by path: nothing is drawn, so it is its name and pixel size, read from a
// descriptor file "<name>.texture" holding {"width": pixels, "height": pixels}.
class TextureAsset final : public Asset {
public:
    TextureAsset(std::string path, std::string file, int width, int height)
        : Asset(std::move(path), std::move(file)), m_width(width), m_height(height) {}

    // The path it was loaded by, as widgets name their texture.
    const std::string& name() const noexcept { return path(); }
    int width() const noexcept { return m_width; }
    int height() const noexcept { return m_height; }

private:
    int m_width;
    int m_height;
};

}  // namespace Engine
