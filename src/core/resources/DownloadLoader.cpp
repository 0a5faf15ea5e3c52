/*
 * Streams a web request's body into an incoming file. Init opens the file and sends the request,
 * whose sink appends each piece; Update drops the file after a failure, and Release drops it in
 * any state.
 */
#include "core/resources/DownloadLoader.h"

#include <utility>

namespace OrrinCommon::ResLoader {

DownloadLoader::~DownloadLoader() {
    if (m_www && !m_www->isDone())
        m_www->Cancel();
}

void DownloadLoader::Init() {
    std::string error;
    m_file = Engine::PersistentFiles::IncomingFile::Create(&error);
    // The sink holds the file weakly, so resetting m_file is not held up by a request still
    // running. The next piece then finds no file and fails the transfer.
    std::weak_ptr<Engine::PersistentFiles::IncomingFile> file = m_file;
    Engine::WebRequestParams params;
    params.url = m_urlOrPath;
    params.maxBodyBytes = Engine::WebRequest::DownloadMaxBodyBytes();
    // Without a file to write to, the first piece fails the transfer with the reason.
    params.bodySink = [file, error](std::string_view bytes, std::string& why) {
        auto into = file.lock();
        if (!into) {
            why = error.empty() ? "the download was dropped" : error;
            return false;
        }
        return into->Append(bytes, &why);
    };
    m_www = Engine::WebRequest::Instance().Send(std::move(params));
}

void DownloadLoader::Update() {
    WebLoader::Update();
    if (m_isDone && IsError())
        m_file.reset();
}

void DownloadLoader::Release() {
    m_file.reset();
}

}  // namespace OrrinCommon::ResLoader
