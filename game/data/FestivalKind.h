#pragma once
// The festivals of the festival offer; the value indexes the festival mark text and the
// "festivalShowTime" list.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class FestivalKind : int32_t { Null = -1, Christmas = 0, NewYear = 1 };

template <>
struct EnumTable<FestivalKind> {
    static constexpr std::array members{EnumMember<FestivalKind>{FestivalKind::Null, "Null"},
                                        EnumMember<FestivalKind>{FestivalKind::Christmas, "Christmas"},
                                        EnumMember<FestivalKind>{FestivalKind::NewYear, "NewYear"}};
};

}  // namespace Pellora
