#include "platform/store/Json.h"

#include "platform/core/Log.h"

namespace platform {
namespace {
template <class T>
T ReadKey(const Json& obj, const char* key, T def) {
    if (const Json* child = JChild(obj, key)) JRead(*child, def);
    return def;
}

template <class J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (JsonTextDepth(text) > kJsonMaxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
}  // namespace

int JsonTextDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

Json ParseJsonValue(std::string_view text, std::string* error) {
    auto j = Parse<Json>(text, error);
    return j ? std::move(*j) : Json(Json::value_t::discarded);
}

OrderedJson ParseOrderedJsonValue(std::string_view text, std::string* error) {
    auto j = Parse<OrderedJson>(text, error);
    return j ? std::move(*j) : OrderedJson(OrderedJson::value_t::discarded);
}

Json ParseJsonOr(std::string_view text, Json fallback, std::string_view context) {
    std::string error;
    if (auto j = ParseJson(text, &error)) return std::move(*j);
    Log::Warning(std::string(context) + ": bad JSON, using defaults (" + error + ")");
    return fallback;
}

int JInt(const Json& obj, const char* key, int def) { return ReadKey(obj, key, def); }
float JFloat(const Json& obj, const char* key, float def) { return ReadKey(obj, key, def); }
double JDouble(const Json& obj, const char* key, double def) { return ReadKey(obj, key, def); }
bool JBool(const Json& obj, const char* key, bool def) { return ReadKey(obj, key, def); }

std::string JString(const Json& obj, const char* key, std::string_view def) {
    return ReadKey(obj, key, std::string(def));
}

const Json* JChild(const Json& obj, const char* key) {
    if (!key || !obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const Json* JAt(const Json& arr, size_t index) {
    if (!arr.is_array() || index >= arr.size()) return nullptr;
    return &arr[index];
}

}  // namespace platform
