#pragma once
// The start-up object of the logo scene: frame rate and camera size when it is enabled, then the
// process-wide services in their fixed order, and once per installation a drawing benchmark that
// stores the device's performance level (the level screen picks its frame rate from it).
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class InitManager : public platform::Component {
public:
    InitManager() = default;

    static constexpr int FrameRate = 90;
    static constexpr float MinAspect = 1.7774886f;  // not 16/9: the reference screen's own ratio
    static constexpr float ArmDelay = 0.1f;
    static constexpr int DrawsPerBatch = 100;
    static constexpr int MaxBatches = 950;
    static constexpr long long FrameBudgetMs = 16;
    static constexpr int MeasuredFrames = 11;

    std::string mesh = "Bubbles/bubble_white";  // sprite drawn by the benchmark
    std::string BaseBallPath = "BaseBall";      // child holding the bubble whose width sizes the camera
    float TestScore = 0;                        // draws per millisecond divided by 1.1
    int PerformanceLevel = -1;

    // Each start-up step by name, just before it runs: "LocalSettings", "PlayerData",
    // "IpResolution", "Audio", "Analytics", "Notifications", "AdServices", "Attribution",
    // "Social".
    static platform::Event<std::string_view>& StepStarted();

    // Brings the data layer up (local settings, player data, tables, the shared state's first
    // fill) and hooks the panel manager's start-up steps, once per App. The first of the logo
    // scene's two objects to be created calls it: the logo's copy of the saved settings writes
    // into the shared state, which the first fill would otherwise overwrite.
    static void PrepareStartup();

    // The camera size for a bubble of this world width on a screen of this height / width.
    static float CameraSizeFor(float ballWidth, float aspect);
    // 0 below a score of 50, 1 below 100, 2 below 160, else 3.
    static int LevelForScore(float score);

    int benchmarkState() const { return benchState; }  // -1 idle, 0 armed, 1 measuring, 2 done

    PLATFORM_FIELDS(InitManager, platform::Component)

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartServiceChain();
    void StartAdServices();
    void ArmBenchmark();
    void OnEndCameraRendering();
    void Unsubscribe();

    int drawTotal = 0;
    long long timeTotal = 0;
    int benchState = -1;
    int framesMeasured = 0;
    int renderHook = 0;
};

}  // namespace Pellora
