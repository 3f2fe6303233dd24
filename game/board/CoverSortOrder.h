#pragma once
// The order in which covers are kept on a bubble and drawn under its cover node.
#include <array>

#include "game/data/GameplayEnums.h"

namespace Pellora {

class CoverSortOrder {
public:
    static constexpr std::array<CoverType, 13> Order{
        CoverType::None,        CoverType::Cover_Crystal, CoverType::Cover_Spark,   CoverType::Cover_Mirror,
        CoverType::Cover_BigSnow, CoverType::Cover_LitSnow, CoverType::Cover_MapPiece, CoverType::Cover_Silk,
        CoverType::Cover_Honey, CoverType::Cover_Bee,     CoverType::Cover_Moth,    CoverType::Cover_Rope,
        CoverType::Cover_SparSwitch};

    // Position in Order; -1 for an unlisted kind, so unlisted kinds sort before every listed one.
    static constexpr int Rank(CoverType type) {
        for (int i = 0; i < static_cast<int>(Order.size()); ++i)
            if (Order[i] == type) return i;
        return -1;
    }
};

}  // namespace Pellora
