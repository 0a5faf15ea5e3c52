/*
 * Passes a file's text to the inner scene list; when the text cannot be read, the list loaded
 * earlier stays.
 */
#include "world/scene/SceneGroupData.h"

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "platform/PersistentFiles.h"

void SceneGroupData::Load(const std::string& path) {
    const std::optional<std::string> text = Engine::PersistentFiles::ReadText(path);
    if (!text) {
        DebugHelper::Log(DebugTypeEnum::PathLog, Format("不存在这样的路径 {0}", path), false);
        return;
    }
    m_scenes.Load(*text);
}
