/*
 * Lays a JSON document over the built-in defaults. Load finds the resource and hands its text to
 * Parse, which resets the result and lets Reader copy in each field it can read. An absent key
 * keeps its default silently; a value of the wrong type or shape keeps it with a warning. Range
 * checks come last, when the values from the document are already in place.
 */
#include "game/data/GameConfiguration.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace Pellora {
using platform::Json;
using platform::Log;

namespace {
// Borrows the document and the source name, so a Reader must not outlive the Parse call that made
// it.
struct Reader {
    const Json& doc;
    std::string_view source;

    void Warn(const char* key, std::string_view what) const {
        Log::Warning(std::string(source) + ": " + key + " " + std::string(what) + "; using the default");
    }

    template <class T>
    void Field(const char* key, T& field) const {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        // Read into a copy, so whatever a failed read leaves behind never reaches the field.
        T value = field;
        if (!platform::JRead(*it, value))
            Warn(key, "has the wrong type");
        else
            field = value;
    }

    // "DefaultBubbleCurve": [[t, v], [t, v, in, out], ...]
    void Curve(const char* key, KeyframeCurve& field) const {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        // An empty list is refused too, since a curve needs at least one key. The field is
        // assigned only after the whole list has passed, so an error in the last key still leaves
        // the default curve whole.
        if (!it->is_array() || it->empty()) return Warn(key, "is not a list of keys");
        std::vector<std::pair<float, float>> points;
        std::vector<CurveKey> keys;
        bool withSlopes = false;
        for (const Json& k : *it) {
            if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return Warn(key, "has a key that is not [time, value] or [time, value, in, out]");
            for (const Json& n : k)
                if (!n.is_number()) return Warn(key, "has a key with a non-number");
            points.emplace_back(k[0].get<float>(), k[1].get<float>());
            // One key with four numbers switches the whole curve to explicit slopes. In [[0, 0],
            // [1, 1, 2, 0]] the first key then gets 0 for both slopes instead of going through
            // FromPoints.
            if (k.size() == 4) withSlopes = true;
            keys.push_back({k[0].get<float>(), k[1].get<float>(), k.size() == 4 ? k[2].get<float>() : 0.0f,
                            k.size() == 4 ? k[3].get<float>() : 0.0f});
        }
        field = withSlopes ? KeyframeCurve(std::move(keys)) : KeyframeCurve::FromPoints(points);
    }
};
}  // namespace

bool GameConfiguration::Parse(std::string_view text, std::string_view sourceName, GameConfiguration& out) {
    // Whatever the caller had in out is gone from here on, even when the text turns out to be
    // unusable.
    out = GameConfiguration{};
    std::string error;
    auto doc = platform::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        Log::Warning(std::string(sourceName) + ": not a JSON object (" + (doc ? "wrong type" : error) +
                     "); using the built-in configuration");
        return false;
    }
    Reader r{*doc, sourceName};
    // Each key repeats its member's name by hand. A misspelt key here would look like an absent
    // one and keep the default without a warning.
    r.Field("DefaultBubbleScore", out.DefaultBubbleScore);
    r.Field("DefaultBubbleSpeed", out.DefaultBubbleSpeed);
    r.Curve("DefaultBubbleCurve", out.DefaultBubbleCurve);
    r.Field("MaxLevel", out.MaxLevel);
    r.Field("RealMaxLevel", out.RealMaxLevel);
    r.Field("MaxLives", out.MaxLives);
    r.Field("TimeToNextLife", out.TimeToNextLife);
    r.Field("LivesRefillCost", out.LivesRefillCost);
    r.Field("InitialCoins", out.InitialCoins);
    r.Field("SuperAimBoosterAmount", out.SuperAimBoosterAmount);
    r.Field("SuperAimBoosterPrice", out.SuperAimBoosterPrice);
    r.Field("NuclearBombBoosterAmount", out.NuclearBombBoosterAmount);
    r.Field("NuclearBombBoosterPrice", out.NuclearBombBoosterPrice);
    r.Field("HorizontalBombBoosterAmount", out.HorizontalBombBoosterAmount);
    r.Field("HorizontalBombBoosterPrice", out.HorizontalBombBoosterPrice);
    r.Field("CircleBombBoosterAmount", out.CircleBombBoosterAmount);
    r.Field("CircleBombBoosterPrice", out.CircleBombBoosterPrice);
    r.Field("NumExtraBubbles", out.NumExtraBubbles);
    r.Field("ExtraBubblesCost", out.ExtraBubblesCost);
    r.Field("CountryList_iOS_Pay", out.CountryList_iOS_Pay);
    r.Field("CountryList_iOS_Free", out.CountryList_iOS_Free);
    r.Field("CountryList_GP_Pay", out.CountryList_GP_Pay);
    r.Field("CountryList_GP_Free", out.CountryList_GP_Free);
    r.Field("IsOpen", out.IsOpen);
    r.Field("StartLevel", out.StartLevel);
    r.Field("PiggyBank_IsOpen", out.PiggyBank_IsOpen);
    r.Field("PiggyBank_StartLevel", out.PiggyBank_StartLevel);

    // Values the rules divide by or cycle over; a bad one would hang or divide by zero later.
    const GameConfiguration defaults;
    // Written as a negated comparison so that NaN is caught as well; "<= 0" would let it through.
    if (!(out.DefaultBubbleSpeed > 0)) {
        r.Warn("DefaultBubbleSpeed", "must be above 0");
        out.DefaultBubbleSpeed = defaults.DefaultBubbleSpeed;
    }
    if (out.MaxLevel < 1) {
        r.Warn("MaxLevel", "must be at least 1");
        out.MaxLevel = defaults.MaxLevel;
    }
    // A bad value goes back to the default, not to the nearest allowed one: 1 becomes 30, not 2.
    if (out.RealMaxLevel < 2) {
        r.Warn("RealMaxLevel", "must be at least 2");
        out.RealMaxLevel = defaults.RealMaxLevel;
    }
    // True means that the text was a JSON object; single fields may still have been warned about
    // and left at their defaults.
    return true;
}

GameConfiguration GameConfiguration::Load(std::string_view path) {
    GameConfiguration config;
    if (!platform::Resources::Resolve(path, {".json"})) {
        Log::Warning(std::string(path) + ": missing; using the built-in configuration");
        return config;
    }
    auto text = platform::Resources::LoadText(std::string(path) + ".json");
    // The result of Parse can be ignored: on failure it has already logged the reason and set
    // config to the defaults.
    if (text) Parse(*text, path, config);
    return config;
}

}  // namespace Pellora
