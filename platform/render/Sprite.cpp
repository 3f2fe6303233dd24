/*
 * Turns a sprite path into one shared Sprite, reading only the file's header for size and
 * metadata; no pixels are decoded here. Load normalises the path into a key, looks it up in the
 * interned map and, the first time, has SpriteLoader find and read the file. Failures are interned
 * as well, so later loads of that key neither read the disk nor report again until ForgetMissing
 * takes them out.
 */
#include "platform/render/Sprite.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {
// Holding each sprite by unique_ptr lets ForgetMissing move one out of the map without changing
// its address.
std::unordered_map<std::string, std::unique_ptr<Sprite>>& Interned() {
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> m;
    return m;
}

// "UI/btn", "UI/btn.png" and "Sprites/UI/btn" all become "Sprites/UI/btn" and so share one entry.
// The extension match is case-sensitive.
std::string Normalise(std::string_view path) {
    std::string p(path);
    for (const char* ext : {".svg", ".png"})
        if (p.size() > 4 && p.compare(p.size() - 4, 4, ext) == 0) p.resize(p.size() - 4);
    if (p.rfind("Sprites/", 0) != 0) p = "Sprites/" + p;
    return p;
}

// Value of attribute `name` inside the first <svg ...> tag.
bool SvgAttribute(const std::string& tag, const std::string& name, std::string& out) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Without this check, "width" would also match inside "stroke-width".
        bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' || tag[pos - 1] == '\r';
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (boundary && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so it may contain the
                // other kind.
                size_t end = tag.find(tag[q], q + 1);
                if (end == std::string::npos) return false;
                out = tag.substr(q + 1, end - q - 1);
                return true;
            }
        }
        pos += name.size();
    }
    return false;
}

// Reading stops at the first token that is not a number: "4,x,2" gives just {4}. Callers check the
// count before using the values.
std::vector<float> Numbers(const std::string& s) {
    std::vector<float> out;
    std::string t = s;
    for (char& c : t)
        if (c == ',') c = ' ';
    std::istringstream in(t);
    float v;
    while (in >> v) out.push_back(v);
    return out;
}
}  // namespace

// Must stay outside the unnamed namespace: Sprite befriends platform::SpriteLoader, and a type of
// that name inside it would have no access to the private constructor.
struct SpriteLoader {
    // Never returns null. When no file is found the sprite keeps its defaults: Missing, 64x64 and
    // an empty file path.
    static std::unique_ptr<Sprite> Make(const std::string& path) {
        std::unique_ptr<Sprite> s(new Sprite());
        s->path_ = path;
        size_t slash = path.rfind('/');
        s->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
        auto file = Resources::Resolve(path, {".svg", ".png"});
        if (!file) return s;
        s->file_ = file->string();
        bool svg = file->extension() == ".svg";
        s->format_ = svg ? Sprite::Format::Svg : Sprite::Format::Png;
        // A file that exists but has an unusable header ends up as Missing too. Both readers set
        // the size only once it is known to be positive, so the placeholder keeps 64x64.
        if (svg ? !ReadSvgHeader(*s) : !ReadPngHeader(*s)) {
            s->format_ = Sprite::Format::Missing;
            s->file_.clear();
        }
        return s;
    }

    static bool ReadSvgHeader(Sprite& s) {
        std::ifstream in(s.file_, std::ios::binary);
        if (!in) return false;
        // The root tag has to begin within these 4096 bytes. If its '>' lies beyond them, the
        // attributes that did fit are still used.
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        size_t start = head.find("<svg");
        if (start == std::string::npos) return false;
        size_t end = head.find('>', start);
        std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string v;
        float w = 0, h = 0;
        if (SvgAttribute(tag, "width", v)) w = std::strtof(v.c_str(), nullptr);
        if (SvgAttribute(tag, "height", v)) h = std::strtof(v.c_str(), nullptr);
        // The viewBox replaces both dimensions even if only one is unusable: width="100" with no
        // height and viewBox "0 0 24 12" gives 24x12.
        if ((w <= 0 || h <= 0) && SvgAttribute(tag, "viewBox", v)) {
            auto n = Numbers(v);
            if (n.size() == 4) {
                w = n[2];
                h = n[3];
            }
        }
        if (w <= 0 || h <= 0) return false;
        s.size_ = {w, h};
        if (SvgAttribute(tag, "data-border", v)) {
            // One number sets all four sides; a count other than one or four leaves the sprite
            // without borders.
            auto n = Numbers(v);
            if (n.size() == 4) s.border_ = {n[0], n[1], n[2], n[3]};
            else if (n.size() == 1) s.border_ = {n[0], n[0], n[0], n[0]};
        }
        if (SvgAttribute(tag, "data-pivot", v)) {
            auto n = Numbers(v);
            if (n.size() == 2) s.pivot_ = {n[0], n[1]};
        }
        if (SvgAttribute(tag, "data-ppu", v)) {
            float ppu = std::strtof(v.c_str(), nullptr);
            if (ppu > 0) s.pixelsPerUnit_ = ppu;
        }
        return true;
    }

    static bool ReadPngHeader(Sprite& s) {
        std::ifstream in(s.file_, std::ios::binary);
        unsigned char b[24];
        if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
        if (b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
        // PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20: 0, 0, 1, 44
        // reads as 300.
        auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
        int w = be(16), h = be(20);
        if (w <= 0 || h <= 0) return false;
        s.size_ = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }
};

Sprite* Sprite::Load(std::string_view path) {
    std::string key = Normalise(path);
    auto& m = Interned();
    auto it = m.find(key);
    if (it != m.end()) return it->second.get();
    auto s = SpriteLoader::Make(key);
    if (s->missing())
        Resources::ReportMissing("sprite", key, "sprite '" + key + "' is missing or unreadable; drawing a placeholder");
    // Taken before the move into the map empties `s`.
    Sprite* raw = s.get();
    m.emplace(key, std::move(s));
    return raw;
}

// Resolving before Load keeps an absent path from being interned and reported, so a file added
// later can still be found. A file that exists but cannot be read does go through Load's report,
// and still gives null.
Sprite* Sprite::TryLoad(std::string_view path) {
    std::string key = Normalise(path);
    auto& m = Interned();
    if (auto it = m.find(key); it != m.end()) return it->second->missing() ? nullptr : it->second.get();
    if (!Resources::Resolve(key, {".svg", ".png"})) return nullptr;
    Sprite* s = Load(key);
    return s->missing() ? nullptr : s;
}

// Asks the disk each time and ignores the map, so it can be true for a file whose header cannot be
// read.
bool Sprite::Exists(std::string_view path) { return Resources::Resolve(Normalise(path), {".svg", ".png"}).has_value(); }

void Sprite::ForgetMissing() {
    // Keep the objects alive (someone may hold the pointer); just stop answering with them.
    static std::vector<std::unique_ptr<Sprite>> graveyard;
    auto& m = Interned();
    for (auto it = m.begin(); it != m.end();) {
        if (it->second->missing()) {
            graveyard.push_back(std::move(it->second));
            it = m.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
