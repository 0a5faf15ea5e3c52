#pragma once

#include <functional>
#include <string>

#include "core/resources/CreaterBase.h"
#include "core/resources/ResourceFileInfo.h"

namespace OrrinCommon::ResLoader {
class IDataCreaterBase;
}

// Hands the raw data creator and its load kind to a callback, for data that is not a model: the
// kind is Type_Resource for a packed load and Type_Stream for any load through a web request.
class OtherResrouseCreater : public OrrinCommon::CreaterBase {
public:
    using DataAction =
        std::function<void(OrrinCommon::ResourceType, OrrinCommon::ResLoader::IDataCreaterBase*)>;

    OtherResrouseCreater(std::string resourceName, DataAction createAction, Action action);

    void ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater, const std::any& o) override;
    void WebLoadSuccess(OrrinCommon::ResLoader::WebCreater* creater, const std::any& o) override;

    DataAction m_Action;
};

// Also counts its loads: started and not yet answered, and started since start-up. Acts on its
// first answer only.
class StreamResourceCreater : public OtherResrouseCreater {
public:
    StreamResourceCreater(std::string resourceName, DataAction createAction, Action action);

    void ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater, const std::any& o) override;
    void WebLoadSuccess(OrrinCommon::ResLoader::WebCreater* creater, const std::any& o) override;
    void ResourceLoadError(OrrinCommon::ResLoader::ResourceCreater* creater, const std::any& o) override;
    void WebLoadError(OrrinCommon::ResLoader::WebCreater* creater, const std::any& o) override;

    static int m_workingNumber;
    static int m_allNumber;
};
