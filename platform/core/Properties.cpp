/*
 * Reads typed values out of a parsed JSON document without copying it. A view is a pair: a share
 * in the ownership of the whole document and a bare pointer to one node inside it. Getters go
 * through Find, which turns an empty view or a missing key into null, and then check the value's
 * kind before converting. Child views take the same ownership share, so they stay usable after the
 * view they came from is gone.
 */
#include "platform/core/Properties.h"
#include "platform/core/JsonParse.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {
using Json = nlohmann::json;
const Json* Node(const void* p) { return static_cast<const Json*>(p); }
}  // namespace

// The root must be an object: a text such as [1, 2] parses, yet gives an empty view just as broken
// text does.
Properties Properties::FromText(std::string_view text) {
    auto doc = std::make_shared<Json>(ParseJsonValue(text));
    if (doc->is_discarded() || !doc->is_object()) return {};
    const Json* node = doc.get();
    // The stored pointer loses its type, but the shared control block still remembers the Json and
    // deletes it properly when the last view goes.
    return Properties(std::shared_ptr<const void>(doc, doc.get()), node);
}

// The result points into the document, so it is usable only while some view keeps the document
// alive.
static const Json* Find(const void* node, std::string_view key) {
    const Json* n = Node(node);
    if (!n || !n->is_object()) return nullptr;
    auto it = n->find(key);
    return it == n->end() ? nullptr : &*it;
}

// A key whose value is null counts as present, although the typed getters then return their
// default.
bool Properties::Has(std::string_view key) const { return Find(node_, key) != nullptr; }

bool Properties::IsList(std::string_view key) const {
    const Json* v = Find(node_, key);
    return v && v->is_array();
}

// A string value comes back with its JSON quotes. A missing key gives an empty text, while an
// explicit null gives the text null.
std::string Properties::ValueText(std::string_view key) const {
    const Json* v = Find(node_, key);
    return v ? v->dump() : std::string();
}

std::vector<std::string> Properties::Keys() const {
    std::vector<std::string> out;
    const Json* n = Node(node_);
    // nlohmann::json keeps object keys sorted, so the names come out in key order and not in the
    // order of the source text.
    if (n && n->is_object())
        for (auto it = n->begin(); it != n->end(); ++it) out.push_back(it.key());
    return out;
}

int Properties::GetInt(std::string_view key, int def) const {
    const Json* v = Find(node_, key);
    if (!v || !v->is_number()) return def;
    // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (v->is_number_float()) return static_cast<int>(v->get<double>());
    return v->get<int>();
}

float Properties::GetFloat(std::string_view key, float def) const {
    const Json* v = Find(node_, key);
    return v && v->is_number() ? v->get<float>() : def;
}

bool Properties::GetBool(std::string_view key, bool def) const {
    const Json* v = Find(node_, key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    // Whole numbers work as flags, with any nonzero value true; a fractional number such as 1.0
    // falls through to the default.
    if (v->is_number_integer()) return v->get<int>() != 0;
    return def;
}

std::string Properties::GetString(std::string_view key, std::string_view def) const {
    const Json* v = Find(node_, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

// Fills out from an array by position or from an object by one-letter keys. The caller preloads
// out with defaults, since components that are not given are left untouched. On false, out may
// already be partly overwritten, so callers must then return their own default and not the buffer.
static bool Floats(const Json* v, float* out, size_t minN, size_t maxN, const char* names) {
    if (!v) return false;
    if (v->is_array()) {
        if (v->size() < minN || v->size() > maxN) return false;
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) return false;
            out[i] = (*v)[i].get<float>();
        }
        return true;
    }
    if (v->is_object()) {
        // An object always succeeds, even with no usable key: {"y": 4} over a default of (1, 2)
        // gives (1, 4).
        for (size_t i = 0; i < maxN && names[i]; ++i) {
            auto it = v->find(std::string(1, names[i]));
            if (it != v->end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

Vector2 Properties::GetVector2(std::string_view key, Vector2 def) const {
    float f[2] = {def.x, def.y};
    return Floats(Find(node_, key), f, 2, 2, "xy") ? Vector2{f[0], f[1]} : def;
}

Vector3 Properties::GetVector3(std::string_view key, Vector3 def) const {
    float f[3] = {def.x, def.y, def.z};
    // Two numbers are enough: [1, 2] with a default z of 5 gives (1, 2, 5).
    return Floats(Find(node_, key), f, 2, 3, "xyz") ? Vector3{f[0], f[1], f[2]} : def;
}

Color Properties::GetColor(std::string_view key, Color def) const {
    const Json* v = Find(node_, key);
    if (!v) return def;
    if (v->is_string()) {
        Color c;
        return Color::TryParseHtml(v->get<std::string>().c_str(), c) ? c : def;
    }
    // Alpha starts at 1 and not at def.a, so a colour written without alpha is opaque whatever the
    // default's alpha is.
    float f[4] = {def.r, def.g, def.b, 1.0f};
    return Floats(v, f, 3, 4, "rgba") ? Color{f[0], f[1], f[2], f[3]} : def;
}

Rect Properties::GetRect(std::string_view key, Rect def) const {
    float f[4] = {def.x, def.y, def.width, def.height};
    return Floats(Find(node_, key), f, 4, 4, "xywh") ? Rect{f[0], f[1], f[2], f[3]} : def;
}

std::vector<std::string> Properties::GetStringList(std::string_view key) const {
    std::vector<std::string> out;
    const Json* v = Find(node_, key);
    // Entries of another kind are skipped, so the result can be shorter than the array and its
    // indexes need not match. The other list getters and Children do the same.
    if (v && v->is_array())
        for (auto& e : *v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

std::vector<float> Properties::GetFloatList(std::string_view key) const {
    std::vector<float> out;
    const Json* v = Find(node_, key);
    if (v && v->is_array())
        for (auto& e : *v)
            if (e.is_number()) out.push_back(e.get<float>());
    return out;
}

std::vector<int> Properties::GetIntList(std::string_view key) const {
    std::vector<int> out;
    const Json* v = Find(node_, key);
    // Each number is read as a double and cut towards zero, so [1.7, 2] gives 1 and 2.
    if (v && v->is_array())
        for (auto& e : *v)
            if (e.is_number()) out.push_back(static_cast<int>(e.get<double>()));
    return out;
}

Properties Properties::Child(std::string_view key) const {
    const Json* v = Find(node_, key);
    return v && v->is_object() ? Properties(doc_, v) : Properties();
}

std::vector<Properties> Properties::Children(std::string_view key) const {
    std::vector<Properties> out;
    const Json* v = Find(node_, key);
    if (v && v->is_array())
        for (auto& e : *v)
            if (e.is_object()) out.emplace_back(doc_, &e);
    return out;
}

std::string Properties::Dump() const { return node_ ? Node(node_)->dump() : std::string("null"); }

}  // namespace platform
