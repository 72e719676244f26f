// The names under which saves and tables know the finance segment, the prices and the rewards.
#pragma once

namespace Quorvel {

class Module;

void DeclareFinanceTypes(Module& module);

}  // namespace Quorvel
