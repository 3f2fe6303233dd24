#include "platform/store/Json.h"

#include "platform/core/Log.h"

namespace platform {
namespace {
template <class T>
T ReadKey(const Json& obj, const char* key, T def) {
    if (const Json* child = JChild(obj, key)) JRead(*child, def);
    return def;
}

}  // namespace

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
