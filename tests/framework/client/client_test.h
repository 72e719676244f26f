// The fixture of the client framework's tests: a data folder, and a build whose version code the test chooses.
#pragma once

#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "tests/support/data_folder_test.h"

namespace Quorvel::Testing {

using namespace Platform::Testing;

// Passes on the engine's own clock and is ready at once, so a test that skips time moves what the
// client sees.
class DeviceClock final : public ITimeCheatPrevention {
public:
    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

class ClientTest : public DataFolderTest {
protected:
    static constexpr int BuildCode = 12;

    ClientTest() {
        ClientModuleExtensions::RegisterClientTypes();
        SetBuild(BuildCode);
    }

    // The version is set after the restart, so that it is the restarted engine whose catalogue
    // holds it.
    void RestartAsBuild(int code) {
        Restart();
        SetBuild(code);
    }

    // The default is the save of BuildCode, with 12 padded to three digits.
    std::filesystem::path SavePath(const std::string& name = "Profile-012.save") const {
        return Folder() / "Data" / name;
    }

    // The set sorts the names, since a directory is listed in no fixed order. Throws if the Data
    // folder does not exist.
    std::set<std::string> SaveFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder() / "Data"))
            names.insert(entry.path().filename());
        return names;
    }

private:
    static void SetBuild(int code) {
        // fmt turns each doubled brace into one, so 12 ends as "versionCode": 12}. The code is
        // captured by value because the maker can run after this call has returned.
        Assets().Add<TextAsset>("version", [code] {
            return TextAsset{.text = fmt::format(R"({{"versionString": "1.0", "versionCode": {}}})", code)};
        });
    }
};

}  // namespace Quorvel::Testing
