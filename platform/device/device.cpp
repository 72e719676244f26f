/*
 * Keeps a few settable facts in one `Facts` object obtained from the engine, and works out others,
 * such as locales and the default data folder, from the environment at each call. The data folder
 * is empty until it is set, and `DataFolder` and `DataFile` differ in how they treat that.
 * `SetInBackground` stores nothing here and acts on the input and the engine instead.
 */
#include "platform/device/device.h"

#include <cctype>
#include <cstdlib>

#include "platform/device/input.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::Device {
namespace {

namespace fs = std::filesystem;

struct Facts {
    std::string version = PRODUCT_VERSION;
    fs::path dataFolder;
    bool online = true;
    // Worked out once, when the facts are made; after that only `SetLockstep` changes it.
    bool lockstep = dynamic_cast<const VirtualClock*>(&Engine::Current().Clock()) != nullptr;
};

Facts& GetFacts() {
    return Engine::Instance<Facts>();
}

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes the empty path, because a path cannot be built from a null
    // pointer.
    return value ? value : "";
}

}  // namespace

std::string ProductName() {
    return PRODUCT_NAME;
}

std::string Version() {
    return GetFacts().version;
}

void SetVersion(std::string version) {
    GetFacts().version = std::move(version);
}

std::string PlatformName() {
    return "Linux";
}

const fs::path& DataFolder() {
    if (GetFacts().dataFolder.empty()) throw StateError("The engine has no data folder.");
    return GetFacts().dataFolder;
}

fs::path DataFile(const fs::path& name) {
    // Does not raise without a folder, as `DataFolder` would. `LineFile` and `NotificationCenter`
    // take the empty path to mean that nothing is stored.
    return GetFacts().dataFolder.empty() ? fs::path() : DataFolder() / name;
}

void SetDataFolder(const fs::path& folder) {
    // Made absolute now, so that a later change of the working directory does not move the folder.
    GetFacts().dataFolder = fs::absolute(folder);
}

fs::path DefaultDataFolder() {
    std::string name = ProductName();
    // The letters are taken as `unsigned char`, since `tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // A relative XDG_DATA_HOME, such as "data", is passed over like an unset one, and HOME
    // decides.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
    throw IoError("There is no data folder: neither XDG_DATA_HOME nor HOME is set.");
}

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) locales.emplace_back(value);
    }
    return locales;
}

bool IsOnline() {
    return GetFacts().online;
}

void SetOnline(bool online) {
    GetFacts().online = online;
}

void SetInBackground(bool inBackground) {
    Engine& engine = Engine::Current();
    if (inBackground) {
        // A press still held is ended first, so that it cannot become a click later. Coming back
        // undoes pause and focus in the reverse order.
        Input::CancelPointer();
        engine.SetFocused(false);
        engine.SetPaused(true);
    } else {
        engine.SetPaused(false);
        engine.SetFocused(true);
    }
}

bool IsLockstep() {
    return GetFacts().lockstep;
}

void SetLockstep(bool lockstep) {
    GetFacts().lockstep = lockstep;
}

}  // namespace Platform::Device
