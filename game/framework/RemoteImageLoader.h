#pragma once
// Downloads images by URL (avatars of other players) and keeps a PNG copy per image id in the
// persistent data folder; a later request for the same id reads the copy instead of the network.
// Every image goes to the one callback given last; loads run as routines on the host given last.
//
// Only http and https URLs are fetched; only replies that decode as an image are cached or
// delivered; an id names a cache file only when it is a plain file name (letters, digits, '-',
// '_' and inner dots). Other ids still load, without a cache copy.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/base/ManagerSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Component;
}

namespace Pellora {

class RemoteTexture;

class RemoteImageLoader : public ManagerSingleton<RemoteImageLoader> {
public:
    using ImageCallback = std::function<void(std::shared_ptr<const RemoteTexture>)>;

    static inline const std::string FileNamePattern = "{0}.png";
    static constexpr size_t MaxIdLength = 128;

    // Keeps `host` and `callback` (in place of earlier ones) and answers the loader.
    static RemoteImageLoader* GetLoader(platform::Component* host, ImageCallback callback);
    // Starts a load on the host; nothing without a live host.
    void LoadImage(const std::string& url, const std::string& id);

    const std::string& cacheFolder() const { return cacheFolder_; }
    // The cache file of an id; "" when the id cannot safely name a file.
    std::string CachePath(std::string_view id) const;
    static bool IsSafeId(std::string_view id);

    using ManagerSingleton::Init;
    void Init() override;

private:
    friend class ManagerSingleton<RemoteImageLoader>;
    RemoteImageLoader() = default;

    static platform::Routine LoadRoutine(std::string url, std::string cachePath);
    static void Deliver(const std::shared_ptr<const RemoteTexture>& image);

    std::string cacheFolder_;
    platform::Ref<platform::Component> host_;
    ImageCallback callback_;
};

}  // namespace Pellora
