#pragma once
// The one parse of every JSON document the game reads. Heavy header: include it from .cpp files
// only. It sits in core because templates' properties are read here too; platform/store/Json.h
// adds the typed field readers and records on top.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// No file of the game nests deeper than this; deeper text is refused before a tree is built, so
// nothing later (a copy, a dump, a reader walking the tree) can run out of stack on it.
constexpr int kJsonMaxDepth = 64;
// The deepest nesting of arrays and objects in `text` (0 for a plain value), counted on the text
// without recursion; the count stops as soon as it passes `limit`.
int JsonTextDepth(std::string_view text, int limit = kJsonMaxDepth);
// No object of the game holds more than a few dozen keys; a wider one is refused as soon as its
// key past this is read. A wide object parses without a quadratic cost, the ordered form too.
constexpr size_t kJsonMaxKeys = 10000;

// Parses strict JSON (no comments). On bad, too deep or too wide text returns nullopt and, if
// asked, the reason.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);
// The same, for callers that test `is_discarded()`: bad text gives a discarded value.
Json ParseJsonValue(std::string_view text, std::string* error = nullptr);
OrderedJson ParseOrderedJsonValue(std::string_view text, std::string* error = nullptr);
// Parses, or logs a warning naming `context` (a file name, a setting) and returns `fallback`.
Json ParseJsonOr(std::string_view text, Json fallback, std::string_view context);

}  // namespace platform
