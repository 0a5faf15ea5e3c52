/*
 * Runs one download from request to saved file. The constructor asks the resource system for a
 * DownloadFileSaver, and one of two callbacks later ends the work: Success saves the file and
 * turns to the error path if that fails, while Error handles a failed fetch. Both are reached
 * through the weak handle made from m_self.
 */
#include "core/resources/DownloadWork.h"

#include "core/DebugHelper.h"
#include "core/resources/ResourceSystem.h"

namespace OrrinCommon {

DownloadWork::DownloadWork(std::string url, std::string path, DownLoadCallBack success,
                           DownLoadCallBack error)
    : m_error(std::move(error)),
      m_path(std::move(path)),
      m_success(std::move(success)),
      m_url(std::move(url)),
      m_self(std::make_shared<DownloadWork*>(this)) {
    // m_self is the lasting owner of the handle, so it goes with this object, and a later callback
    // finds lock() empty instead of using a dangling pointer.
    std::weak_ptr<DownloadWork*> self = m_self;
    m_loader = ResLoader::ResourceSystem::CreateResource<ResLoader::DownloadFileSaver>(
        m_url,
        [self](ResLoader::DownloadFileSaver* loader, const std::any&) {
            if (auto s = self.lock())
                (*s)->Success(loader);
        },
        [self](ResLoader::DownloadFileSaver* loader, const std::any&) {
            if (auto s = self.lock())
                (*s)->Error(loader);
        },
        m_url);
}

DownloadWork::~DownloadWork() = default;

void DownloadWork::Success(ResLoader::DownloadFileSaver* loader) {
    // Means that the answer has come, not that the file exists: a failed save leaves both this and
    // m_isError true.
    m_isDownloadFinish = true;
    if (!loader->SaveFile(m_path)) {
        m_isError = true;
        if (m_error)
            m_error(m_url);
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "下载保存失败:url = " + m_url + "   path = " +
                                                                  m_path + "   " + loader->m_saveError);
        return;
    }
    if (m_success)
        m_success(m_url);
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, "下载完成:url = " + m_url + "   path = " + m_path);
}

void DownloadWork::Error(ResLoader::DownloadFileSaver* loader) {
    m_isDownloadFinish = true;
    m_isError = true;
    if (m_error)
        m_error(m_url);
    // The reason here is the request's own error; m_saveError is filled only by SaveFile.
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, loader->GetError());
}

}  // namespace OrrinCommon
