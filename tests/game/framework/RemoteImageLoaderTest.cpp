// The remote image loader against a loopback server: download and cache, the cached copy on the
// second load, ids that must not name files outside the cache folder, and failures that cache
// nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/framework/RemoteImageLoader.h"
#include "game/framework/RemoteTexture.h"
#include "platform/app/TestApp.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Pellora {
namespace {

namespace fs = std::filesystem;

// The CRC-32 that PNG chunks carry, worked out bit by bit: the register starts as all ones and is
// inverted at the end. Computing it here keeps the test images independent of the decoder under
// test.
uint32_t Crc(const std::string& s) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}
// PNG stores its numbers high byte first, so 3 becomes 00 00 00 03.
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// The length counts the data alone, while the checksum covers type and data.
std::string Chunk(const std::string& type, const std::string& data) {
    return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc(type + data));
}
// A w x 1 RGBA image, its pixels in one stored (uncompressed) deflate block.
std::string Png(uint32_t width) {
    // The row starts with its filter byte, 0 for none, followed by four bytes a pixel: 13 bytes
    // for a width of 3. A stored block holds at most 65535 bytes, so the width must not exceed
    // 16383.
    std::string raw(1, '\0');
    // The explicit length is needed because the pixel contains a zero byte, at which a plain
    // literal would end.
    for (uint32_t i = 0; i < width; ++i) raw += std::string("\xff\x80\x00\xff", 4);
    // Adler-32 over the uncompressed bytes, which closes the zlib stream with b in the upper half
    // and a in the lower.
    uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    uint16_t len = static_cast<uint16_t>(raw.size());
    // Two bytes of zlib header, then the mark of a final stored block, then the length and its
    // complement, both low byte first. For 13 bytes that is 0D 00 F2 FF.
    std::string z = std::string("\x78\x01\x01", 3) + static_cast<char>(len & 0xFF) + static_cast<char>(len >> 8) +
                    static_cast<char>(~len & 0xFF) + static_cast<char>((~len >> 8) & 0xFF) + raw + Be32((b << 16) | a);
    // Eight bits a channel, colour type 6 (RGBA), and the default compression, filter and no
    // interlacing.
    std::string header = Be32(width) + Be32(1) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", z) + Chunk("IEND", "");
}

// Serves good and bad images from its own thread and counts the requests, so a test can tell a
// download from a cache read. The two good images differ in width, 3 and 5, to show which one
// arrived.
class ImageServer {
public:
    ImageServer() {
        server_.Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(Png(3), "image/png");
        });
        server_.Get("/other.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(Png(5), "image/png");
        });
        server_.Get("/missing.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_content(Png(3), "image/png");  // an image body does not make a 404 a success
        });
        server_.Get("/page", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("<html>maintenance</html>", "text/html");
        });
        server_.Get("/cut.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::string png = Png(3);
            // Takes 10 of the 12 bytes of the closing IEND chunk. The response is complete as far
            // as HTTP can tell, so it is up to the decoder to notice the cut.
            res.set_content(png.substr(0, png.size() - 10), "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the listener runs would be lost and the join would never return.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ImageServer() {
        // Stopping first makes the listening call return; otherwise the join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Atomic because the server's threads raise it while the test thread reads it.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

class Host : public platform::Component {};

class RemoteImages : public ::testing::Test {
protected:
    RemoteImages() {
        host = platform::GameObject::Create("host")->AddComponent<Host>();
        // The callback appends to received on behalf of the fixture, whose members already exist
        // when this body runs.
        loader = RemoteImageLoader::GetLoader(host, [this](std::shared_ptr<const RemoteTexture> image) {
            received.push_back(image);
        });
    }
    // Frames until `count` images arrived or the request surely failed (a wall-clock bound
    // only, for the loopback round trip; nothing waits on time).
    void Load(const std::string& url, const std::string& id, size_t count, bool answerExpected = true) {
        loader->LoadImage(url, id);
        // With no image and no failure line to wait for, the loop below would run to its full ten
        // seconds, so a few frames have to do.
        if (!answerExpected) {
            app.RunFor(0.1, 1.0 / 60);
            return;
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // An old failure line in the log would end this wait at once, which is why tests that load
        // after a failure clear the log first.
        while (received.size() < count && !app.log().Contains("Failed to load image") &&
               std::chrono::steady_clock::now() < deadline)
            app.Step(1.0 / 60);
        app.Step(1.0 / 60);
    }
    fs::path Cached(const std::string& id) const { return fs::path(app.dataDir()) / (id + ".png"); }
    int FilesIn(const fs::path& dir) const {
        int n = 0;
        // Searches subfolders too, so an id that made a folder of its own would be noticed.
        for (auto& e : fs::recursive_directory_iterator(dir)) n += e.path().extension() == ".png";
        return n;
    }

    platform::TestApp app;
    ImageServer server;
    platform::Component* host = nullptr;
    RemoteImageLoader* loader = nullptr;
    std::vector<std::shared_ptr<const RemoteTexture>> received;
};

TEST_F(RemoteImages, FirstLoadDownloadsAndCachesTheSecondReadsTheCacheWhateverTheUrl) {
    EXPECT_EQ(loader->cacheFolder(), platform::Application::persistentDataPath());
    Load(server.Url("/avatar.png"), "player_42", 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->width(), 3);
    EXPECT_EQ(server.hits, 1);
    ASSERT_TRUE(fs::exists(Cached("player_42")));

    // The cache is keyed by id alone. A new URL for a known id is not requested, and the hit count
    // stays at 1.
    Load(server.Url("/other.png"), "player_42", 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]->width(), 3) << "the cached copy, not the new URL";
    EXPECT_EQ(server.hits, 1);
}

TEST_F(RemoteImages, IdsThatAreNoPlainFileNamesNeverNameAFile) {
    // Parent steps, both kinds of separator, dots at either end or doubled, an empty id and a
    // letter outside ASCII are all refused.
    for (const char* id : {"../../x", "..", ".hidden", "a/b", "a\\b", "/etc/x", "x.", "", "a..b", "é"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(RemoteImageLoader::IsSafeId(id));
        // An empty path stands for "no cache file"; the load itself still goes ahead.
        EXPECT_EQ(loader->CachePath(id), "");
    }
    for (const char* id : {"12345", "fb_10220.v2", "A-b_C"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(RemoteImageLoader::IsSafeId(id));
        EXPECT_EQ(fs::path(loader->CachePath(id)).parent_path(), fs::path(app.dataDir()).lexically_normal());
    }

    // Two levels above the data folder is where "../../x" would land. Whether x.png was there
    // beforehand is noted, so a stray file does not fail the test.
    fs::path root = fs::path(app.dataDir()).parent_path().parent_path();
    bool existedBefore = fs::exists(root / "x.png");
    Load(server.Url("/avatar.png"), "../../x", 1);
    ASSERT_EQ(received.size(), 1u) << "the image still arrives";
    EXPECT_EQ(fs::exists(root / "x.png"), existedBefore);
    EXPECT_EQ(FilesIn(app.dataDir()), 0);
    EXPECT_TRUE(app.log().Contains("cannot name a cache file"));
}

TEST_F(RemoteImages, FailedDownloadsCacheAndDeliverNothing) {
    for (const char* path : {"/missing.png", "/page", "/cut.png"}) {
        SCOPED_TRACE(path);
        app.log().Clear();
        Load(server.Url(path), "broken", 1);
        EXPECT_TRUE(received.empty());
        EXPECT_FALSE(fs::exists(Cached("broken")));
        EXPECT_TRUE(app.log().Contains("Failed to load image: " + server.Url(path) + ", "));
    }
    // The same id reaches the server all three times: a failure is not remembered and does not
    // block a later try.
    EXPECT_EQ(server.hits, 3);
}

TEST_F(RemoteImages, OnlyHttpAndHttpsAreFetched) {
    // The last entry has no scheme at all and is refused with the same message.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a.png", "javascript:alert(1)", "avatar.png"}) {
        SCOPED_TRACE(url);
        app.log().Clear();
        Load(url, "scheme", 1);
        EXPECT_TRUE(received.empty());
        EXPECT_TRUE(app.log().Contains("only http and https"));
    }
    EXPECT_FALSE(fs::exists(Cached("scheme")));
}

TEST_F(RemoteImages, ADamagedCacheFileIsFetchedAgainAndReplaced) {
    { std::ofstream(Cached("p1"), std::ios::binary) << "not a png"; }
    // The cache file exists but does not decode, so the loader falls back to the URL and
    // overwrites it.
    Load(server.Url("/avatar.png"), "p1", 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(server.hits, 1);
    std::ifstream in(Cached("p1"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, Png(3));
}

TEST_F(RemoteImages, NothingHappensWithoutAHostOrAUrl) {
    Load("", "p2", 1, false);
    EXPECT_TRUE(received.empty());
    // Destroying the host must stop a later load before any request goes out; the hit count below
    // confirms it for both cases.
    platform::DestroyImmediate(host->gameObject());
    Load(server.Url("/avatar.png"), "p2", 1, false);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(server.hits, 0);
}

TEST(RemoteTextureDecode, RefusesWhatIsNoWholePng) {
    std::string good = Png(2);
    std::string badCrc = good;
    // The 20th byte from the end is the first of the Adler-32: behind it come its other 3 bytes,
    // the 4-byte IDAT checksum and the 12-byte IEND. The flip breaks the chunk's checksum as well.
    badCrc[good.size() - 20] ^= 0x01;
    std::string wide = Png(2);
    // The width sits at offset 16, after the 8-byte signature and the header chunk's length and
    // type.
    wide.replace(16, 4, Be32(100000));  // the header checksum then fails too
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    };
    for (const Case& c : {Case{"good", good, true}, Case{"empty", "", false}, Case{"text", "hello", false},
                          Case{"checksum", badCrc, false}, Case{"cut", good.substr(0, good.size() - 12), false},
                          Case{"size", wide, false}, Case{"trailing bytes", good + "junk", true}}) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto t = RemoteTexture::Decode(c.bytes, &why);
        EXPECT_EQ(t != nullptr, c.ok) << why;
        if (t) {
            // Encoding has to give the same bytes as Png, so a change to the layout of either must
            // be matched in the other. For the trailing bytes case it also shows that the junk is
            // dropped.
            EXPECT_EQ(t->EncodeToPNG(), good);
        }
    }
}

}  // namespace
}  // namespace Pellora
