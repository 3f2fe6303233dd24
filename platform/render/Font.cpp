/*
 * Finds the font files, opens them through SDL_ttf at the sizes asked for and answers glyph and
 * line metrics. Calls that need an open font go through Get, which has Face load the file's bytes
 * on first use, opens a font over them and keeps a limited number open, dropping the least
 * recently used. Glyph metrics and the answers on which face has a character are kept in separate
 * maps, so they outlast the font they came from.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Open fonts read straight from bytes, so these must not change or go away while a font of this
// face is open. tried marks a finished search, successful or not, so a missing file is looked for
// and warned about once.
struct FaceData {
    std::string file;
    std::vector<unsigned char> bytes;
    bool tried = false;
    bool ok = false;
};

struct OpenFont {
    uint32_t key;
    TTF_Font* font;
};

// lru and open describe the same fonts and must change together: open maps a key to its list node.
// A std::list fits because its iterators survive moves and the removal of other nodes.
struct State {
    std::string dir;
    bool ttfInit = false;
    FaceData faces[static_cast<int>(FontFace::Count)];
    std::list<OpenFont> lru;  // front = most recent
    std::unordered_map<uint32_t, std::list<OpenFont>::iterator> open;
    std::unordered_map<uint64_t, GlyphMetrics> metrics;
    std::unordered_map<uint64_t, bool> provided;
};
// Never destroyed: open fonts stay valid for the whole process, including static teardown.
State& S() {
    static State* s = new State;
    return *s;
}
constexpr size_t kMaxOpenFonts = 48;

const char* FileName(FontFace f) {
    switch (f) {
        case FontFace::Regular: return "DejaVuSans.ttf";
        case FontFace::Bold: return "DejaVuSans-Bold.ttf";
        default: return "wqy-microhei.ttc";
    }
}
const char* DebianDir(FontFace f) {
    return (f == FontFace::Regular || f == FontFace::Bold) ? "/usr/share/fonts/truetype/dejavu" : "/usr/share/fonts/truetype/wqy";
}

// Directories are tried in order: the one set by SetFontDir, the environment variable, then the
// system's. The error_code overload makes an unreadable directory count as a miss instead of
// throwing.
std::string Locate(FontFace f) {
    std::vector<std::string> dirs;
    if (!S().dir.empty()) dirs.push_back(S().dir);
    if (const char* e = std::getenv("PELLORA_FONT_DIR"); e && *e) dirs.push_back(e);
    dirs.push_back(DebianDir(f));
    std::error_code ec;
    for (auto& d : dirs) {
        fs::path p = fs::path(d) / FileName(f);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

FaceData& Face(FontFace f) {
    FaceData& d = S().faces[static_cast<int>(f)];
    if (d.tried) return d;
    d.tried = true;
    // The two CJK faces share one file; read it once.
    if (f == FontFace::CjkBold && Face(FontFace::Cjk).ok) {
        d.file = Face(FontFace::Cjk).file;
        d.ok = true;
        return d;
    }
    d.file = Locate(f);
    if (d.file.empty()) {
        Log::Warning(std::string("font ") + FileName(f) + " not found (set PELLORA_FONT_DIR)");
        return d;
    }
    std::ifstream in(d.file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg gives the file size; seekg then goes back to read
    // it.
    std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : 0;
    d.bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(d.bytes.data()), size)) d.bytes.clear();
    d.ok = !d.bytes.empty();
    if (!d.ok) Log::Warning("font file unreadable: " + d.file);
    return d;
}

// Bold CJK borrows the regular face's bytes, as its own FaceData stays without any when they share
// a file.
const std::vector<unsigned char>& Bytes(FontFace f) {
    if (f == FontFace::CjkBold) return Face(FontFace::Cjk).bytes;
    return Face(f).bytes;
}

TTF_Font* Get(FontFace f, int px) {
    // Clamped before the key is built, so sizes that clamp to the same value share one font.
    px = Fonts::ClampPx(px);
    State& s = S();
    // Face in the upper half, size in the lower: face value 1 at 32 px gives 65536 + 32 = 65568.
    uint32_t key = (static_cast<uint32_t>(f) << 16) | static_cast<uint32_t>(px);
    if (auto it = s.open.find(key); it != s.open.end()) {
        s.lru.splice(s.lru.begin(), s.lru, it->second);
        return it->second->font;
    }
    if (!Face(f).ok) return nullptr;
    if (!s.ttfInit) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfInit = true;
    }
    const auto& bytes = Bytes(f);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over to SDL_ttf, which closes it along with the font; the bytes beneath
    // remain ours. The final 0 picks the first face of a collection file.
    TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, px, 0);
    if (!font) {
        Log::Warning(std::string("cannot open font: ") + TTF_GetError());
        return nullptr;
    }
    // The shared file is opened the same way for both CJK faces, so SDL_ttf has to synthesise the
    // bold.
    if (f == FontFace::CjkBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.lru.push_front({key, font});
    s.open[key] = s.lru.begin();
    // Checked after the new font went to the front, so the one closed is the oldest and not the
    // one about to be returned.
    if (s.lru.size() > kMaxOpenFonts) {
        TTF_CloseFont(s.lru.back().font);
        s.open.erase(s.lru.back().key);
        s.lru.pop_back();
    }
    return font;
}

// The face starts at bit 56, the size takes bits 32 to 47 and the code point the low 32, so the
// parts cannot overlap.
uint64_t GlyphKey(FontFace f, int px, char32_t cp) {
    return (static_cast<uint64_t>(f) << 56) | (static_cast<uint64_t>(px & 0xffff) << 32) | cp;
}
}  // namespace

void Fonts::SetFontDir(std::string dir) {
    // Open fonts have to be closed first, because resetting the faces frees the bytes they read
    // from.
    Shutdown();
    S().dir = std::move(dir);
    for (auto& f : S().faces) f = FaceData{};
}

std::string Fonts::FaceFile(FontFace face) { return Face(face).file; }
bool Fonts::Available(FontFace face) { return Face(face).ok; }

FontFace Fonts::FaceFor(char32_t cp, FontFace preferred) {
    // ASCII is taken as present in every face, and the CJK faces are the last resort, so neither
    // needs a lookup.
    if (cp < 0x80 || preferred == FontFace::Cjk || preferred == FontFace::CjkBold) return preferred;
    // Whether a face has a character doesn't depend on size, so size 0 stands for all of them in
    // the key and one probe at 32 px settles it.
    uint64_t key = GlyphKey(preferred, 0, cp);
    auto& prov = S().provided;
    auto it = prov.find(key);
    if (it == prov.end()) {
        TTF_Font* f = Get(preferred, 32);
        bool has = f && TTF_GlyphIsProvided32(f, cp) != 0;
        it = prov.emplace(key, has).first;
    }
    if (it->second) return preferred;
    return preferred == FontFace::Bold ? FontFace::CjkBold : FontFace::Cjk;
}

const GlyphMetrics& Fonts::Metrics(FontFace face, int px, char32_t cp) {
    px = ClampPx(px);
    uint64_t key = GlyphKey(face, px, cp);
    auto& m = S().metrics;
    if (auto it = m.find(key); it != m.end()) return it->second;
    // Without a font the default metrics are stored. The returned reference survives later
    // inserts, since rehashing an unordered_map doesn't move its elements.
    GlyphMetrics g;
    if (TTF_Font* f = Get(face, px)) TTF_GlyphMetrics32(f, cp, &g.minx, &g.maxx, &g.miny, &g.maxy, &g.advance);
    return m.emplace(key, g).first->second;
}

int Fonts::Kerning(FontFace face, int px, char32_t a, char32_t b) {
    TTF_Font* f = Get(face, px);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, a, b) : 0;
}
int Fonts::Ascent(FontFace face, int px) {
    TTF_Font* f = Get(face, px);
    // With no font, ascent, height and line skip fall back to px, while descent and kerning become
    // 0, so 20 px text still takes up a 20 px line.
    return f ? TTF_FontAscent(f) : px;
}
int Fonts::Descent(FontFace face, int px) {
    TTF_Font* f = Get(face, px);
    return f ? TTF_FontDescent(f) : 0;
}
int Fonts::Height(FontFace face, int px) {
    TTF_Font* f = Get(face, px);
    return f ? TTF_FontHeight(f) : px;
}
int Fonts::LineSkip(FontFace face, int px) {
    TTF_Font* f = Get(face, px);
    return f ? TTF_FontLineSkip(f) : px;
}
// The cache keeps ownership: a later Get may evict and close this font, so fetch the handle anew
// rather than storing it.
void* Fonts::Handle(FontFace face, int px) { return Get(face, px); }

// Closes the fonts but keeps the loaded bytes and SDL_ttf itself, so the next Get can simply open
// them again.
void Fonts::Shutdown() {
    State& s = S();
    for (auto& o : s.lru) TTF_CloseFont(o.font);
    s.lru.clear();
    s.open.clear();
}

}  // namespace platform
