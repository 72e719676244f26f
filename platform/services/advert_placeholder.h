// What the player sees while `AdvertService` shows an advertisement: a full-screen card with a countdown, and the
// button "Advert/Panel/btCloseAdvert". Install one in the engine; it builds its objects at the first showing.
#pragma once

#include "platform/runtime/handle.h"

namespace Platform {

class AdvertPlaceholder final : public Tracked {
public:
    AdvertPlaceholder();

private:
    class View;

    void Refresh();

    Handle<View> _view;
};

}  // namespace Platform
