/*
 * Keeps the borrowed images and the log of copies in one state that the static calls share.
 * GetTemporary() owns each image until ReleaseTemporary() gets the same pointer back, and Blit()
 * only passes on the content text and records the copy.
 */
#include "platform/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Singletons.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::unique_ptr<RenderTexture>> temporaries;
    std::deque<Graphics::BlitRecord> blits;
    std::uint64_t blitCount = 0;
    std::uint64_t nextId = 0;
};

State& Get() {
    static State state;
    // Registered once, on first use; running the reset frees every borrowed image and starts ids
    // and counts again at 0.
    static const int reset = Singletons::AddReset([] { state = State(); });
    (void)reset;
    return state;
}

}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                           RenderTextureFormat format) {
    State& s = Get();
    auto t = std::make_unique<RenderTexture>();
    t->name = "temporary " + std::to_string(++s.nextId);
    t->width = width;
    t->height = height;
    t->depthBuffer = depthBuffer;
    t->format = format;
    s.temporaries.push_back(std::move(t));
    // The list holds pointers to the images, so its growth does not move an image already lent
    // out.
    return s.temporaries.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    auto& list = Get().temporaries;
    const auto it =
        std::find_if(list.begin(), list.end(), [texture](const auto& t) { return t.get() == texture; });
    if (it == list.end()) {
        Log::Warning("RenderTexture: released an image that is not a borrowed one");
        return;
    }
    list.erase(it);
}

int RenderTexture::temporaryCount() {
    return static_cast<int>(Get().temporaries.size());
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    State& s = Get();
    BlitRecord r{source.name, destination.name, material ? material->shaderName() : std::string()};
    destination.content = source.content + (r.shader.empty() ? std::string() : " > " + r.shader);
    s.blits.push_back(std::move(r));
    if (s.blits.size() > kKept)
        s.blits.pop_front();
    // Counts on past the trimmed log: after 20 copies, 16 records remain and this is 20.
    ++s.blitCount;
}

const std::deque<Graphics::BlitRecord>& Graphics::recentBlits() {
    return Get().blits;
}

std::uint64_t Graphics::blitCount() {
    return Get().blitCount;
}

}  // namespace Engine
