#include "game/play/revival/list_definition.h"

#include "platform/assets/content_node.h"

namespace Purrbit {

ListDefinition ListDefinition::Read(const ContentNode& node) {
    return {node.List([](const ContentNode& item) {
        if (item.Int() < 0) item.Fail("an amount of fish cannot be negative");
        return item.Int();
    })};
}

}  // namespace Purrbit
