/*
 * Names a status by its position in a table, which must keep the enumerators' order.
 */
#include "platform/services/service_result.h"

#include <array>

namespace Platform {

std::string_view ToString(ServiceStatus status) {
    constexpr std::array Names{"Ok", "Cancelled", "Unavailable", "Offline", "Refused", "NotFound", "Failed"};
    return Names.at(static_cast<size_t>(status));
}

}  // namespace Platform
