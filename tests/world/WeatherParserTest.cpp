// The report-line parser over real-form reports (wind, visibility, clouds, phenomena,
// temperatures, pressure, remarks and trends) and over broken lines, which must never
// crash and never stop at a bad group.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/Random.h"
#include "world/TW_MetarParser.h"
#include "world/TW_Weather.h"

namespace {

constexpr float kKt = 0.5144445f;
constexpr float kRandomDirection = -1;  // the case expects a random direction in [0, 359]

struct ReportCase {
    const char* line;
    TW_WeatherType type;
    TW_CloudType clouds;
    float base;
    float wind;
    float direction;
};

void ExpectTurbulence(const TW_Weather& w) {
    const float k = w.WeatherType == TW_WeatherType::Storm ? 2.0f : 1.0f;
    EXPECT_NEAR(w.WindDuration, (w.Wind / 30 + 0.5f) * k, 1e-5);
    EXPECT_GE(w.WindStrenght, (w.Wind / 200 + 0.015f) * k - 1e-6f);
    EXPECT_LE(w.WindStrenght, (w.Wind / 200 + 0.025f) * k + 1e-6f);
}

void ExpectCase(const ReportCase& c) {
    SCOPED_TRACE(c.line);
    const TW_Weather w(40.5f, 17.4f, c.line);
    EXPECT_EQ(w.WeatherType, c.type) << ToString(w.WeatherType);
    EXPECT_EQ(w.CloudType, c.clouds) << ToString(w.CloudType);
    EXPECT_NEAR(w.CloudsBase, c.base, 1e-3);
    EXPECT_NEAR(w.Wind, c.wind, 1e-5);
    if (c.direction == kRandomDirection) {
        EXPECT_GE(w.WindDirection, 0);
        EXPECT_LE(w.WindDirection, 359);
    } else {
        EXPECT_FLOAT_EQ(w.WindDirection, c.direction);
    }
    ExpectTurbulence(w);
    EXPECT_EQ(w.Latitude, 40.5f);
    EXPECT_EQ(w.Longitude, 17.4f);
}

TEST(WeatherParser, RealFormReports) {
    using T = TW_WeatherType;
    using C = TW_CloudType;
    const ReportCase cases[] = {
        // The highest layer sets base and cover.
        {"LIBG 281150Z 31012KT 9999 FEW025 SCT040 BKN080 16/09 Q1018", T::Clear, C::Broken, 2438.4f, 12 * kKt, 310},
        // Metres per second are not converted; CAVOK is a layer at 3000 m with no cover.
        {"LIXX 281150Z 27005MPS CAVOK 25/15 Q1012", T::Clear, C::None, 3000, 5, 270},
        {"LIXX 281150Z VRB03KT 0800 FG OVC002 08/08 Q1020", T::Fog, C::Overcast, 60.96f, 3 * kKt, kRandomDirection},
        // Rain under overcast is a storm.
        {"LIXX 281150Z 18015KT 5000 RA OVC010 12/10 Q1002", T::Storm, C::Overcast, 304.8f, 15 * kKt, 180},
        {"LIXX 281150Z 18015KT 5000 -SHRA BKN020", T::Storm, C::Broken, 609.6f, 15 * kKt, 180},
        // Calm wind.
        {"LIBG 261150Z 00000KT CAVOK 08/03 Q1026", T::Clear, C::None, 3000, 0, 0},
        {"LIXX AUTO 281150Z 00000KT 9999 NCD 10/05 Q1020", T::Clear, C::None, 3000, 0, 0},
        // Variable sector beside the wind: only the wind group is read.
        {"LIQW 261150Z 28012KT 250V310 9999 FEW040 12/06 Q1021", T::Clear, C::Few, 1219.2f, 12 * kKt, 280},
        // Gusts: the mean speed only.
        {"EGLL 261150Z 24025G38KT 9999 BKN035 11/07 Q1004", T::Clear, C::Broken, 1066.8f, 25 * kKt, 240},
        {"UUEE 261200Z 27008G13MPS 9999 -SN OVC012 M04/M06 Q1011", T::Snow, C::Overcast, 365.76f, 8, 270},
        // Statute miles, temperatures below zero, inHg, trailing remarks.
        {"KJFK 261151Z 31014KT 10SM FEW250 M02/M14 A3012 RMK AO2 SLP201 T10221139", T::Clear, C::Few, 7620, 14 * kKt,
         310},
        {"KBOS 261154Z 05012G22KT 1 1/2SM -SN BR OVC008 M03/M05 A2987 RMK AO2 SNB25 SLP117", T::Snow, C::Overcast,
         243.84f, 12 * kKt, 50},
        // Vertical visibility is not a cloud layer of this subset.
        {"LIPX 260650Z 00000KT 0100 FG VV001 M01/M01 Q1030", T::Fog, C::None, 3000, 0, 0},
        // A cumulonimbus suffix does not stop the height being read.
        {"LICC 261150Z 22015G28KT 3000 +TSRA FEW015CB BKN025 18/16 Q1006", T::Storm, C::Broken, 762, 15 * kKt, 220},
        {"EGPF 261150Z 20008KT 6000 -DZ OVC006 09/08 Q0998", T::Storm, C::Overcast, 182.88f, 8 * kKt, 200},
        {"OMDB 261200Z 32008KT 4000 HZ NSC 27/14 Q1014", T::Fog, C::None, 3000, 8 * kKt, 320},
        {"ENGM 261150Z 01005KT 2000 -FZRA BR OVC004 M01/M02 Q0992", T::Storm, C::Overcast, 121.92f, 5 * kKt, 10},
        {"EDDM 260620Z 06003KT 0300 R26L/0550N FZFG VV002 M05/M05 Q1035", T::Fog, C::None, 3000, 3 * kKt, 60},
        // Showers win over snow.
        {"CYYZ 261200Z 30020G30KT 15SM -SHSN BKN030 M08/M14 A2990", T::Storm, C::Broken, 914.4f, 20 * kKt, 300},
        // Weather in a trend still counts, but the words of trends and remarks do not:
        // NOSIG holds "SG", TEMPO "PO", DSNT "DS" and "SN", WSHFT "SH".
        {"LIBG 261150Z 31012KT 9999 FEW025 16/09 Q1018 NOSIG", T::Clear, C::Few, 762, 12 * kKt, 310},
        {"LIRF 261150Z 18010KT 9999 SCT030 15/10 Q1012 TEMPO 5000", T::Clear, C::Scattered, 914.4f, 10 * kKt, 180},
        {"LIRF 261150Z 18010KT 9999 SCT030 15/10 Q1012 TEMPO 4000 SHRA", T::Storm, C::Scattered, 914.4f, 10 * kKt,
         180},
        {"KDEN 261153Z 36010KT 10SM SCT100 05/M08 A3001 RMK LTG DSNT W WSHFT 1120", T::Clear, C::Scattered, 3048,
         10 * kKt, 360},
        // A later wind group overwrites an earlier one.
        {"LIXX 281150Z 18010KT 9999 27020KT", T::Clear, C::None, 3000, 20 * kKt, 270},
        // Winds and clouds of remarks and trends are not the observed ones; remarks' words
        // are not weather ("MISG" would read as snow grains).
        {"LIBG 261150Z 01001MPS 9999 FEW020 15/10 Q1015 RMK WIND 1000FT 19019KT", T::Clear, C::Few, 609.6f, 1, 10},
        {"KDEN 261153Z 36010KT 10SM SCT100 05/M08 A3001 RMK CB DSNT OVC250 VIS MISG", T::Clear, C::Scattered, 3048,
         10 * kKt, 360},
        {"LIRF 261150Z 18010KT 9999 SCT030 15/10 Q1012 TEMPO 25025KT BKN080 SHRA", T::Storm, C::Scattered, 914.4f,
         10 * kKt, 180},
        {"LIRF 261150Z 18010KT 9999 SCT030 15/10 Q1012 BECMG 27020KT OVC090", T::Clear, C::Scattered, 914.4f,
         10 * kKt, 180},
        {"LIRF 261150Z 18010KT 9999 SCT030 15/10 Q1012 NOSIG RMK 27030KT", T::Clear, C::Scattered, 914.4f, 10 * kKt,
         180},
    };
    engine::Random::InitState(7);
    for (const ReportCase& c : cases) ExpectCase(c);
}

TEST(WeatherParser, ReportTextAndDate) {
    const TW_Weather w(1, 2, "LIBG 281150Z 31012KT CAVOK");
    EXPECT_EQ(w.Metar, " 281150Z 31012KT CAVOK");  // from the first blank on
    EXPECT_EQ(w.TimeUTC, 16);                       // the time lives in Date
    EXPECT_EQ(w.Date.kind, engine::DateTimeKind::Utc);
    EXPECT_GE(w.Date, engine::DateTime::UtcNow().AddMinutes(-5));
    EXPECT_EQ(TW_Weather(1, 2, "LIBG").Metar, "");
}

TEST(WeatherParser, BrokenLinesAreReadAsFarAsTheyGo) {
    engine::Random::InitState(11);
    struct Broken {
        const char* line;
        bool unknownWind;  // a wind group without a readable speed: the calm defaults stay
    };
    const Broken cases[] = {
        {"", false},
        {"LIBG", false},
        {"LIBG ", false},
        {"LIBG    ", false},
        {"LIBG 261150Z /////KT //// FEW/// M/M Q////", true},
        {"LIBG 261150Z ABCDEFGKT", true},
        {"LIBG 1e3010KT", false},  // 1 kt from a random direction
        {"LIBG 261150Z 310//KT 9999 SCT020", true},
        {"LIBG FEW OVC1 SCTABC BKN 12KT", false},
        {"LIBG \xff\xfe\x01 \x80KT\x80 KTKTKTKT", false},
        {"LIBG 261150Z 31012KT 9999 FEW0251234567890 " "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", false},
        {"<html><body>Service unavailable</body></html>", false},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.line);
        const TW_Weather w(0, 0, c.line);
        EXPECT_TRUE(w.WeatherType == TW_WeatherType::Clear || w.WeatherType == TW_WeatherType::Fog);
        EXPECT_GT(w.CloudsBase, 0);
        if (c.unknownWind) {
            EXPECT_EQ(w.Wind, 0);
            EXPECT_EQ(w.WindDirection, 0);
        }
        ExpectTurbulence(w);
    }
    // No report at all: the defaults of a report weather.
    const TW_Weather bare(0, 0, "LIBG");
    EXPECT_EQ(bare.CloudType, TW_CloudType::None);
    EXPECT_EQ(bare.CloudsBase, 3000);
    EXPECT_EQ(bare.Wind, 0);
    EXPECT_EQ(bare.WindDirection, 0);
    EXPECT_FLOAT_EQ(bare.WindDuration, 0.5f);
    // A cloud height that is not a number is a layer at 0 m: a real layer still wins.
    const TW_Weather mixed(0, 0, "LIBG BKN/// SCT020");
    EXPECT_EQ(mixed.CloudType, TW_CloudType::Scattered);
    EXPECT_NEAR(mixed.CloudsBase, 609.6f, 1e-3);
}

TEST(WeatherParser, WeatherGroups) {
    for (const char* g : {"RA", "-SHRA", "+TSRA", "VCSH", "VCTS", "BCFG", "FZFG", "RESN", "-FZDZ", "BLSN", "HZ", "PO",
                          "+FC", "SQ", "DRSA"})
        EXPECT_TRUE(TW_MetarParser::IsWeatherGroup(g)) << g;
    for (const char* g : {"TEMPO", "NOSIG", "DSNT", "WSHFT", "BECMG", "RMK", "AO2", "SNB25", "NSW", "CAVOK", "", "-",
                          "VC", "+RAX", "SLP117", "M04/M06"})
        EXPECT_FALSE(TW_MetarParser::IsWeatherGroup(g)) << g;
    // Codes are read in pairs: "GSSN" is small hail and snow, not a sandstorm.
    EXPECT_FALSE(TW_MetarParser::HasCode("GSSN", {"SS"}));
    EXPECT_TRUE(TW_MetarParser::HasCode("GSSN", {"SN"}));
}

TEST(WeatherParser, WhatReadsAsAReportLine) {
    for (const char* line : {"LIBG 281150Z 31012KT 9999 FEW025 16/09 Q1018", "LIBG 31012KT", "KJFK CAVOK",
                             "LIBG BKN020", "LIBG 281150Z", "  LIBG 281150Z\r", "3N6 VRB02KT"})
        EXPECT_TRUE(TW_MetarParser::IsReportLine(line)) << line;
    for (const char* line : {"", "LIBG", "LIBG ", "LIBG NIL", "libg 281150Z 31012KT", "<html> 281150Z",
                             "{\"error\":\"NoSuchKey\"}", "Not Found", "LIBG FEW///", "1234 281150Z",
                             "LIBGX 281150Z"})
        EXPECT_FALSE(TW_MetarParser::IsReportLine(line)) << line;
    EXPECT_TRUE(TW_MetarParser::HasReportLine("<html>\n<body>\nLIBG 281150Z 31012KT\n</html>"));
    EXPECT_FALSE(TW_MetarParser::HasReportLine(""));
    EXPECT_FALSE(TW_MetarParser::HasReportLine("\n\n\r\n"));
    EXPECT_FALSE(TW_MetarParser::HasReportLine("<?xml version=\"1.0\"?><Error><Code>NoSuchKey</Code></Error>"));
}

}  // namespace

namespace {

TEST(WeatherParser, ShippedReportFile) {
    std::ifstream in(ONDAVAR_DATA_DIR "/tworld/data/airportmetars");
    ASSERT_TRUE(in) << "data/tworld/data/airportmetars missing";
    std::set<std::string> idents;
    std::string line;
    while (std::getline(in, line)) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(TW_MetarParser::IsReportLine(line));
        EXPECT_TRUE(idents.insert(std::string(TW_MetarParser::Identifier(line))).second) << "twice";
        const TW_Weather w(0, 0, line);
        EXPECT_GE(w.Wind, 0);
        EXPECT_LT(w.Wind, 30);
        EXPECT_GT(w.CloudsBase, 0);
    }
    // Every airport the game names has a report.
    for (const char* ident : {"LIBG", "LICC", "LIQW", "LIPX", "KNJK"}) EXPECT_TRUE(idents.count(ident)) << ident;
}

}  // namespace
