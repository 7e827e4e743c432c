// The remote banner: its setting, the image cache and the click.
#include "frontend/RemoteIntroAds.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/UserPaths.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTexture.h"
#include "engine/web/WebRequests.h"
#include "frontend/LinkOpener.h"

namespace {

// Fills a banner from a setting that holds a target link and an image link, and opens the target
// on a click. Start checks both links and starts LoadImage, which tries the cache file and goes to
// the web only when that gives no picture. Both ways pass through Show, so downloaded bytes reach
// the cache only after they have decoded. Awake has to run before Start, because it copies in the
// default target that Start may replace.
constexpr size_t kMaxImageBytes = 4u << 20;

// FNV-1a over the whole link: two links that only share their last part get two files.
std::string HashName(const std::string& link) {
    // Changing a constant or the order of the two steps renames the cache files, so images already
    // kept would be fetched again.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : link) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // 16 hex digits and the closing zero; the padding keeps the names equally long.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Asks for one byte more than the limit, so a file of exactly 4194304 bytes is accepted and a
// longer one gives an empty string. A file that cannot be opened also gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    bytes.resize(kMaxImageBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes.size() > kMaxImageBytes ? std::string() : bytes;
}

}  // namespace

void RemoteIntroAds::Awake() {
    urlTarget = UrlTarget;
    // Only the banner's own rectangle takes the click.
    if (auto* widget = sceneObject().GetComponent<engine::Widget>()) widget->hitArea = true;
    AnswerMessage("OnClick", std::function<void()>([this] { Click(); }));
}

void RemoteIntroAds::Start() {
    const std::string value = engine::Prefs::GetString(kBannerKey);
    const size_t semi = value.find(';');
    if (!value.empty() && semi == std::string::npos) engine::Log::Warning("banner: no image link in the setting");
    if (semi != std::string::npos) {
        // Splits at the first ';', so a later one stays part of the image link.
        const std::string target = value.substr(0, semi), image = value.substr(semi + 1);
        // One bad link rejects both, so a remote picture is never paired with the default target.
        if (Usable(target) && Usable(image)) {
            urlTarget = target;
            imageLink_ = image;
        } else {
            engine::Log::Warning("banner: its links are not both https addresses; not shown");
        }
    }
    // Without a picture there is nothing to click.
    if (imageLink_.empty()) {
        // With a default target the object stays as it is, and a click opens that target.
        if (UrlTarget.empty()) sceneObject().SetActive(false);
        return;
    }
    // Set before the coroutine starts, because LoadImage clears it on its way out.
    loading_ = true;
    StartCoroutine(LoadImage(imageLink_));
}

bool RemoteIntroAds::Usable(const std::string& link) const {
    if (LinkOpener::IsAllowed(link)) return true;
    return allowLoopbackHttpForTests && link.rfind("http://127.0.0.1:", 0) == 0 &&
           LinkOpener::IsAllowed("https://" + link.substr(7));
}

std::string RemoteIntroAds::CacheFile(const std::string& imageLink) const {
    const std::string folder = cacheFolder.empty() ? engine::UserPaths::UserDataDir() : cacheFolder;
    return folder + "/banner-" + HashName(imageLink) + ".png";
}

// Bytes that do not decode return false before the widget or the flags are touched.
bool RemoteIntroAds::Show(const std::string& bytes, const std::string& what) {
    auto image = engine::Image::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), what);
    if (!image) return false;
    if (auto* widget = sceneObject().GetComponent<engine::UiTexture>())
        widget->SetTexture(std::make_shared<engine::Texture>(std::move(*image), "banner"));
    imageShown_ = true;
    sceneObject().SetActive(true);
    return true;
}

// The link is taken by value: the coroutine outlives the call, and a reference could dangle after
// the first wait.
engine::Routine RemoteIntroAds::LoadImage(std::string link) {
    const std::string file = CacheFile(link);
    // With an error code these file calls report a failure instead of throwing; a failed exists
    // counts as no cached file.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // A cached file is read like any outside input: a damaged one is dropped and fetched again.
        if (Show(ReadFile(file), "banner cache " + file)) {
            loading_ = false;
            co_return;
        }
        std::filesystem::remove(file, ec);
    }
    engine::WebRequests& web = engine::WebRequests::Current();
    engine::WebRequestOptions options;
    options.timeoutSeconds = kTimeout;
    options.noProxy = allowLoopbackHttpForTests;
    // The same limit as in ReadFile, so an image that was kept can be read back.
    options.maxBytes = kMaxImageBytes;
    engine::WebRequestPtr request = web.Get(link, options);
    co_await engine::WaitForRequest(request);
    // Cleared before the result is looked at, so each exit below leaves it false.
    loading_ = false;
    if (!request->ok()) {
        engine::Log::Warning("banner: the image did not come: " + request->error());
        co_return;
    }
    if (!Show(request->text(), "banner " + link)) co_return;
    // Written whole under another name first, so a cut write never passes for a cached image.
    const std::string part = file + ".part";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(request->text().data(), static_cast<std::streamsize>(request->text().size()));
        if (!out) {
            engine::Log::Warning("banner: cannot write " + part);
            co_return;
        }
    }
    // A failure here costs only the cached copy; the picture is already shown.
    std::filesystem::rename(part, file, ec);
    if (ec) engine::Log::Warning("banner: cannot keep " + file + ": " + ec.message());
}

void RemoteIntroAds::Click() {
    if (clicked_ || urlTarget.empty()) return;
    // Nothing here clears this flag, so one banner opens its link at most once.
    clicked_ = true;
    SetEnabled(false);
    LinkOpener::Open(urlTarget);
}
