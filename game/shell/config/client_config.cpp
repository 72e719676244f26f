/*
 * Reads the configuration file into one plain structure and binds that structure and its sections
 * to a container. Each section is optional in the file.
 */
#include "game/shell/config/client_config.h"

#include "platform/assets/content_node.h"
#include "platform/container/container.h"

namespace Purrbit {
namespace {

// A section that is absent keeps the defaults of its type, and an absent text becomes empty. With
// no "home" in the file, for example, `home.sceneName` is "".
ClientConfig ReadClientConfig(const ContentNode& root) {
    ClientConfig config;
    if (const auto core = root.Find("core")) config.core = CoreConfig::Read(*core);
    if (const auto home = root.Find("home")) config.home.sceneName = home->Text("sceneName", "");
    if (const auto run = root.Find("runGame")) config.runGame.sceneName = run->Text("sceneName", "");
    if (const auto section = root.Find("appMetrica")) config.appMetrica = AppMetricaConfig::Read(*section);
    if (const auto section = root.Find("devToDev")) config.devToDev = DevToDevConfig::Read(*section);
    if (const auto section = root.Find("ads")) config.ads = AdsConfig::Read(*section);
    config.timeUrl = root.Text("timeUrl", "");
    return config;
}

// The binding goes by the type `T`, so each section needs a type of its own. That is why two
// sections holding just a `sceneName` are separate structures.
template <class T>
void BindSection(Container& container, const T& section) {
    // The container hands out what it holds as changeable; nobody changes the configuration.
    container.BindInstance(const_cast<T&>(section));
}

}  // namespace

Asset<ClientConfigHolder> ClientConfigHolder::Load(const std::filesystem::path& file) {
    return std::make_shared<const ClientConfigHolder>(ReadContent(file, ReadClientConfig));
}

// What is bound are the members of `_item` themselves. A new section has to be added both here and
// in `ReadClientConfig`.
void ClientConfigHolder::BindSelf(Container& container) const {
    BindSection(container, _item);
    BindSection(container, _item.core);
    BindSection(container, _item.home);
    BindSection(container, _item.runGame);
    BindSection(container, _item.appMetrica);
    BindSection(container, _item.devToDev);
    BindSection(container, _item.ads);
}

}  // namespace Purrbit
