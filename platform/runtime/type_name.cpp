#include "platform/runtime/type_name.h"

#include <boost/core/demangle.hpp>

namespace Platform {

std::string TypeName(std::type_index type) {
    return boost::core::demangle(type.name());
}

std::string ShortTypeName(std::type_index type) {
    std::string name;
    int templateDepth = 0;
    for (const char c : TypeName(type)) {
        if (c == '<') {
            ++templateDepth;
        } else if (c == '>') {
            --templateDepth;
        } else if (c == ':' && templateDepth == 0) {
            name.clear();
        } else if (templateDepth == 0) {
            name += c;
        }
    }
    return name;
}

}  // namespace Platform
