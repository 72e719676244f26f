// Every framework header includes this one, directly or not: it lets the framework use the engine's names unqualified.
#pragma once

namespace Platform {}

namespace Quorvel {

using namespace Platform;

}  // namespace Quorvel
