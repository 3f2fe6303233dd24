/*
 * Adds up frame time and destroys the object on the first update where the sum reaches deathtimer;
 * zero or less does so on the very first one.
 */
#include "game/framework/destroyMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<destroyMe>& destroyMe::Fields() {
    static const platform::FieldTable<destroyMe> table{"destroyMe", {
        platform::Field<&destroyMe::deathtimer>("deathtimer"),
    }};
    return table;
}

void destroyMe::Update() {
    timer_ += platform::Time::deltaTime();
    if (timer_ >= deathtimer) platform::Destroy(gameObject());
}

}  // namespace Pellora
