#pragma once

#include <memory>
#include <string>

#include "core/resources/LoaderBase.h"
#include "platform/Asset.h"

namespace OrrinCommon::ResLoader {

// The asynchronous load of a packed resource.
class ResourceLoader : public LoaderBase {
public:
    ResourceLoader() = default;
    // Starts the load of `path` at once (without storing the path).
    explicit ResourceLoader(const std::string& path);

    void Init() override;
    void Update() override;
    void Release() override { m_request.reset(); }
    bool IsDone() override;
    bool IsError() override;

    // The loaded asset, or null.
    std::shared_ptr<Engine::Asset> GetData() const;

    std::shared_ptr<Engine::AssetRequest> m_request;
    std::string m_error;
};

}  // namespace OrrinCommon::ResLoader
