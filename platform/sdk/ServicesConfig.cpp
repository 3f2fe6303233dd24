/*
 * Keeps one parsed JSON object and answers typed reads from it by dotted path. Load hands the
 * resource text to Parse, which installs a new Doc only when the root is an object; otherwise the
 * empty Doc from the constructor stays, so readers use doc_ without a null check. The readers all
 * find their node through Doc::At, then test its JSON type before converting. Copies of a
 * configuration share the same read-only tree.
 */
#include "platform/sdk/ServicesConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace platform {

struct ServicesConfig::Doc {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();

    // Each step takes the longest key that starts the rest of the path, so a key may hold dots
    // itself (store product ids: "store.prices.com.pellora.bubble.gold1.price").
    const nlohmann::ordered_json* At(std::string_view path) const {
        // An empty path gives the root itself, so GetKeys("") lists the top-level keys.
        const nlohmann::ordered_json* node = &root;
        while (!path.empty()) {
            if (!node->is_object()) return nullptr;
            const nlohmann::ordered_json* next = nullptr;
            size_t used = 0;
            // For "a.b.c" the keys tried are "a.b.c", "a.b" and "a". The first match is final: if
            // the rest of the path fails below it, no shorter key is tried.
            for (size_t end = path.size(); end != std::string_view::npos && !next;) {
                auto it = node->find(std::string(path.substr(0, end)));
                if (it != node->end()) {
                    next = &*it;
                    used = end;
                    break;
                }
                // A path that starts with a dot brings `end` down to 0; the test keeps `end - 1`
                // from wrapping.
                end = end == 0 ? std::string_view::npos : path.rfind('.', end - 1);
            }
            if (!next) return nullptr;
            node = next;
            // The extra 1 skips the dot: after "store" (used = 5), "store.prices" leaves "prices".
            path = used >= path.size() ? std::string_view() : path.substr(used + 1);
        }
        return node;
    }
};

ServicesConfig::ServicesConfig() : doc_(std::make_shared<Doc>()) {}

ServicesConfig ServicesConfig::Load() {
    auto text = Resources::LoadText("Config/services");
    if (!text) return ServicesConfig();
    return Parse(*text, "Config/services.json");
}

ServicesConfig ServicesConfig::Parse(std::string_view jsonText, std::string_view sourceName) {
    ServicesConfig c;
    auto parsed = ParseOrderedJsonValue(jsonText);
    // Arrays and plain values are refused as well, because At walks by object keys.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning(std::string(sourceName) + " is not a JSON object; services use their defaults");
        return c;
    }
    auto doc = std::make_shared<Doc>();
    doc->root = std::move(parsed);
    c.doc_ = std::move(doc);
    return c;
}

bool ServicesConfig::Has(std::string_view path) const { return doc_->At(path) != nullptr; }

std::string ServicesConfig::GetString(std::string_view path, std::string_view def) const {
    auto n = doc_->At(path);
    return n && n->is_string() ? n->get<std::string>() : std::string(def);
}

double ServicesConfig::GetDouble(std::string_view path, double def) const {
    auto n = doc_->At(path);
    // Integers pass too, so 5 reads as 5.0.
    return n && n->is_number() ? n->get<double>() : def;
}

int ServicesConfig::GetInt(std::string_view path, int def) const {
    auto n = doc_->At(path);
    // A number written as 3.0 is not an integer here and gives `def`, as does 3000000000, which
    // does not fit an int.
    if (n && n->is_number_integer()) {
        auto v = n->get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    return def;
}

bool ServicesConfig::GetBool(std::string_view path, bool def) const {
    auto n = doc_->At(path);
    return n && n->is_boolean() ? n->get<bool>() : def;
}

std::vector<std::string> ServicesConfig::GetStringList(std::string_view path) const {
    std::vector<std::string> out;
    auto n = doc_->At(path);
    if (!n || !n->is_array()) return out;
    // Other element types are passed over: ["a", 1, "b"] gives two strings.
    for (const auto& e : *n)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

std::vector<std::string> ServicesConfig::GetKeys(std::string_view path) const {
    std::vector<std::string> out;
    auto n = doc_->At(path);
    if (!n || !n->is_object()) return out;
    for (const auto& item : n->items()) out.push_back(item.key());
    return out;
}

}  // namespace platform
