// Whole-file reading and atomic replacement, for the small files the engine keeps.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/util/outcome.h"

namespace engine {

// Reads the whole file; a missing or unreadable file is a Failure with the reason.
Outcome<std::string> ReadWholeFile(const std::filesystem::path& file);

// Replaces the file's content so that a crash at any moment leaves either the old or the new
// content: writes "<file>.tmp", fsyncs it, renames it over the file, fsyncs the folder.
// Returns an empty string on success, else the reason. The file is readable by the owner only.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Runs after every successful WriteFileAtomically and every NotifyFilesChanged, on the thread
// that wrote. The web build uses it to copy the data folder into the browser's lasting storage.
void SetFilesChangedListener(std::function<void()> listener);
void NotifyFilesChanged();  // for code that removes or renames files itself

// Copies the file to "<file>.unreadable" (replacing an earlier copy) and says so in the debug log.
// A store that found parts of its file unreadable calls it before its next write drops them.
void KeepUnreadableCopy(const std::filesystem::path& file);

}  // namespace engine
