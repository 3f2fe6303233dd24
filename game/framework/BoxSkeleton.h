#pragma once
// A small skeleton for the boxes and chests: named parts ("body", "lid", "shine") under the object,
// skins that swap the parts' pictures, and clips that key each part's offset, scale and turn over
// time. The clips are data in the code, so a template only names its parts and its skin pictures.
#include <string>
#include <vector>

#include "game/data/CommonEnums.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class BoxSkeleton : public platform::Component {
public:
    BoxSkeleton() = default;
    PLATFORM_FIELDS(BoxSkeleton, platform::Component)

    // Pictures per skin in the order a_1, b_2, c_3, d_4.
    std::vector<platform::Sprite*> bodySkins, lidSkins;
    std::string initialSkin = "a_1";

    struct Key {
        float time = 0;
        platform::Vector3 offset;  // from the part's rest place
        float scale = 1;
        float turn = 0;  // degrees
    };
    struct Track {
        std::string part;
        std::vector<Key> keys;
    };
    struct Clip {
        std::string name;
        std::vector<Track> tracks;
        float Length() const;
    };
    static const std::vector<Clip>& Clips();
    static const Clip* FindClip(const std::string& name);

    // Unknown skins keep the current one (with a diagnostic).
    bool SetSkin(const std::string& skin);
    const std::string& Skin() const { return skin_; }
    // Back to the rest pose with the initial skin, nothing playing.
    void Initialize();
    bool Play(const std::string& clip, bool loop);
    void Pause() { paused_ = true; }
    void Clear();
    // Moves the clip to a time (also what each frame does).
    void Seek(float time);

    const std::string& CurrentClip() const { return clip_; }
    float ClipTime() const { return time_; }
    bool IsPlaying() const { return !clip_.empty() && !paused_ && !ended_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Part {
        platform::Ref<platform::Transform> t;
        platform::Vector3 restPosition, restScale;
        float restTurn = 0;
    };
    Part* PartNamed(const std::string& name);
    void FindParts();
    void Apply();

    std::vector<std::pair<std::string, Part>> parts_;
    std::string skin_, clip_;
    float time_ = 0;
    bool loop_ = false, paused_ = false, ended_ = false, found_ = false;
};

// The treasure map's chest wears its picture as a skin: TreasureMap0, 1 and 2 are a_1, b_2 and
// c_3, on the map's chest view and on the reward panel that opens it alike.
const char* TreasureChestSkin(ChestPictureKind picture);

}  // namespace Pellora
