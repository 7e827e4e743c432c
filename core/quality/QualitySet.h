// The graphics tier (Low 1, Medium 2, Full 3) chosen from the stored "DetailLevel" or, on the
// first run, from the device, and the values the rendering, terrain, water and lights read from it.
#pragma once

#include <string>
#include <vector>

class QualitySet {
public:
    QualitySet() = delete;

    enum class QualityLevel { LOW = 0, MEDIUM = 1, HIGH = 2 };

    // Chooses the tier and sets every value below; also decides once per run whether the device
    // is a tablet, caps two screen resolutions and fixes the frame rate. Runs on first use.
    static void Init();
    // Forgets the values and the once-per-run steps; the next use runs Init again.
    static void ResetForTests();

    static int GlobalLevel();
    static int BlobShadowLevel();
    static void SetBlobShadowLevel(int level);  // logged
    static QualityLevel OceanLevelHD();
    static QualityLevel OceanLevelSD();
    static int MaterialsLevel();
    static bool RealtimeShadows();
    static bool CockpitRain();
    static int TreeDistance();  // metres; 0 = no trees
    static int Lights();
    static bool forceMemoryRelease();
    static int TimeMultiply();
    // Whether Init asked for a full-screen resolution (the window layer applies it).
    static bool FullScreenRequested();

    // Upper-case parts of device model names that pick a tier on the first run.
    static const std::vector<std::string>& modelsLow();
    static const std::vector<std::string>& modelsMedium();
    static const std::vector<std::string>& modelsFull();

    // The stored names of the tiers 1 to 3.
    static constexpr const char* kLow = "Details Low";
    static constexpr const char* kMedium = "Details Medium";
    static constexpr const char* kFull = "Details Full";

private:
    static void EnsureInit();
    static void ChooseFirstTier();
    static void ApplyTier(const std::string& name);
    static void DecideTablet();
    static void CapResolution();
};
