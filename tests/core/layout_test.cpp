// SPDX-License-Identifier: MIT
// The rules a window applies with its real screen and fonts: where it opens, the
// room of each caption, the height of a value label.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "layout.h"

using namespace zodavavi;

TEST(Layout, WindowOpensAtItsPlaceMovedOnlyAsFarAsItTakes)
{
    struct Case {
        const char* what;
        Rect available;
        int frameWidth;
        int frameHeight;
        int dpi;
        Point expected;
    };
    const Case cases[] = {
        {"fits at 96 dpi", {0, 0, 1280, 1024}, 504, 446, 96, {165, 101}},
        {"2x on 1280x1024: off both edges", {0, 0, 1280, 1024}, 1008, 868, 192, {272, 156}},
        {"the same in device-independent pixels", {0, 0, 640, 512}, 498, 417, 96, {142, 95}},
        {"144 dpi on 1366x768 above a task bar", {0, 0, 1366, 728}, 755, 660, 144, {248, 68}},
        {"larger than the area: its top-left corner", {0, 0, 800, 600}, 1008, 868, 192, {0, 0}},
        {"task bars left and top: the place is inside", {60, 30, 1220, 994}, 504, 446, 96, {165, 101}},
        {"an area that starts right of the place", {200, 120, 1080, 904}, 504, 446, 96, {200, 120}},
        {"taller than the area, fits across", {100, 200, 600, 400}, 504, 446, 96, {165, 200}},
        {"a monitor left of the primary", {-1280, 0, 1280, 1024}, 504, 446, 96, {-504, 101}},
    };
    for (const Case& c : cases) {
        const Point place = placeWindow(c.available, c.frameWidth, c.frameHeight, c.dpi);
        EXPECT_EQ(place.x, c.expected.x) << c.what;
        EXPECT_EQ(place.y, c.expected.y) << c.what;
    }
}

// From the caption's left edge to the control to its right, one pixel kept clear.
TEST(Layout, CaptionRoomEndsBeforeTheControlToItsRight)
{
    const std::pair<const char*, int> rooms[] = {
        {"LabelVin", 127},  {"LabelTVinSystem", 127}, {"Label_45", 127}, {"Label_8", 127},
        {"Label_8_1", 63},  {"Label_8_3", 107},       {"Label_8_2", 179}, {"Label_8_4", 95},
        {"Label_8_6", 95},  {"Label_12", 127},
    };
    for (const auto& [name, room] : rooms)
        EXPECT_EQ(captionRoom(*findControl(name)), room) << name;
    EXPECT_EQ(captionTexts(Field::Label_6),
              (std::vector<std::string_view>{"BODY(GM) STYLE", "BODY(GM) STYLE:", "SERIES:"}));
    EXPECT_EQ(captionTexts(Field::LabelTCountry), std::vector<std::string_view>{"COUNTRY:"});
}

TEST(Layout, ValueLabelTakesItsLinesWholeInsideItsFrame)
{
    const ControlDescription& country = *findControl("LabelCountry");
    const ControlDescription& lines3 = *findControl("Label_45C");
    ASSERT_NE(frameOf(country), nullptr);
    EXPECT_EQ(frameOf(country)->name, "Bevel2");
    EXPECT_EQ(frameOf(*findControl("Label_8_1")), nullptr);
    EXPECT_EQ(designLines(country), 1);
    EXPECT_EQ(designLines(lines3), 3);

    const Rect countryFrame = frameOf(country)->geometry;
    EXPECT_EQ(valueLabelHeight(country.geometry, countryFrame, 1, 13), 13) << "a 13 px line in a 12 px label";
    EXPECT_EQ(valueLabelHeight(country.geometry, countryFrame, 1, 11), 12) << "never below its design height";
    EXPECT_EQ(valueLabelHeight(country.geometry, countryFrame, 1, 15), 13) << "never past the frame's inside";
    EXPECT_EQ(valueLabelHeight(lines3.geometry, frameOf(lines3)->geometry, 3, 13), 39);
    // At 144 dpi: label 172+18, frame 168+25 (one pixel of bevel): 20 px inside.
    EXPECT_EQ(valueLabelHeight({216, 172, 211, 18}, {210, 168, 223, 25}, 1, 20), 20);
}

// The font-fitting search both windows share: the largest size that fits, from
// wherever it starts, measuring each size at most once.
TEST(Layout, FittingSearchFindsTheLargestSizeThatFits)
{
    struct Case {
        const char* what;
        int first;
        int limit; // sizes up to it fit
        int expected;
    };
    const Case cases[] = {
        {"starts where it fits: steps up", 9, 11, 11},
        {"starts where it does not: steps down", 12, 8, 8},
        {"everything fits: the largest", 12, 40, 12},
        {"nothing fits: the smallest", 12, 2, 5},
        {"a start past the largest is held at it", 30, 10, 10},
        {"a start below the smallest is held at it", 1, 7, 7},
    };
    for (const Case& c : cases) {
        std::vector<int> measured;
        const int size = largestFittingSize(5, 12, c.first, [&](int s) {
            measured.push_back(s);
            return s <= c.limit;
        });
        EXPECT_EQ(size, c.expected) << c.what;
        std::sort(measured.begin(), measured.end());
        EXPECT_EQ(std::adjacent_find(measured.begin(), measured.end()), measured.end()) << c.what;
    }
}
