/*
 * Serves settings from a map in memory and writes the changed keys to the file as a frame ends.
 * Set and Delete change the map and note the key in m_Unsaved; EndFrame hands both to the file,
 * and a failed save leaves the keys noted for the next frame. Without a file, changes live in
 * memory only.
 */
#include "platform/services/storage/stored_settings.h"

#include "platform/services/storage/settings_file.h"
#include "platform/services/storage/unsaved_notice.h"

namespace platform {

StoredSettings::StoredSettings() {
    const std::string& folder = Engine::Current().Options().DataFolder;
    if (folder.empty()) return;

    auto file = std::make_unique<SettingsFile>();
    if (auto entries = file->Open(folder)) {
        m_Entries = std::move(*entries);
        m_File = std::move(file);
    } else {
        m_OpenError = file->Error();
    }
}

StoredSettings::~StoredSettings() = default;

const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    const auto entry = m_Entries.find(key);
    return entry == m_Entries.end() ? nullptr : &entry->second;
}

void StoredSettings::Set(std::string_view key, Value value) {
    // The kind counts too: an int 1 over a float 1.0 is a change. NaN never equals itself, so
    // setting it again writes again.
    if (const Value* old = Find(key); old && *old == value) return;
    m_Entries[std::string(key)] = std::move(value);
    m_Unsaved.emplace(key);
}

void StoredSettings::Delete(std::string_view key) {
    if (m_Entries.erase(std::string(key))) m_Unsaved.emplace(key);
}

void StoredSettings::PrepareDrawing() {
    if (!m_SaveError.empty()) DrawUnsavedNotice();
}

void StoredSettings::EndFrame() {
    if (!m_File || m_Unsaved.empty()) return;
    if (m_File->Save(m_Entries, m_Unsaved)) return NoteSaved();

    // Read before the error is replaced, so that a run of failures is logged once, not every
    // frame.
    const bool is_new = m_SaveError.empty();
    m_SaveError = m_File->Error();
    // The engine's last frame is the last try.
    if (Engine::Current().IsQuitting()) return LogError(m_SaveError + ". The progress since the last save is lost.");
    if (is_new) LogError(m_SaveError + ". The game goes on and keeps trying.");
}

void StoredSettings::NoteSaved() {
    m_Unsaved.clear();
    if (!m_SaveError.empty()) Log("The profile is saved again.");
    m_SaveError.clear();
}

}  // namespace platform
