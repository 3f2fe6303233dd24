/*
 * Brings the game up in stages: the data layer in Awake, frame rate and camera in OnEnable, then
 * the services in Start, with steps announced through StepStarted. A timer set along with the ad
 * services later arms a benchmark, which hooks the end of rendering, adds up draws and time over
 * several frames, stores a level and unhooks itself. benchState carries it from armed to measuring
 * to done, and renderHook holds the subscription that OnDestroy also releases.
 */
#include "game/map/InitManager.h"

#include <algorithm>
#include <limits>

#include "game/base/KestUtils.h"
#include "game/base/SingletonLifetime.h"
#include "game/data/CloudSaveManager.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LocalSettings.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/ProductCatalogue.h"
#include "game/framework/AudioController.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/PanelManagerSteps.h"
#include "platform/app/App.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Stopwatch.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {

// The function-local static is created on first use, so a listener can subscribe before any
// InitManager exists.
platform::Event<std::string_view>& InitManager::StepStarted() {
    static platform::Event<std::string_view> event;
    return event;
}

const platform::FieldTable<InitManager>& InitManager::Fields() {
    // The bubble's path is keyed "BaseBall" while its member is BaseBallPath, so the two names
    // don't change together.
    static const platform::FieldTable<InitManager> table{"InitManager", {
        platform::Field<&InitManager::mesh>("mesh"),
        platform::Field<&InitManager::BaseBallPath>("BaseBall"),
    }};
    return table;
}

void InitManager::PrepareStartup() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // Clears the flag when the App ends, so a second App in the same process prepares its own data
    // again.
    SingletonLifetime::ResetAtAppEnd(&prepared, [] { prepared = false; });
    PanelManagerSteps::Install();
    CoreStartup::Run();
}

void InitManager::Awake() { PrepareStartup(); }

// Eleven and a half bubbles, widened by 1.024, span the screen; times height / width that gives
// the visible height, and an orthographic size is half of it. Width 1 at aspect 2 gives 11.776; at
// aspect 1.5 MinAspect takes over and the result is about 10.47.
float InitManager::CameraSizeFor(float ballWidth, float aspect) {
    return ballWidth * 1.024f * 11.5f * std::max(MinAspect, aspect) * 0.5f;
}

// A score on a boundary gets the higher level: exactly 100 gives 2. Infinity passes every test and
// gives 3.
int InitManager::LevelForScore(float score) {
    if (score < 50) return 0;
    if (score < 100) return 1;
    if (score < 160) return 2;
    return 3;
}

void InitManager::OnEnable() {
    platform::Application::SetTargetFrameRate(FrameRate);
    float width = 0;
    if (platform::Transform* ball = transform()->Find(BaseBallPath)) {
        if (auto* sprite = ball->gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true))
            width = sprite->bounds().width;
    } else {
        platform::Log::Warning("InitManager: no bubble '" + BaseBallPath + "' to size the camera by");
    }
    // Height over width, so 1080 x 2400 gives about 2.22; a reported width of 0 counts as 1 to
    // avoid dividing by zero.
    float aspect = static_cast<float>(platform::Device::screenHeight()) /
                   static_cast<float>(std::max(1, platform::Device::screenWidth()));
    if (width <= 0) return;  // keeps the scene's own camera size
    // Stored before the camera is looked up, so the shared value is set even when there is no main
    // camera.
    Common::CameraSize = CameraSizeFor(width, aspect);
    if (platform::Camera* cam = platform::Camera::main()) cam->SetOrthographicSize(Common::CameraSize);
}

void InitManager::Start() {
    // Local settings and player data: up since the scene's first object was created.
    StepStarted().Invoke("LocalSettings");
    // Returns at once when Awake has already prepared the data.
    PrepareStartup();
    StepStarted().Invoke("PlayerData");
    PlayerDataManager::Instance()->Init(true);
    StepStarted().Invoke("IpResolution");
    IpResolutionServerManager::Init(2000);
    StepStarted().Invoke("Audio");
    if (AudioController* audio = AudioController::Instance()) audio->Init(true);
    StepStarted().Invoke("Analytics");
    AnalyticsServerManager::Instance()->Init(true);
    StartServiceChain();
}

// Called last in Start: attribution goes through the analytics manager, which Start has
// initialised by then.
void InitManager::StartServiceChain() {
    StepStarted().Invoke("Notifications");
    LocalNotificationManager::Instance()->Init(true);
    LocalNotificationManager::Instance()->ClearAll();
    StepStarted().Invoke("AdServices");
    StartAdServices();
    StepStarted().Invoke("Attribution");
    AnalyticsServerManager::Instance()->InitAttribution(true);
    StepStarted().Invoke("Social");
    platform::SocialSdk& social = platform::Sdk::Social();
    // Activation has to follow initialisation, so on a first start it waits for the callback of
    // Init.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Init([] { platform::Sdk::Social().ActivateApp(); });
    }
}

void InitManager::StartAdServices() {
    AdServerManager::Instance()->Init(true);
    CloudSaveManager::Instance()->Init(true);
    // The store learns every product with the other services: no buy button waits for it.
    ProductCatalogue::EnsureStoreKnowsAll();
    // The timer may outlive this object, so the callback holds a Ref and tests it before use.
    if (KestUtils* timers = KestUtils::Instance())
        timers->DoBeforeTime_Once(ArmDelay, [self = platform::Ref<InitManager>(this)] {
            if (self) self->ArmBenchmark();
        });
}

void InitManager::ArmBenchmark() {
    // A stored level of 0 or more means the device has been measured, and the benchmark isn't
    // repeated.
    if (PlayerDataManager::Instance()->DevicePerformanceLevel() >= 0) return;
    auto* render = platform::App::Current() ? &platform::App::Current()->System<platform::RenderSystem>() : nullptr;
    if (!render) return;
    // Drops an earlier hook first, so arming twice can't count a frame twice.
    Unsubscribe();
    renderHook = render->endOfRender().Add([self = platform::Ref<InitManager>(this)] {
        if (self) self->OnEndCameraRendering();
    });
    benchState = 0;
}

void InitManager::OnEndCameraRendering() {
    if (benchState == 0) {
        benchState = 1;  // the first render after arming still carries the start-up's own work
        return;
    }
    if (benchState != 1) return;
    auto& render = platform::App::Current()->System<platform::RenderSystem>();
    const platform::Sprite* sprite = platform::Sprite::Load(mesh);
    platform::Vector2 at{100, 0};
    if (platform::Camera* cam = platform::Camera::main()) at = cam->WorldToScreenPoint({100, 0, 0});

    // The stopwatch runs on across batches and each batch adds its running total, so a frame's
    // time grows faster than its draws: slow devices leave the loop early.
    platform::Stopwatch watch;
    int draws = 0;
    long long time = 0;
    // If each batch takes 2 ms, the running totals 2, 4, 6 and 8 add up to 20, over the budget of
    // 16, so the loop stops after 400 draws. Frames like that score 400 / (20 * 1.1), about 18,
    // which is level 0.
    for (int batch = 0; batch < MaxBatches; ++batch) {
        watch.Start();
        render.DrawMeshNow(sprite, at, 64, DrawsPerBatch);
        watch.Stop();
        draws += DrawsPerBatch;
        time += watch.ElapsedMilliseconds();
        if (time > FrameBudgetMs) break;
    }
    // At most 11 frames of 950 batches of 100 draws, 1,045,000 in all, which fits an int.
    drawTotal += draws;
    timeTotal += time;
    ++framesMeasured;
    if (framesMeasured < MeasuredFrames) return;

    benchState = 2;
    // Batches too quick for the millisecond clock can leave the time at 0; the score is then
    // infinite and the level 3.
    TestScore = timeTotal == 0 ? std::numeric_limits<float>::infinity()
                               : static_cast<float>(drawTotal / (static_cast<double>(timeTotal) * 1.1));
    PerformanceLevel = LevelForScore(TestScore);
    PlayerDataManager::Instance()->SetDevicePerformanceLevel(PerformanceLevel);
    AnalyticsServerManager::Instance()->SetDevicePerformanceProperty(PerformanceLevel);
    Unsubscribe();
}

// A renderHook of 0 means not subscribed, so repeated calls do nothing, as in OnDestroy after a
// finished benchmark. During shutdown the App or its render system may be gone; then only the id
// is dropped.
void InitManager::Unsubscribe() {
    if (!renderHook) return;
    if (platform::App* app = platform::App::Current())
        if (auto* render = app->FindSystem<platform::RenderSystem>()) render->endOfRender().Remove(renderHook);
    renderHook = 0;
}

void InitManager::OnDestroy() { Unsubscribe(); }

}  // namespace Pellora
