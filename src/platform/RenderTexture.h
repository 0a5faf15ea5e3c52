#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace Engine {

class Material;

enum class RenderTextureFormat : int { ARGB32 = 0, Default = 7 };

// An image a camera draws into or one drawn from it. Nothing is drawn: `content` tells what the
// image holds, as the chain of what was copied into it ("camera > UI/Colored MaskGray").
struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    std::string content;

    // Borrowed images: each must be given back; the count shows leaks.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(RenderTexture* texture);
    static int temporaryCount();
};

// Full-screen copies between images, through a material's shader or none.
class Graphics {
public:
    struct BlitRecord {
        std::string source;
        std::string destination;
        std::string shader;  // empty: a plain copy
    };
    static void Blit(const RenderTexture& source, RenderTexture& destination,
                     const Material* material = nullptr);
    // The last copies made (at most kKept), oldest first, and how many were ever made.
    static constexpr std::size_t kKept = 16;
    static const std::deque<BlitRecord>& recentBlits();
    static std::uint64_t blitCount();
};

}  // namespace Engine
