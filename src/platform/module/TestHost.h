#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/module/Host.h"

namespace Engine::Module {

// A host whose classes the test declares in code instead of loading a file. A load request is
// recorded and answers the result set by the test (loaded by default); once loaded, calls reach
// the classes of registry(), which may still grow.
class TestHost final : public Host {
public:
    TestHost();

    Registry& registry() { return *m_registry; }
    void SetLoadResult(LoadResult result) { m_answer = std::move(result); }
    // Resource paths and files asked for, in order.
    const std::vector<std::string>& requests() const { return m_requests; }

    LoadResult LoadResource(std::string_view resourcePath) override;
    LoadResult LoadFile(const std::filesystem::path& file) override;

private:
    LoadResult Answer();

    std::shared_ptr<Registry> m_registry;
    LoadResult m_answer{LoadStatus::Loaded, {}};
    std::vector<std::string> m_requests;
};

}  // namespace Engine::Module
