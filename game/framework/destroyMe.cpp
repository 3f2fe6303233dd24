#include "game/framework/destroyMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/resources/Properties.h"

namespace Pellora {

void destroyMe::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    deathtimer = props.GetFloat("deathtimer", deathtimer);
}

void destroyMe::Update() {
    timer_ += platform::Time::deltaTime();
    if (timer_ >= deathtimer) platform::Destroy(gameObject());
}

}  // namespace Pellora
