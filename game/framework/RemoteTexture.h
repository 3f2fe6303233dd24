#pragma once
// An image that came from outside the game (a download or the image cache), checked before
// anything keeps it. Only PNG is understood: every chunk's checksum, the header's size and
// format, image data and the end marker must all be right, so an error page, a cut-off
// transfer or a corrupted file is refused.
#include <memory>
#include <string>
#include <string_view>

namespace Pellora {

class RemoteTexture {
public:
    static constexpr int MaxSide = 8192;

    // The image, or null with the reason in `error`.
    static std::shared_ptr<const RemoteTexture> Decode(std::string bytes, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // The image as PNG file bytes.
    const std::string& EncodeToPNG() const { return png_; }

private:
    RemoteTexture() = default;
    std::string png_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Pellora
