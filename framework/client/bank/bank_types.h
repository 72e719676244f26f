// The names under which tables know the offers and their filters.
#pragma once

namespace Quorvel {

class Module;

void DeclareBankTypes(Module& module);

}  // namespace Quorvel
