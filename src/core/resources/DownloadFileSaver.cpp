/*
 * Saves a finished download under its final path and reports size, progress and error from the
 * loader's data. Usable guards the file and the numbers: without a loader, without data or after
 * an error, sizes and progress read 0. SaveFile ends the creator's useful life by setting m_saved,
 * which IsSpent returns to the manager's lookup.
 */
#include "core/resources/DownloadFileSaver.h"

#include "core/DebugHelper.h"
#include "platform/PersistentFiles.h"

namespace OrrinCommon::ResLoader {

bool DownloadFileSaver::SaveFile(const std::string& path) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, "save file path is ==== " + path);
    m_saveError.clear();
    auto* file = Usable() ? m_loader->GetFile() : nullptr;
    if (file == nullptr) {
        m_saveError = "no downloaded data";
    } else if (!file->SaveAs(path, &m_saveError) && m_saveError.empty()) {
        // A save can fail without giving a reason; this text keeps m_saveError non-empty, as the
        // return value is derived from it.
        m_saveError = "the file could not be written";
    }
    if (!m_saveError.empty() && DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, "save file have exception , is  " + m_saveError);
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, "save file is finish ");
    if (m_loader)
        m_loader->NoUse();
    m_saved = true;
    return m_saveError.empty();
}

bool DownloadFileSaver::Usable() const {
    return m_loader && m_loader->GetData() && !m_loader->GetData()->hasError();
}

std::string DownloadFileSaver::GetError() const {
    if (m_loader && m_loader->GetData() && m_loader->GetData()->hasError())
        return m_loader->GetData()->error();
    // Also returned when there is no loader or data yet, so this text does not prove success. A
    // failed save shows only in m_saveError.
    return " no error ";
}

int DownloadFileSaver::GetSize() const {
    return Usable() ? static_cast<int>(m_loader->GetData()->totalBytes()) : 0;
}

int DownloadFileSaver::GetDownloadSize() const {
    return Usable() ? static_cast<int>(m_loader->GetData()->downloadedBytes()) : 0;
}

float DownloadFileSaver::GetDownloadPer() const {
    // Avoids dividing by a zero total. With 50 of 200 bytes the result is 0.25.
    if (!Usable() || m_loader->GetData()->totalBytes() == 0)
        return 0;
    return static_cast<float>(m_loader->GetData()->downloadedBytes()) /
           static_cast<float>(m_loader->GetData()->totalBytes());
}

}  // namespace OrrinCommon::ResLoader
