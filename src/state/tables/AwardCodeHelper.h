#pragma once

#include <string>
#include <vector>

namespace tolmira {

// A gift code that works without a server.
struct AwardCodeModel {
    std::string Code;
    int Type = 0;  // what it grants
    double Value = 0;
    std::string ProductCode;  // unused
};

struct AwardCodeHelper {
    static std::vector<AwardCodeModel> GetAwardList();
};

}  // namespace tolmira
