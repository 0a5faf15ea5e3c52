/*
 * Stores a finished load's asset and error text before marking the request done.
 */
#include "platform/Asset.h"

namespace Engine {

Asset::~Asset() = default;

AsyncOperation::~AsyncOperation() = default;

void AssetRequest::Finish(std::shared_ptr<Asset> asset, std::string error) {
    m_asset = std::move(asset);
    m_error = std::move(error);
    Complete();
}

}  // namespace Engine
