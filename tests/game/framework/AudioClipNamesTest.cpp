// Every clip the game's code plays by name is in resources/Audio, as every sprite and template it
// loads must exist. The names are read from the code itself: each "sound_..." or "music_..."
// literal, except those only stopped or asked about; a literal that starts a name built at run
// time ("sound_starcomplete" + index) must be listed below with the endings the code gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"

namespace {
namespace fs = std::filesystem;

// Names built as literal + something: the endings the code appends.
const std::map<std::string, std::vector<std::string>> kBuiltNames = {
    {"sound_starcomplete", {"0", "1", "2"}},  // the HUD's three score stars
    {"sound_", {"star1", "star2", "star3"}},  // the result panel's stars, by slot name
};

// Calls that name a sound without playing it.
const std::set<std::string> kNotPlaying = {"SoundStop", "StopSound", "isSoundPlaying", "soundPlayingCount"};

struct Use {
    std::string name, where;
    bool prefix = false;
};

// The text with comments blanked out (string literals kept), so lines and columns still match.
std::string WithoutComments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') {  // skip the literal, escapes included
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i) out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            for (; i < end; ++i)
                if (s[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// The function whose argument list holds position `at` (the name before the nearest open
// bracket not closed before `at`), or "" at the top level.
std::string EnclosingCall(const std::string& s, size_t at) {
    int depth = 0;
    for (size_t i = at; i-- > 0;) {
        char c = s[i];
        if (c == ')') ++depth;
        if (c == '(' && depth-- == 0) {
            size_t end = i;
            while (end > 0 && s[end - 1] == ' ') --end;
            size_t begin = end;
            while (begin > 0 && (std::isalnum(static_cast<unsigned char>(s[begin - 1])) || s[begin - 1] == '_')) --begin;
            return s.substr(begin, end - begin);
        }
        if (c == ';' || c == '{' || c == '}') return "";
    }
    return "";
}

std::vector<Use> ClipNamesInTheCode() {
    std::vector<Use> uses;
    const fs::path game = platform::Resources::Root().parent_path() / "game";
    const std::regex literal(R"re("((?:sound|music)_[A-Za-z0-9_]*)"(\s*\+)?)re");
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = WithoutComments(text.str());
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
            size_t at = static_cast<size_t>(it->position(0));
            if (kNotPlaying.count(EnclosingCall(source, at))) continue;
            int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
            uses.push_back({(*it)[1], fs::relative(entry.path(), game.parent_path()).string() + ":" + std::to_string(line),
                            (*it)[2].matched});
        }
    }
    return uses;
}

bool ClipExists(const std::string& name) {
    const fs::path audio = platform::Resources::Root() / "Audio";
    return fs::exists(audio / (name + ".ogg")) || fs::exists(audio / (name + ".wav"));
}

TEST(AudioClipNames, EveryClipTheCodePlaysExists) {
    const std::vector<Use> uses = ClipNamesInTheCode();
    std::set<std::string> names;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.where);
        if (!use.prefix) {
            names.insert(use.name);
            EXPECT_TRUE(ClipExists(use.name)) << "the code plays '" << use.name << "', which is not in resources/Audio";
            continue;
        }
        auto built = kBuiltNames.find(use.name);
        if (built == kBuiltNames.end()) {
            ADD_FAILURE() << "a clip name is built from \"" << use.name << "\": list its endings in kBuiltNames";
            continue;
        }
        for (const std::string& ending : built->second) {
            names.insert(use.name + ending);
            EXPECT_TRUE(ClipExists(use.name + ending)) << "the code plays '" << use.name + ending
                                                       << "', which is not in resources/Audio";
        }
    }
    // The reading itself works: names from calls, a catalogue table, a ternary, a switch's returns
    // and built names are all found.
    for (const char* known : {"sound_click", "sound_blocker_firebomb", "music_gameBg2", "sound_unlucky",
                              "sound_swap_vertical", "sound_starcomplete2", "sound_star3", "music_selectBg"})
        EXPECT_TRUE(names.count(known)) << known;
    // A name inside a stop call is no play (every clip the game stops it also plays somewhere).
    const std::string stop = R"(if (audio) audio->SoundStop("sound_x", 0.2f);)";
    EXPECT_TRUE(kNotPlaying.count(EnclosingCall(stop, stop.find("\"sound_x\""))));
    EXPECT_GT(names.size(), 70u);
}

// Each name sounds as its own: no two clips are the same file (the wheel's gold prize once was
// the pickup of a coin).
TEST(AudioClipNames, EveryClipIsItsOwnSound) {
    std::map<std::string, std::string> byContent;
    for (const auto& entry : fs::directory_iterator(platform::Resources::Root() / "Audio")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto [it, added] = byContent.emplace(bytes.str(), entry.path().filename().string());
        EXPECT_TRUE(added) << entry.path().filename().string() << " is the same sound as " << it->second;
    }
    EXPECT_GT(byContent.size(), 70u);
}

}  // namespace
