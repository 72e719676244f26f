// The fixture of tests about what reaches the disk: an engine with an empty data folder.
#pragma once

#include "platform/device/device.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {

class DataFolderTest : public EngineTest {
protected:
    DataFolderTest() { Device::SetDataFolder(_folder.Path()); }
    ~DataFolderTest() override { StopEngine(); }

    const TempFolder& Folder() const { return _folder; }

    /// As if the process were killed and started again.
    void Restart() {
        StartEngine();
        Device::SetDataFolder(_folder.Path());
    }

private:
    TempFolder _folder;
};

}  // namespace Platform::Testing
