#include "platform/device/line_file.h"

#include "platform/runtime/log.h"

namespace Platform {

namespace fs = std::filesystem;

void LineFile::Append(std::string_view line) {
    if (_path.empty()) return;
    if (!_stream.is_open()) Open();
    if (_size > 0 && _size + line.size() >= _mostBytes) StartAnew();

    _stream << line << '\n' << std::flush;
    _size += line.size() + 1;
    const bool failedBefore = std::exchange(_failing, _stream.fail());
    if (!_failing) return;
    _stream.close();
    if (!failedBefore) Log::Error("Cannot write '{}'.", _path.string());
}

void LineFile::Open() {
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    _stream.open(_path, std::ios::app);
    const uintmax_t size = fs::file_size(_path, error);
    _size = error ? 0 : size;
}

void LineFile::StartAnew() {
    _stream.close();
    std::error_code error;
    fs::rename(_path, fs::path(_path).replace_extension(".old" + _path.extension().string()), error);
    if (!error) Open();
}

}  // namespace Platform
