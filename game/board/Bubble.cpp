#include "game/board/Bubble.h"

#include <algorithm>

namespace Pellora {

Bubble::Bubble(const Bubble& o)
    : platform::Component(o),
      CoverTypes(o.CoverTypes),
      ParamA(o.ParamA),
      ParamB(o.ParamB),
      CurState(o.CurState),
      baseScale(o.baseScale),
      Life(o.Life),
      canBeDestroyed(o.canBeDestroyed),
      canBeSelected(o.canBeSelected),
      bubbleType(o.bubbleType),
      ResolveScale(o.ResolveScale),
      IsStaticScale(o.IsStaticScale),
      IsAir(o.IsAir),
      IsNull(o.IsNull) {}

void Bubble::SetRow(int row) {
    row_ = row;
    Index.x = row;
    if (row >= 0) orgRow_ = row;
}

void Bubble::SetColumn(int column) {
    column_ = column;
    Index.y = column;
    if (column >= 0) orgColumn_ = column;
}

bool Bubble::IsAlive() const {
    if (IsBeingDestroyed || IsWaitToDrop) return false;
    return Life > 0;
}

bool Bubble::CheckHashAbleAdd(int hash) {
    if (hash < 0) return true;
    if (std::find(ExcludeHashs.begin(), ExcludeHashs.end(), hash) != ExcludeHashs.end()) return false;
    ExcludeHashs.push_back(hash);
    return true;
}

bool Bubble::CheckHashAble(int hash) const {
    return hash < 0 || std::find(ExcludeHashs.begin(), ExcludeHashs.end(), hash) == ExcludeHashs.end();
}

}  // namespace Pellora
