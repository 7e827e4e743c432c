// Resource lookup: name checks, the in-memory overlay, files under the root.
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Loads and existence checks share these two globals: a name that passes the check is looked for
// in g_memory, then under g_root. File contents are not cached, so a changed root or file shows at
// the next call.
std::string g_root = "data";
std::map<std::string, std::string, std::less<>> g_memory;

// The empty entry comes first so that a name already carrying its extension matches as it stands.
constexpr const char* kExtensions[] = {"", ".txt", ".tsv", ".bytes", ".csv", ".png", ".jpg", ".wav", ".ogg"};

// A name must stay inside the root: relative, no "..", no NUL.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Whole parts are compared: "a/../b" splits into "a", ".." and is refused there, while "a..b"
    // is one part and passes. With <=, the empty part after a trailing slash is visited too, and
    // start then passes the size and ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool CheckName(std::string_view name) {
    if (IsSafeName(name)) return true;
    Log::Warning("resource name refused (it must be a relative path inside the data folder): \"" +
                 std::string(name) + "\"");
    return false;
}

// The file a safe name resolves to, or nullopt.
std::optional<fs::path> FindFile(std::string_view name) {
    std::error_code ec;
    for (const char* extension : kExtensions) {
        // Appending keeps dots in the name: "v1.2" is tried as "v1.2.txt", not "v1.txt".
        fs::path path = fs::path(g_root) / (std::string(name) + extension);
        // With the error code, a path that cannot be examined counts as no match instead of
        // throwing, and the next extension is tried.
        if (fs::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

// The raw bytes of a resource, as a string (which may hold any bytes).
std::optional<std::string> LoadRaw(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    if (auto it = g_memory.find(name); it != g_memory.end()) return it->second;
    std::optional<fs::path> path = FindFile(name);
    if (!path) {
        Log::Warning("resource not found: \"" + std::string(name) + "\" under " + g_root);
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::string content;
    if (in.is_open()) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file passes this test and gives an empty string, which callers can tell from
    // nullopt.
    if (!in.is_open() || in.bad()) {
        Log::Error("cannot read resource file " + path->string());
        return std::nullopt;
    }
    return content;
}

}  // namespace

void Resources::SetRoot(std::string root) { g_root = std::move(root); }
const std::string& Resources::Root() { return g_root; }

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<std::string> text = LoadRaw(name);
    // Only the returned copy loses the mark; an in-memory resource keeps it for LoadBytes.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
    std::optional<std::string> raw = LoadRaw(name);
    if (!raw) return std::nullopt;
    return std::vector<uint8_t>(raw->begin(), raw->end());
}

std::optional<Image> Resources::LoadImage(std::string_view name) {
    std::optional<std::vector<uint8_t>> bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return Image::Decode(*bytes, "image resource \"" + std::string(name) + "\"");
}

bool Resources::Exists(std::string_view name) {
    if (!CheckName(name)) return false;
    // FindFile is called directly because LoadRaw would warn about a missing resource and read the
    // whole file.
    return g_memory.contains(name) || FindFile(name).has_value();
}

void Resources::AddMemoryText(std::string_view name, std::string text) {
    if (!CheckName(name)) return;
    // The key is matched exactly, without extensions: text added as "a.txt" is not found by
    // loading "a". Adding a name again replaces its text.
    g_memory.insert_or_assign(std::string(name), std::move(text));
}

void Resources::ClearMemory() { g_memory.clear(); }

}  // namespace engine
