// The sign-in panels the map's greetings open mark themselves opened for the day.
#include <gtest/gtest.h>

#include "game/base/EnumNames.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelId.h"
#include "game/framework/PanelTestSupport.h"
#include "platform/core/Objects.h"

namespace Pellora {
namespace {

class SignInDailyMark : public test::PanelTest {};

// The map greets with the sign-in while it was not opened today; the panel must say it was,
// or every arrival above level 10 opens it again.
TEST_F(SignInDailyMark, TheSignInMarksItselfOpenedForTheDay) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    for (PanelId id : {PanelId::SignPanel, PanelId::Sign2Panel}) {
        SCOPED_TRACE(EnumName(id));
        data->SetIsFirstOpenSign(false);
        platform::Ref<platform::GameObject> go(Open(id));
        ASSERT_TRUE(go);
        EXPECT_TRUE(data->IsFirstOpenSign());
        platform::DestroyImmediate(go.get());
    }
}

}  // namespace
}  // namespace Pellora
