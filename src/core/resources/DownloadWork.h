#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/resources/DownloadFileSaver.h"

namespace OrrinCommon {

// One file download: fetches the address and saves it under `path` in the persistent data folder.
// The success callback comes only once the file is saved; a failed fetch or save calls the error
// callback. Dropping the object before the answer silences it.
class DownloadWork {
public:
    using DownLoadCallBack = std::function<void(const std::string&)>;

    DownloadWork(std::string url, std::string path, DownLoadCallBack success, DownLoadCallBack error);
    ~DownloadWork();
    DownloadWork(const DownloadWork&) = delete;
    DownloadWork& operator=(const DownloadWork&) = delete;

    const std::shared_ptr<ResLoader::DownloadFileSaver>& GetLoader() const { return m_loader; }

    DownLoadCallBack m_error;
    std::shared_ptr<ResLoader::DownloadFileSaver> m_loader;
    std::string m_path;
    DownLoadCallBack m_success;
    std::string m_url;
    bool m_isDownloadFinish = false;
    bool m_isError = false;

private:
    void Success(ResLoader::DownloadFileSaver* loader);
    void Error(ResLoader::DownloadFileSaver* loader);

    std::shared_ptr<DownloadWork*> m_self;
};

}  // namespace OrrinCommon
