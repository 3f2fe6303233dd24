/*
 * Hands callers the installed view of the field, or NullFieldView without one.
 */
#include "game/board/FieldViewPort.h"

namespace Pellora {

PELLORA_PORT(FieldViewPort, NullFieldView)
FieldViewPort& FieldView() { return FieldViewPortSlot().Get(); }

}  // namespace Pellora
