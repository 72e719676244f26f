/*
 * Opens the file at the first line and keeps it open between lines, counting its bytes in `_size`
 * to know when to begin a new one. Any failure closes the file, so the next `Append` tries to open
 * it again.
 */
#include "platform/device/line_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/log.h"

namespace Platform {

namespace fs = std::filesystem;

void LineFile::Append(std::string_view line) {
    if (_path.empty()) return;
    if (!_file.IsOpen() && !Open()) return;
    // The `>=` leaves room for the newline: with a limit of 100 and 60 bytes written, a line of 39
    // still fits and one of 40 does not. An empty file takes a line of any length, as a new file
    // would not help.
    if (_size > 0 && _size + line.size() >= _mostBytes) {
        StartAnew();
        if (!_file.IsOpen()) return;
    }

    std::string text(line);
    text += '\n';
    if (!_file.WriteAll(ToBytes(text))) return Fail(std::generic_category().message(errno));
    _size += text.size();
    // A line written ends the run of failures, so the next failure is logged again.
    _failing = false;
}

bool LineFile::Open() {
    std::error_code error;
    // The error is not looked at, because opening the file then fails and reports it.
    fs::create_directories(_path.parent_path(), error);
    try {
        _file = FileDescriptor::OpenRegular(_path, O_WRONLY | O_APPEND | O_CREAT, "write");
    } catch (const IoError& failure) {
        FailWith(failure.what());
        return false;
    }
    struct stat facts{};
    // Lines are added to what an earlier run left, so its size counts towards the limit.
    _size = ::fstat(_file.Number(), &facts) == 0 ? static_cast<uintmax_t>(facts.st_size) : 0;
    return true;
}

void LineFile::StartAnew() {
    _file.Close();
    std::error_code error;
    // "game.log" becomes "game.old.log", replacing an existing one.
    fs::rename(_path, fs::path(_path).replace_extension(".old" + _path.extension().string()), error);
    if (error) return Fail(error.message());
    Open();
}

void LineFile::Fail(std::string_view reason) {
    FailWith(fmt::format("Cannot write '{}': {}", _path.string(), reason));
}

void LineFile::FailWith(const std::string& message) {
    _file.Close();
    // Logged after the state is set, since the log may come back here with the line that says so.
    if (!std::exchange(_failing, true)) Log::Error(message);
}

}  // namespace Platform
