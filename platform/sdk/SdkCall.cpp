/*
 * Turns recorded SDK calls into text and searches the log of them by SDK, method and name.
 */
#include "platform/sdk/SdkCall.h"

namespace platform {
namespace {
void Append(std::string& out, const SdkProperties& props) {
    out += '{';
    for (size_t i = 0; i < props.size(); ++i) {
        if (i) out += ", ";
        out += props[i].first;
        out += ": ";
        out += SdkKindName(props[i].second.kind());
        out += ' ';
        out += props[i].second.ToText();
    }
    out += '}';
}

// An empty method or name matches any; the SDK must always match exactly.
bool Matches(const SdkCall& c, std::string_view sdk, std::string_view method, std::string_view name) {
    return c.sdk == sdk && (method.empty() || c.method == method) && (name.empty() || c.name == name);
}
}  // namespace

// "A", "Show" and "x" with no properties or context give "A.Show x"; empty parts leave no braces
// behind.
std::string SdkCall::Describe() const {
    std::string s = sdk + "." + method;
    if (!name.empty()) s += " " + name;
    if (!props.empty()) {
        s += ' ';
        Append(s, props);
    }
    if (!context.empty()) {
        s += " context ";
        Append(s, context);
    }
    return s;
}

std::vector<const SdkCall*> SdkCallLog::Find(std::string_view sdk, std::string_view method, std::string_view name) const {
    std::vector<const SdkCall*> out;
    // The results point at the log's own entries, in log order, so they hold only while those
    // entries stay in place.
    for (const auto& c : calls_)
        if (Matches(c, sdk, method, name)) out.push_back(&c);
    return out;
}

int SdkCallLog::Count(std::string_view sdk, std::string_view method, std::string_view name) const {
    return static_cast<int>(Find(sdk, method, name).size());
}

const SdkCall* SdkCallLog::Last(std::string_view sdk, std::string_view method, std::string_view name) const {
    // Searched from the back, so the newest match ends the search; no match gives null.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (Matches(*it, sdk, method, name)) return &*it;
    return nullptr;
}

std::string SdkCallLog::Describe() const {
    std::string s;
    for (const auto& c : calls_) s += c.Describe() + "\n";
    return s;
}

}  // namespace platform
