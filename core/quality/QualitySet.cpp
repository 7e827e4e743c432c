// Tier choice from the store, device lists and processor count; the values of each tier;
// tablet detection and the resolution caps of large screens.
#include "core/quality/QualitySet.h"

#include <cctype>
#include <cmath>

#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

using engine::Prefs;

namespace {

// Keeps the graphics settings in one static State that fills itself on first use: a getter calls
// EnsureInit, which runs Init if it has not run yet. Init resets the values, then on two markets
// picks a tier name if none is stored, applies that tier's row, decides the tablet flag, caps the
// resolution and passes the level to the engine. Values holds what a new Init resets; the other
// members of State survive it.
struct Values {
    int globalLevel = 0;
    int blobShadowLevel = 0;
    QualitySet::QualityLevel oceanHD = QualitySet::QualityLevel::LOW;
    QualitySet::QualityLevel oceanSD = QualitySet::QualityLevel::LOW;
    int materialsLevel = 0;
    bool realtimeShadows = false;
    bool cockpitRain = true;
    int treeDistance = 0;
    bool forceMemoryRelease = false;
    int timeMultiply = 3;
};

struct State {
    bool initialised = false;
    bool tabletDecided = false;
    bool fullScreen = false;
    Values v;
    int lights = 1;  // kept across resets: only a known tier sets it
};

// A function-local static is constructed on the first call, so the state exists however early a
// getter is used.
State& S() {
    static State s;
    return s;
}

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Substring search on an upper-cased model, so list entries must be upper case; an empty entry
// would match every model.
bool Matches(const std::string& model, const std::vector<std::string>& list) {
    for (const auto& part : list)
        if (model.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& QualitySet::modelsLow() {
    static const std::vector<std::string> l{"KINDLE FIRE", "KFOT", "KFTT", "KFJWI", "KFJWA"};
    return l;
}
// Empty, so on a first run the medium tier comes only from the processor count or the tablet flag.
const std::vector<std::string>& QualitySet::modelsMedium() {
    static const std::vector<std::string> l;
    return l;
}
const std::vector<std::string>& QualitySet::modelsFull() {
    static const std::vector<std::string> l{"KFAPWA", "KFAPWI", "KFTHWA", "KFTHWI", "KFSOWI", "SD4930UR"};
    return l;
}

void QualitySet::Init() {
    State& s = S();
    // Set before anything else: SetBlobShadowLevel below calls EnsureInit, which would otherwise
    // enter Init again without end.
    s.initialised = true;
    s.v = Values{};
    SetBlobShadowLevel(0);
    eMarket market = Master::Market();
    // Other markets stop here with the reset values, such as global level 0 and time multiplier 3,
    // and the engine's frame rate is left alone.
    if (market != eMarket::GOOGLE && market != eMarket::AMAZON) return;

    // A stored choice is kept; the device is consulted only when there is none.
    if (!Prefs::HasKey("DetailLevel")) ChooseFirstTier();
    ApplyTier(Prefs::GetString("DetailLevel", kLow));
    DecideTablet();
    CapResolution();

    engine::QualitySettings::targetFrameRate = 30;
    engine::QualitySettings::vSyncCount = 0;
    // The engine's quality levels are the tiers, with 0 for an unknown one.
    if (engine::QualitySettings::names.size() < 4)
        engine::QualitySettings::names = {"Unknown", kLow, kMedium, kFull};
    if (engine::QualitySettings::level != s.v.globalLevel) engine::QualitySettings::SetQualityLevel(s.v.globalLevel);
}

// Model lists come first, then the processor count: 6 processors give full, 4 give medium, and 1
// gives low unless the tablet flag is set.
void QualitySet::ChooseFirstTier() {
    const engine::DeviceFacts& d = engine::DeviceInfo::Get();
    std::string model = Upper(d.model);
    // A later list overrides an earlier one.
    if (Matches(model, modelsLow())) Prefs::SetString("DetailLevel", kLow);
    if (Matches(model, modelsMedium())) Prefs::SetString("DetailLevel", kMedium);
    if (Matches(model, modelsFull())) Prefs::SetString("DetailLevel", kFull);
    // Init calls this only while the key is absent, so its presence now means that a list matched.
    if (Prefs::HasKey("DetailLevel")) return;
    if (d.processorCount >= 5)
        Prefs::SetString("DetailLevel", kFull);
    else if (Master::IsTablet() || d.processorCount >= 2)
        Prefs::SetString("DetailLevel", kMedium);
    else
        Prefs::SetString("DetailLevel", kLow);
}

void QualitySet::ApplyTier(const std::string& name) {
    using QL = QualityLevel;
    struct Tier {
        const char* name;
        int globalLevel, blobShadowLevel;
        QL ocean;
        int materialsLevel;
        bool shadowsIfSupported;
        int treeDistance, lights;
        bool forceMemoryRelease;
        int timeMultiply;
    };
    static const Tier tiers[] = {
        {kLow, 1, 0, QL::LOW, 0, false, 0, 1, true, 3},
        {kMedium, 2, 1, QL::LOW, 1, true, 0, 2, false, 4},
        {kFull, 3, 1, QL::MEDIUM, 1, true, 7500, 2, false, 5},
    };
    for (const Tier& t : tiers) {
        if (name != t.name) continue;
        Values& v = S().v;
        v.globalLevel = t.globalLevel;
        v.oceanHD = v.oceanSD = t.ocean;
        v.materialsLevel = t.materialsLevel;
        // Needs both the tier's consent and the device's support, so a medium tier may still run
        // without shadows.
        v.realtimeShadows = t.shadowsIfSupported && engine::DeviceInfo::Get().supportsShadows;
        v.treeDistance = t.treeDistance;
        v.forceMemoryRelease = t.forceMemoryRelease;
        v.timeMultiply = t.timeMultiply;
        S().lights = t.lights;
        SetBlobShadowLevel(t.blobShadowLevel);
        return;
    }
    engine::Log::Warning("Unknown detail level '" + name + "': reset values kept");
}

// Width divided by dpi is the width in inches: 1920 at 240 dpi gives 8, a tablet, while 1080 at
// 480 stays under 5. With no dpi the pixel width decides, from 1024 up.
void QualitySet::DecideTablet() {
    if (S().tabletDecided) return;
    S().tabletDecided = true;
    const engine::DeviceFacts& d = engine::DeviceInfo::Get();
    bool tablet = d.dpi > 0 ? d.screenWidth / d.dpi >= 5 : d.screenWidth > 1023;
    Master::SetIsTablet(tablet);
}

// 2048x1536 is halved on each side. Above 1080 lines only 16:9 is reduced: 2560x1440 gives 177 and
// becomes 1920x1080, while 2560x1600 gives 160 and is left as it is.
void QualitySet::CapResolution() {
    const engine::DeviceFacts& d = engine::DeviceInfo::Get();
    int w = d.screenWidth, h = d.screenHeight;
    auto switchTo = [](int nw, int nh) {
        engine::Screen::width = nw;
        engine::Screen::height = nh;
        S().fullScreen = true;
    };
    if (w == 2048 && h == 1536) {
        switchTo(1024, 768);
    } else if (h > 1080) {
        double ratio = static_cast<double>(w) / h;
        if (std::floor(ratio * 100) == 177) switchTo(1920, 1080);  // 16:9
    }
}

void QualitySet::EnsureInit() {
    if (!S().initialised) Init();
}

// The stored "DetailLevel" and the tablet flag in Master are not cleared, so the next Init still
// follows a stored tier.
void QualitySet::ResetForTests() { S() = State{}; }

int QualitySet::GlobalLevel() { return EnsureInit(), S().v.globalLevel; }

int QualitySet::BlobShadowLevel() { return EnsureInit(), S().v.blobShadowLevel; }

// Initialising first matters: otherwise a level set before the first read would be overwritten
// when Init ran later.
void QualitySet::SetBlobShadowLevel(int level) {
    EnsureInit();
    engine::Log::Info("SETTING:" + std::to_string(level));
    S().v.blobShadowLevel = level;
}

QualitySet::QualityLevel QualitySet::OceanLevelHD() { return EnsureInit(), S().v.oceanHD; }
QualitySet::QualityLevel QualitySet::OceanLevelSD() { return EnsureInit(), S().v.oceanSD; }
int QualitySet::MaterialsLevel() { return EnsureInit(), S().v.materialsLevel; }
bool QualitySet::RealtimeShadows() { return EnsureInit(), S().v.realtimeShadows; }
bool QualitySet::CockpitRain() { return EnsureInit(), S().v.cockpitRain; }
int QualitySet::TreeDistance() { return EnsureInit(), S().v.treeDistance; }
int QualitySet::Lights() { return EnsureInit(), S().lights; }
bool QualitySet::forceMemoryRelease() { return EnsureInit(), S().v.forceMemoryRelease; }
int QualitySet::TimeMultiply() { return EnsureInit(), S().v.timeMultiply; }
bool QualitySet::FullScreenRequested() { return EnsureInit(), S().fullScreen; }
