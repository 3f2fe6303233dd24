// Templates: the JSON node tree, built and destroyed. Nested templates resolve against the real
// resources, so a mutated tree can include any shipped one.
#include "FuzzSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/resources/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Pellora::fuzz::App();
    if (auto tpl = platform::Template::Parse(Pellora::fuzz::Text(data, size), "fuzz")) {
        if (platform::GameObject* go = tpl->Instantiate()) platform::DestroyImmediate(go);
    }
    Pellora::fuzz::Forget();
    return 0;
}
