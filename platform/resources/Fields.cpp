/*
 * Reads single template values into component members and logs the ones that cannot be used. The
 * scalar overloads differ only in the getter they hand to ReadScalar, which detects bad values;
 * lists are checked by kind instead. Callers are expected to pass only keys that are present, as
 * FieldTable::Read does, since an absent key would look like a bad value here.
 */
#include "platform/resources/Fields.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace platform {
namespace {

// A default the getter cannot give back for a good value: when both the member's value and
// this one come back unchanged, the getter fell back to its default, so the value is bad.
int Probe(int v) { return v == 0 ? 1 : 0; }
float Probe(float v) { return v == 0 ? 1.0f : 0.0f; }
bool Probe(bool v) { return !v; }
std::string Probe(const std::string& v) { return v.empty() ? "?" : ""; }
// Every component is changed, so the probe differs from the member in all of them.
Vector2 Probe(Vector2 v) { return {Probe(v.x), Probe(v.y)}; }
Vector3 Probe(Vector3 v) { return {Probe(v.x), Probe(v.y), Probe(v.z)}; }
Color Probe(Color v) { return {Probe(v.r), Probe(v.g), Probe(v.b), Probe(v.a)}; }

// A member of 5 and a template text "abc": the getter returns 5, then 0 for the probe 0, so both
// defaults came back and the value is reported. A real 5 returns 5 for the probe as well and
// passes silently. The second read is needed only when the first equals the member.
template <class T, class Get>
void ReadScalar(const Properties& p, std::string_view key, T& out, std::string_view owner, Get get) {
    T v = get(out);
    if (v == out) {
        T probe = Probe(out);
        if (get(probe) == probe) ReportBadField(p, key, owner);
        return;
    }
    out = std::move(v);
}

}  // namespace

void ReportBadField(const Properties& p, std::string_view key, std::string_view owner) {
    Log::Warning(std::string(owner) + ": bad value " + p.ValueText(key) + " for '" + std::string(key) +
                 "'; the default stays");
}

void ReportUnknownName(std::string_view name, std::string_view key, std::string_view owner) {
    Log::Warning(std::string(owner) + ": unknown " + std::string(key) + " '" + std::string(name) + "'");
}

void ReadField(const Properties& p, std::string_view key, int& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](int d) { return p.GetInt(key, d); });
}
void ReadField(const Properties& p, std::string_view key, float& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](float d) { return p.GetFloat(key, d); });
}
void ReadField(const Properties& p, std::string_view key, bool& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](bool d) { return p.GetBool(key, d); });
}
void ReadField(const Properties& p, std::string_view key, std::string& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](const std::string& d) { return p.GetString(key, d); });
}
void ReadField(const Properties& p, std::string_view key, Vector2& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](Vector2 d) { return p.GetVector2(key, d); });
}
void ReadField(const Properties& p, std::string_view key, Vector3& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](Vector3 d) { return p.GetVector3(key, d); });
}
void ReadField(const Properties& p, std::string_view key, Color& out, std::string_view owner) {
    ReadScalar(p, key, out, owner, [&](Color d) { return p.GetColor(key, d); });
}

// A value that is not a list leaves the member as it was; a list replaces it whole, with no
// merging.
void ReadField(const Properties& p, std::string_view key, std::vector<std::string>& out, std::string_view owner) {
    if (!p.IsList(key)) return ReportBadField(p, key, owner);
    out = p.GetStringList(key);
}
void ReadField(const Properties& p, std::string_view key, std::vector<int>& out, std::string_view owner) {
    if (!p.IsList(key)) return ReportBadField(p, key, owner);
    out = p.GetIntList(key);
}
void ReadField(const Properties& p, std::string_view key, std::vector<float>& out, std::string_view owner) {
    if (!p.IsList(key)) return ReportBadField(p, key, owner);
    out = p.GetFloatList(key);
}

void ReadField(const Properties& p, std::string_view key, std::shared_ptr<const Template>& out, std::string_view owner) {
    std::string path;
    // Starting from an empty path, a value of the wrong kind is reported by this call and leaves
    // the path empty, so the next line returns with the current template kept.
    ReadField(p, key, path, owner);
    if (path.empty()) return;
    // Assigned before the check, so a failed load clears the earlier template and does not keep
    // it.
    out = Resources::LoadTemplate(path);
    if (!out) Log::Warning(std::string(owner) + ": no template at '" + path + "'");
}

}  // namespace platform
