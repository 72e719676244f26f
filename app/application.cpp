/*
 * Assembles one run in the constructor, then steps it through `Start`, repeated `Update` and
 * `Close`. The device is set up before the services, because the cloud's default folder lies in
 * the data folder that the device is given. The engine carries the quit and pause state that
 * decides whether `Update` runs a frame.
 */
#include "app/application.h"

#include "platform/assets/asset_folder.h"
#include "platform/device/desktop_apps.h"
#include "platform/device/device.h"
#include "platform/device/log_file.h"
#include "platform/device/notification_center.h"
#include "platform/device/screen.h"
#include "platform/device/termination.h"
#include "platform/device/window.h"
#include "platform/render/graphics.h"
#include "platform/runtime/errors.h"
#include "platform/services/advert_placeholder.h"
#include "platform/services/cloud_storage.h"
#include "platform/services/service_worker.h"
#include "platform/services/sign_in_service.h"

namespace Purrbit {
namespace {

// Only `Close` grants this time; the destructor stops the worker without asking for it.
constexpr std::chrono::seconds UploadWait{2};

std::unique_ptr<Window> OpenWindow(const Machine& machine) {
    // Checked ahead of the display, so that a run without a window fails on missing assets too.
    AssetFolder::Require();
    if (machine.display == Display::None) return nullptr;

    const bool offscreen = machine.display == Display::Offscreen;
    auto window = std::make_unique<Window>(WindowSettings{Device::ProductName(), machine.size, offscreen});
    if (!offscreen) window->SetIcon(Image::LoadPng(AssetFolder::Path("icon_app.png")));
    return window;
}

}  // namespace

// Members are built in the order of their declaration, not of this list's wording: the folder is
// locked before the window opens, and the engine exists before the body installs anything into it.
Application::Application(const AppOptions& options, const Machine& machine)
    : _options(options),
      _lock(options.dataFolder.empty() ? Device::DefaultDataFolder() : options.dataFolder),
      _audio(machine.audio),
      _window(OpenWindow(machine)),
      _engine(machine.clock, MakeSeededRandom(machine.seed)) {
    SetUpDevice(machine);
    SetUpServices();
    if (_window) Graphics::Attach(*_window);
    // After the window, whose library would otherwise keep the signals to itself.
    Termination::Catch();
}

// The body runs before the members are destroyed, so the worker is told to stop while the engine
// and the folder's lock still exist.
Application::~Application() {
    Worker().Stop();
}

Window& Application::GetWindow() {
    if (!_window) throw StateError("This run has no display.");
    return *_window;
}

void Application::Start(const std::function<void(const GameOptions&)>& game) {
    Log::Info("{} {} starts.", Device::ProductName(), Device::Version());
    // Only now, so that a missing device is told to whoever listens to the log by then: the terminal too.
    AudioDevice::Open(_audio);
    game(_options.game);
}

bool Application::Update() {
    // A caught signal becomes an ordinary quit request. Quitting is tested before the pause, so a
    // game in the background can end as well.
    if (Termination::IsRequested()) _engine.RequestQuit();
    if (_engine.IsQuitRequested()) return false;
    if (_engine.IsPaused()) {
        RunGuarded([] { Notifications().DeliverDue(); });
        return false;
    }
    _engine.Update();
    return true;
}

void Application::Close() {
    Device::SetInBackground(true);
    _engine.Quit();
    // Comes last, so that an upload begun by the pause or the quit still has up to two seconds.
    Worker().Stop(UploadWait);
}

void Application::SetUpDevice(const Machine& machine) {
    Device::SetDataFolder(_lock.Folder());
    Device::SetOnline(!_options.offline);
    // A window's real pixel size wins over the size asked for. Without a window, the machine's
    // size is used, or the default if it names none.
    Screen::SetSize(_window ? _window->PixelSize() : machine.size.value_or(Screen::DefaultSize));
    _engine.Install(std::make_unique<LogFile>());
    // Logged after the log file is installed, so that the warning can reach it.
    if (!_lock.Problem().empty()) Log::Warning("The data folder is played unlocked: {}", _lock.Problem());
    if (machine.display == Display::Desktop) _engine.Install<IExternalApps>(std::make_unique<DesktopApps>());
}

void Application::SetUpServices() {
    SignIn().SetAccount(_options.user);
    Cloud().SetBucket(_options.cloudFolder.empty() ? Device::DataFile("cloud") : _options.cloudFolder);
    _engine.Install(std::make_unique<AdvertPlaceholder>());
}

}  // namespace Purrbit
