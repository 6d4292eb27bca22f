// The CPT import readers: free text by line and column counts, GEF and AGS4
// files, on small files written here.
#include "project/Ags4CptFile.h"
#include "project/CptImport.h"
#include "project/GefCptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InOutError.h"
#include "core/UnitTokens.h"
#include "core/WordReader.h"

namespace tarne {
namespace {

constexpr long double kMetrePerFoot = 0.3048L;

// Conversions between the unit systems use the project's own factors,
// which agree with the exact ones to about 1E-7.
void ExpectPoints(const std::vector<TCptPoint>& points, const std::vector<std::pair<double, double>>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(points[i].Depth), expected[i].first, 1e-7 * (1 + std::abs(expected[i].first)))
            << "point " << i;
        EXPECT_NEAR(static_cast<double>(points[i].Qc), expected[i].second, 1e-6 * (1 + std::abs(expected[i].second)))
            << "point " << i;
    }
}

// Returns the message of the EInOutError that `read` throws.
template <class Read>
std::string ErrorOf(Read read) {
    try {
        read();
    } catch (const EInOutError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no EInOutError";
    return {};
}

// ---- free text ----

TEST(CptText, HeaderLinesSkippedAndOnlyDepthAndQcKept) {
    std::string text = "Site X\nCPT 1\ndepth qc fs u2\n";
    std::vector<std::pair<double, double>> expected;
    for (int i = 0; i < 10; ++i) {
        text += std::to_string(i * 0.5) + " " + std::to_string(100 + i) + " 7 -9\n";
        expected.emplace_back(i * 0.5, 100 + i);
    }
    text += "99 99 99 99\n";  // beyond the announced lines
    auto reader = TWordReader::FromText(text);
    ExpectPoints(ReadCptText(reader, 3, 10, 4, 1.0L), expected);
}

struct TextCase {
    const char* name;
    const char* text;
    int header, lines, columns;
    long double ua;
    std::vector<std::pair<double, double>> expected;
};

class CptTextLayout : public ::testing::TestWithParam<TextCase> {};

TEST_P(CptTextLayout, ReadsDepthAndScaledQc) {
    const TextCase& c = GetParam();
    auto reader = TWordReader::FromText(c.text);
    ExpectPoints(ReadCptText(reader, c.header, c.lines, c.columns, c.ua), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CptTextLayout,
    ::testing::Values(
        // The third number of each line goes with the rest of the line.
        TextCase{"TwoOfThreeColumns", "1 10 555\n2 20 666\n", 0, 2, 2, 1.0L, {{1, 10}, {2, 20}}},
        // qc in MPa becomes kPa with Ua 1000.
        TextCase{"UaMegapascal", "h\n0.5 1.25\n1.0 2.5\n", 1, 2, 2, 1000.0L, {{0.5, 1250}, {1.0, 2500}}},
        // A short line continues on the next one; blank lines hold no words.
        TextCase{"ValuesOverTwoLines", "1\n10 x y\n\n2 20\n", 0, 2, 2, 1.0L, {{1, 10}, {2, 20}}},
        TextCase{"TabsAndExponents", "1.5E+00\t3.0e2\n", 0, 1, 2, 1.0L, {{1.5, 300}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CptText, ErrorsNameLineAndItem) {
    EXPECT_EQ(ErrorOf([] {
                  auto r = TWordReader::FromText("head\n1 10\n2 abc\n");
                  ReadCptText(r, 1, 2, 2, 1.0L);
              }),
              "Error on Line 3 Item 2\rA floating point number was expected but not found.");
    // A file shorter than announced.
    EXPECT_EQ(ErrorOf([] {
                  auto r = TWordReader::FromText("1 10\n2 20\n");
                  ReadCptText(r, 0, 3, 2, 1.0L);
              }),
              "This file either invalid or incomplete.");
}

TEST(CptFileKind, ByExtension) {
    EXPECT_EQ(CptFileKindOf("/d/a.txt"), TCptFileKind::Text);
    EXPECT_EQ(CptFileKindOf("/d/a.acc"), TCptFileKind::Text);
    EXPECT_EQ(CptFileKindOf("/d/a.GEF"), TCptFileKind::Gef);
    EXPECT_EQ(CptFileKindOf("/d/a.ags"), TCptFileKind::Ags4);
    EXPECT_EQ(CptFileKindOf("/d.gef/a"), TCptFileKind::Text);
}

// ---- GEF ----

const char* const kGefHead =
    "#GEFID= 1, 1, 0\n"
    "#FILEOWNER= Site Lab\n"
    "#PROCEDURECODE= GEF-CPT-Report, 1, 1, 0\n"
    "#COLUMN= 4\n";

struct GefCase {
    const char* name;
    std::string text;
    int units;
    std::vector<std::pair<double, double>> expected;
};

class GefCpt : public ::testing::TestWithParam<GefCase> {};

TEST_P(GefCpt, ReadsDepthAndQcInProjectUnits) {
    const GefCase& c = GetParam();
    ExpectPoints(ReadGefCpt(c.text, c.units), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GefCpt,
    ::testing::Values(
        GefCase{"PenetrationLengthMegapascalSI",
                std::string(kGefHead) +
                    "#COLUMNINFO= 1, m, penetration length, 1\n"
                    "#COLUMNINFO= 2, MPa, cone resistance, 2\n"
                    "#COLUMNINFO= 3, MPa, local friction, 3\n"
                    "#EOH=\n"
                    "0.02 1.5 0.01\n"
                    "0.04 2.25 0.02\n",
                kSIUnits,
                {{0.02, 1500}, {0.04, 2250}}},
        // Corrected depth wins over the penetration length; columns in any
        // order; keywords in any case and with blanks.
        GefCase{"CorrectedDepthPreferred",
                std::string(kGefHead) +
                    "#COLUMNINFO= 1, MPa, cone resistance, 2\n"
                    "# columninfo = 2, m, penetration length, 1\n"
                    "#COLUMNINFO= 3, m, corrected depth, 11\n"
                    "#EOH=\n"
                    "3.0 1.00 0.99\n"
                    "4.0 2.00 1.98\n",
                kSIUnits,
                {{0.99, 3000}, {1.98, 4000}}},
        GefCase{"EnglishFeetAndKsf",
                std::string(kGefHead) +
                    "#COLUMNINFO= 1, m, penetration length, 1\n"
                    "#COLUMNINFO= 2, kPa, cone resistance, 2\n"
                    "#EOH=\n"
                    "3.048 4788.025898\n",
                kEnglishUnits,
                {{10.0, 100.0}}},
        // Void values in either column drop the record; separators of the
        // header are honoured.
        GefCase{"VoidsAndSeparators",
                std::string(kGefHead) +
                    "#COLUMNINFO= 1, m, penetration length, 1\n"
                    "#COLUMNINFO= 2, MPa, cone resistance, 2\n"
                    "#COLUMNVOID= 1, -9999.0\n"
                    "#COLUMNVOID= 2, 999999\n"
                    "#COLUMNSEPARATOR= ;\n"
                    "#RECORDSEPARATOR= !\n"
                    "#EOH=\n"
                    "0.10;1.0;!\n"
                    "-9999;2.0;!\n"
                    "0.30; 999999.000;!\n"
                    "\n"
                    " 0.40 ;4.0;!\r\n",
                kSIUnits,
                {{0.10, 1000}, {0.40, 4000}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    const char* message;  // the start of the message
};

class GefCptError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(GefCptError, NamesTheLineAndWhatWasExpected) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(ErrorOf([&] { ReadGefCpt(c.text, kSIUnits); }).rfind(c.message, 0), 0u)
        << ErrorOf([&] { ReadGefCpt(c.text, kSIUnits); });
}

const std::string kGefColumns =
    "#COLUMNINFO= 1, m, penetration length, 1\n"
    "#COLUMNINFO= 2, MPa, cone resistance, 2\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, GefCptError,
    ::testing::Values(
        ErrorCase{"NotAKeyword", std::string(kGefHead) + "depth qc\n#EOH=\n", "Line 5: a header keyword"},
        ErrorCase{"NoEndOfHeader", std::string(kGefHead) + kGefColumns + "1 2\n", "Line 7: a header keyword"},
        ErrorCase{"HeaderOnly", std::string(kGefHead) + kGefColumns, "Line 6: the header ends without \"#EOH=\""},
        ErrorCase{"NoConeResistance",
                  std::string(kGefHead) + "#COLUMNINFO= 1, m, penetration length, 1\n#EOH=\n1 2\n",
                  "No cone resistance column"},
        ErrorCase{"ShortColumnInfo", std::string(kGefHead) + "#COLUMNINFO= 1, m, penetration length\n#EOH=\n",
                  "Line 5: #COLUMNINFO= column number"},
        ErrorCase{"UnknownStressUnit",
                  std::string(kGefHead) + "#COLUMNINFO= 1, m, penetration length, 1\n#COLUMNINFO= 2, %, cone, 2\n"
                                          "#EOH=\n1 2\n",
                  "Line 6: the unit \"%\" of cone is not a stress unit"},
        ErrorCase{"TextInData", std::string(kGefHead) + kGefColumns + "#EOH=\n0.1 1.0\n0.2 n/a\n",
                  "Line 9: a number was expected for cone resistance in column 2, but \"n/a\" was found."},
        ErrorCase{"ShortRecord", std::string(kGefHead) + kGefColumns + "#EOH=\n0.1\n",
                  "Line 8: a value of cone resistance was expected in column 2"},
        ErrorCase{"NoRecords", std::string(kGefHead) + kGefColumns + "#EOH=\n\n", "Line 8: no CPT record"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- AGS4 ----

const char* const kAgsProject =
    "\"GROUP\",\"PROJ\"\r\n"
    "\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\"\r\n"
    "\"UNIT\",\"\",\"\"\r\n"
    "\"TYPE\",\"ID\",\"X\"\r\n"
    "\"DATA\",\"P1\",\"Harbour, \"\"north\"\" quay\"\r\n"
    "\r\n";

std::string AgsScpt(const std::string& depthUnit, const std::string& qcUnit, const std::string& rows) {
    return std::string(kAgsProject) +
           "\"GROUP\",\"SCPT\"\r\n"
           "\"HEADING\",\"LOCA_ID\",\"SCPG_TESN\",\"SCPT_DPTH\",\"SCPT_RES\",\"SCPT_FRES\"\r\n"
           "\"UNIT\",\"\",\"\",\"" + depthUnit + "\",\"" + qcUnit + "\",\"MPa\"\r\n"
           "\"TYPE\",\"ID\",\"X\",\"2DP\",\"3SF\",\"3SF\"\r\n" + rows + "\r\n";
}

TEST(Ags4Cpt, OneLocationInMegapascal) {
    const auto s = ReadAgs4Cpt(AgsScpt("m", "MPa",
                                       "\"DATA\",\"CPT01\",\"1\",\"0.50\",\"1.20\",\"0.01\"\r\n"
                                       "\"DATA\",\"CPT01\",\"1\",\"1.00\",\"\",\"0.01\"\r\n"
                                       "\"DATA\",\"CPT01\",\"1\",\"1.50\",\"2.40\",\"0.02\"\r\n"),
                               kSIUnits);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Label(), "CPT01, test 1");
    ExpectPoints(s[0].Points, {{0.5, 1200}, {1.5, 2400}});  // the row without qc is skipped
}

TEST(Ags4Cpt, SeveralLocationsAndTestsAreListedInFileOrder) {
    const auto s = ReadAgs4Cpt(AgsScpt("m", "kPa",
                                       "\"DATA\",\"CPT02\",\"1\",\"0.3048\",\"47.88025898\",\"\"\r\n"
                                       "\"DATA\",\"CPT01\",\"1\",\"0.6096\",\"95.76051796\",\"\"\r\n"
                                       "\"DATA\",\"CPT02\",\"1\",\"0.9144\",\"143.64077694\",\"\"\r\n"
                                       "\"DATA\",\"CPT02\",\"2\",\"1.2192\",\"191.52103592\",\"\"\r\n"),
                               kEnglishUnits);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Label(), "CPT02, test 1");
    EXPECT_EQ(s[1].Label(), "CPT01, test 1");
    EXPECT_EQ(s[2].Label(), "CPT02, test 2");
    EXPECT_EQ(Ags4SoundingLabels(s), (std::vector<std::string>{"CPT02, test 1", "CPT01", "CPT02, test 2"}));
    ExpectPoints(s[0].Points, {{1, 1}, {3, 3}});  // ft and ksf
    ExpectPoints(s[1].Points, {{2, 2}});
    ExpectPoints(s[2].Points, {{4, 4}});
}

TEST(Ags4Cpt, WithoutTestReferenceTheLocationNamesTheSounding) {
    const std::string text =
        "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n\"UNIT\",\"\",\"cm\",\"MN/m2\"\n"
        "\"DATA\",\"A\",\"150\",\"3\"\n";
    const auto s = ReadAgs4Cpt(text, kSIUnits);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Label(), "A");
    ExpectPoints(s[0].Points, {{1.5, 3000}});
}

class Ags4CptError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Ags4CptError, NamesTheLineAndWhatWasExpected) {
    const ErrorCase& c = GetParam();
    const std::string message = ErrorOf([&] { ReadAgs4Cpt(c.text, kSIUnits); });
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ags4CptError,
    ::testing::Values(
        ErrorCase{"MissingField", AgsScpt("m", "MPa", "\"DATA\",\"CPT01\",\"1\",\"0.5\",\"1.2\"\r\n"),
                  "Line 11: 6 fields were expected, as in the HEADING row on line 8, but 5 were found."},
        ErrorCase{"TextForQc", AgsScpt("m", "MPa", "\"DATA\",\"CPT01\",\"1\",\"0.5\",\"high\",\"\"\r\n"),
                  "Line 11: a number was expected for SCPT_RES, but \"high\" was found."},
        ErrorCase{"UnknownUnit", AgsScpt("m", "blows", ""), "Line 9: a stress unit (MPa, kPa, ...) was expected"},
        ErrorCase{"NoDescriptor", AgsScpt("m", "MPa", "CPT01,1,0.5,1.2,0\r\n"),
                  "Line 11: a row starting with \"GROUP\""},
        ErrorCase{"UnclosedQuote", AgsScpt("m", "MPa", "\"DATA\",\"CPT01,\"1\"\r\n"),
                  "Line 11: a comma was expected after the field \"CPT01,\"."},
        ErrorCase{"NoResistanceHeading",
                  "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\"\n",
                  "Line 2: the heading \"SCPT_RES\" was expected in the SCPT group."},
        ErrorCase{"DataBeforeUnit",
                  "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n\"DATA\",\"A\",\"1\",\"2\"\n",
                  "Line 3: the \"UNIT\" row of the SCPT group was expected before its data."},
        ErrorCase{"NoScptGroup", kAgsProject, "No \"SCPT\" group"}),
    [](const auto& info) { return std::string(info.param.name); });

// Profiles beyond what the analysis takes keep both ends and an even
// spread; shorter ones are left alone.
TEST(ThinCptPoints, KeepsTheEndsAndAnEvenSpread) {
    std::vector<TCptPoint> points;
    for (int i = 0; i <= 2500; ++i) points.push_back({i * 0.02L, 100.0L + i});
    const auto thin = ThinCptPoints(points);
    ASSERT_EQ(thin.size(), static_cast<std::size_t>(kMaxCptPoints));
    EXPECT_EQ(thin.front().Depth, 0.0L);
    EXPECT_EQ(thin.back().Qc, 2600.0L);
    for (std::size_t i = 1; i < thin.size(); ++i) {
        const long double step = thin[i].Depth - thin[i - 1].Depth;
        EXPECT_TRUE(step > 0.039L && step < 0.061L) << i;
    }
    EXPECT_EQ(ThinCptPoints(std::vector<TCptPoint>(points.begin(), points.begin() + 1000)).size(), 1000u);
    EXPECT_EQ(ThinCptPoints(points, 3).size(), 3u);
    EXPECT_EQ(ThinCptPoints(points, 3)[1].Qc, 1350.0L);
}

TEST(StressUnits, ConvertToKilopascal) {
    EXPECT_EQ(StressUnitToKilopascal("MPa"), 1000.0L);
    EXPECT_EQ(StressUnitToKilopascal("kn / M2"), 1.0L);
    EXPECT_NEAR(static_cast<double>(*StressUnitToKilopascal("ksf") * UnitFactor("F1/L2^2", kSIUnits, kEnglishUnits)),
                1.0, 1e-6);
    EXPECT_FALSE(StressUnitToKilopascal("m").has_value());
    EXPECT_NEAR(static_cast<double>(*LengthUnitToMetre("ft")), static_cast<double>(kMetrePerFoot), 1e-15);
}

}  // namespace
}  // namespace tarne
