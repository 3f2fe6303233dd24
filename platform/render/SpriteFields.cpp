// Template reads of sprite fields (see platform/resources/Fields.h).
#include "platform/render/Sprite.h"
#include "platform/resources/Fields.h"

namespace platform {

// Takes one path or a list, using the list's first entry. An empty list sets null, while an empty
// string leaves `out` as it was.
void ReadField(const Properties& p, std::string_view key, Sprite*& out, std::string_view owner) {
    if (p.IsList(key)) {
        std::vector<std::string> paths = p.GetStringList(key);
        out = paths.empty() ? nullptr : Sprite::Load(paths.front());
        return;
    }
    std::string path;
    ReadField(p, key, path, owner);
    if (!path.empty()) out = Sprite::Load(path);
}

// Each path gives one entry, placeholders included, so indices match the list.
void ReadField(const Properties& p, std::string_view key, std::vector<Sprite*>& out, std::string_view owner) {
    if (!p.IsList(key)) return ReportBadField(p, key, owner);
    out.clear();
    for (const std::string& path : p.GetStringList(key)) out.push_back(Sprite::Load(path));
}

}  // namespace platform
