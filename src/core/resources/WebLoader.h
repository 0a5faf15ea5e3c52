#pragma once

#include <memory>

#include "core/resources/LoaderBase.h"
#include "platform/WebRequest.h"

namespace OrrinCommon::ResLoader {

// A web request for a "file:///" address of the persistent data folder or a network address.
class WebLoader : public LoaderBase {
public:
    WebLoader() = default;

    void Init() override;
    void Update() override;
    // The request stays with the loader; only what it produced would be let go.
    void Release() override {}
    bool IsDone() override;
    bool IsError() override;

    const std::shared_ptr<Engine::WebTransfer>& GetData() const { return m_www; }
    bool IsEmpty() const { return !m_www; }

    std::shared_ptr<Engine::WebTransfer> m_www;
};

}  // namespace OrrinCommon::ResLoader
