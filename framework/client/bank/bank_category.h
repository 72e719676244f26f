// The identifier of a section of the bank, which is the shop.
#pragma once

#include "framework/core/ids/text_id.h"

namespace Quorvel {

struct BankCategory : TextId<BankCategory> {
    static constexpr std::string_view FullName = "Quorvel.Client.Finance.Types.BankCategory";

    using TextId::TextId;
};

}  // namespace Quorvel
