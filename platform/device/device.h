// Facts about the program and the machine it runs on. Whoever starts the engine sets them, before anything asks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Device {

std::string ProductName();
/// "1.0.0"
std::string Version();
void SetVersion(std::string version);
std::string PlatformName();

/// Where everything that outlasts the process goes. Raises `StateError` in an engine that has none.
const std::filesystem::path& DataFolder();
/// A path in the data folder, or the empty path when there is no such folder.
std::filesystem::path DataFile(const std::filesystem::path& name);
void SetDataFolder(const std::filesystem::path& folder);
/// The user's XDG data folder for this program. Raises `IoError` when the environment names no home.
std::filesystem::path DefaultDataFolder();

/// The locales that the environment asks for, most binding first: the values of `LC_ALL`, `LC_MESSAGES` and `LANG`
/// that are set and not empty, as "ru_RU.UTF-8". A phone asks its settings instead.
std::vector<std::string> PreferredLocales();

/// Whether the internet can be reached; true at first.
bool IsOnline();
void SetOnline(bool online);

/// Does what a phone does when the player leaves the game or comes back: pause and focus, in their order.
void SetInBackground(bool inBackground);

/// In lockstep a frame waits for the work that other threads and the network owe it, so that a run repeats exactly.
/// At first it is on under a virtual clock, and off under any other.
bool IsLockstep();
void SetLockstep(bool lockstep);

}  // namespace Platform::Device
