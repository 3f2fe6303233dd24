#include "platform/core/JsonParse.h"

#include "platform/core/Log.h"

namespace platform {
namespace {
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

}  // namespace platform
