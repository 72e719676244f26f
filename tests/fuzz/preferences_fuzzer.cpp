// Feeds the preferences file to a start: the store reads it, the game's settings read themselves from it as their
// owners do, and what the store then saves must read back as the same entries.
#include <cstdlib>

#include <fmt/format.h>

#include "framework/engine/settings/stored_value.h"
#include "game/services/backend/cloud_copy_guard.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "platform/runtime/temp_folder.h"

namespace {

using namespace Purrbit;

void Require(bool holds, const char* what) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n", what);
    std::abort();
}

/// A setting read as its owner reads it: a value, or the load error that an entry of the wrong shape gives.
template <class T>
void ReadSetting(const char* key, T fallback) {
    const StoredValue<T> setting(key, std::move(fallback));
    try {
        (void)setting.Value();
    } catch (const FormatError&) {
    }
}

/// The entries whose keys the game uses, as the store answers them.
std::string Answers() {
    constexpr std::array Keys{"SoundService._soundFxVolume",     "SoundService._musicVolume",
                              "SoundService._vibrationEnabled",  "AnalyticsTimerService.firstRunDate",
                              "AnalyticsTimerService.totalTime", "AnalyticsTimerService.numSessions",
                              "RateUsController.rateUsShown",    CloudCopyGuard::PendingKey};
    std::string answers;
    for (const char* key : Keys) {
        answers += fmt::format("{}|{}|{}|{}|{};", key, Prefs().HasKey(key), Prefs().GetInt(key, -1),
                               Prefs().GetFloat(key, -1), Prefs().GetString(key, "-"));
    }
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
    Files::Write(file, std::span(data, size));

    VirtualClock clock;
    std::string before;
    {
        Engine engine(clock, MakeSeededRandom(1));
        Device::SetDataFolder(folder.Path());
        ReadSetting<float>("SoundService._soundFxVolume", 1);
        ReadSetting<float>("SoundService._musicVolume", 1);
        ReadSetting<bool>("SoundService._vibrationEnabled", false);
        ReadSetting<int64_t>("AnalyticsTimerService.firstRunDate", 0);
        ReadSetting<double>("AnalyticsTimerService.totalTime", 0);
        ReadSetting<int>("AnalyticsTimerService.numSessions", 0);
        ReadSetting<bool>("RateUsController.rateUsShown", false);
        (void)CloudCopyGuard::IsPending();

        // A change, so that the store writes its file again.
        Prefs().SetInt("Fuzzer.changed", Prefs().GetInt("Fuzzer.changed") == 1 ? 2 : 1);
        before = Answers();
        Require(Prefs().Save(), "the store could not save what it read");
    }
    Engine engine(clock, MakeSeededRandom(1));
    Device::SetDataFolder(folder.Path());
    Require(Answers() == before, "the saved preferences read back otherwise");
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    return 0;
}
