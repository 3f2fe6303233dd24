#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"

namespace Pellora {
namespace {

// A value is safe the moment its setter returns: the process is killed right after, with no
// chance to flush or shut down, and the next start still reads it.
TEST(PlayerDataCrash, KilledRightAfterTheSettersLosesNothing) {
    test::ScopedDataDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        platform::TestApp::Settings s;
        s.dataDir = dir.path();
        platform::TestApp app(s);
        PlayerDataManager* pdm = PlayerDataManager::Instance();
        pdm->SetCurGold(4321);
        pdm->SetIsMusic(false);
        pdm->SetGuideStrs("Bee");
        pdm->SetBoosterCount(PropType::Hammer, 9);
        pdm->SetLevelStars(3, 2);
        char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(1);
        for (;;) pause();  // waits to be killed
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    platform::TestApp::Settings s;
    s.dataDir = dir.path();
    platform::TestApp app(s);
    PlayerDataManager* pdm = PlayerDataManager::Instance();
    EXPECT_EQ(pdm->CurGold(), 4321);
    EXPECT_FALSE(pdm->IsMusic());
    EXPECT_EQ(pdm->GuideStrs(), "Bee");
    EXPECT_EQ(pdm->GetBoosterCount(PropType::Hammer), 9);
    EXPECT_EQ(pdm->GetLevelStars(3), 2);
    EXPECT_EQ(pdm->GameStartTimes(), 2);
}

}  // namespace
}  // namespace Pellora
