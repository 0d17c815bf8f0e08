// SPDX-License-Identifier: MIT
// The form description both windows are made from: every display field has its
// control, the frames surround their values, the tab order and the buttons.
#include <gtest/gtest.h>

#include <set>

#include "form.h"

using namespace zodavavi;

TEST(FormDescription, EveryFieldHasAControlOfItsKind)
{
    for (const Field field : allFields()) {
        SCOPED_TRACE(std::string(fieldName(field)));
        const ControlDescription* control = findControl(fieldName(field));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(fieldOf(*control), field);
        const ControlKind expected = field == Field::EditVIN ? ControlKind::Edit
                                     : (field == Field::LabelVinSystem || field == Field::Label_7C)
                                         ? ControlKind::Memo
                                         : ControlKind::Label;
        EXPECT_EQ(control->kind, expected);
        EXPECT_TRUE(control->text.empty()) << "a display field shows the model's text";
    }
}

TEST(FormDescription, ControlsLieInsideTheFixedClientArea)
{
    const FormDescription& form = mainFormDescription();
    EXPECT_EQ(form.caption, "Zubo's VIN Zodavavi");
    EXPECT_EQ(form.clientWidth, 498);
    EXPECT_EQ(form.clientHeight, 417);
    EXPECT_EQ(form.font.family, "ＭＳ Ｐゴシック");
    EXPECT_EQ(form.font.pixelSize, 12);
    EXPECT_EQ(form.initialFocus, "EditVIN");
    EXPECT_EQ(form.controls.size(), 50u);
    std::set<std::string_view> names;
    for (const ControlDescription& control : form.controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(names.insert(control.name).second) << "names are unique";
        EXPECT_GE(control.geometry.left, 0);
        EXPECT_GE(control.geometry.top, 0);
        EXPECT_LE(control.geometry.left + control.geometry.width, form.clientWidth);
        EXPECT_LE(control.geometry.top + control.geometry.height, form.clientHeight);
    }
}

TEST(FormDescription, EachFrameSurroundsItsValueAndIsMadeBeforeIt)
{
    const FormDescription& form = mainFormDescription();
    int frames = 0;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDescription& frame = form.controls[i];
        if (frame.kind != ControlKind::Frame)
            continue;
        ++frames;
        SCOPED_TRACE(std::string(frame.name));
        const ControlDescription* value = findControl(frame.frames);
        ASSERT_NE(value, nullptr);
        EXPECT_GT(value, &frame) << "the frame is made first, so it lies behind";
        EXPECT_EQ(frame.geometry.left, value->geometry.left - 4);
        EXPECT_EQ(frame.geometry.top, value->geometry.top - 3);
        EXPECT_GE(frame.geometry.left + frame.geometry.width, value->geometry.left + value->geometry.width);
        EXPECT_GE(frame.geometry.top + frame.geometry.height, value->geometry.top + value->geometry.height);
    }
    EXPECT_EQ(frames, 13);
}

TEST(FormDescription, TabOrderButtonsAndHints)
{
    std::vector<std::pair<int, std::string_view>> order;
    for (const ControlDescription& control : mainFormDescription().controls) {
        if (control.tabOrder >= 0)
            order.emplace_back(control.tabOrder, control.name);
    }
    std::sort(order.begin(), order.end());
    const std::vector<std::pair<int, std::string_view>> expected = {
        {0, "EditVIN"}, {1, "ButInput"}, {2, "LabelVinSystem"}, {3, "Label_7C"}, {4, "Button2"}, {5, "ButClip"}};
    EXPECT_EQ(order, expected);

    const ControlDescription* enter = findControl("ButInput");
    const ControlDescription* test = findControl("Button2");
    const ControlDescription* clip = findControl("ButClip");
    ASSERT_TRUE(enter && test && clip);
    EXPECT_EQ(enter->text, "Enter");
    EXPECT_TRUE(enter->isDefault);
    EXPECT_EQ(test->text, "Test");
    EXPECT_FALSE(test->isDefault);
    EXPECT_EQ(test->hint, "ここ押すと、Zuboのカマロ君のVINが入力されます(^_^;");
    EXPECT_EQ(clip->text, "ToClipBoard");
    EXPECT_FALSE(clip->enabled);
    EXPECT_EQ(clip->hint, "VIN内容をクリップボードにコピーします");
    EXPECT_EQ(findControl("Label13")->alignment, TextAlignment::Centre);
    EXPECT_EQ(findControl("nothing"), nullptr);
}
