// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using fakes::EventLog;

// Every validation run starts by unlocking the five fields in this order, before anything is read,
// so each expected log in this file begins with this list.
const EventLog unlockAll = {"Edit1 unlocked", "Edit4 unlocked", "Edit5 unlocked", "Edit6 unlocked",
                            "Edit7 unlocked"};

// Takes the head by value, appends the tail to that copy and returns it, so the shared prefixes
// below can be joined into one expected log without being changed.
EventLog concat(EventLog head, const EventLog &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// One set of field texts that validateInput must refuse, named for the test, together with the
// exact events it should cause after the unlocking.
struct Rejection
{
    const char *name;
    std::array<std::string, 5> texts; // Edit1, Edit4, Edit5, Edit6, Edit7
    // What follows the unlocking: reads, the focus move and the message, in order.
    EventLog events;
};

// Lets googletest print a case by its name alone, without dumping the texts and the whole event
// log.
void PrintTo(const Rejection &r, std::ostream *os)
{
    *os << r.name;
}

class RejectedInput : public testing::TestWithParam<Rejection>
{
};

// The log is compared whole, so any extra read, a focus move where none is expected, or a second
// message makes the case fail just as a wrong refusal would.
TEST_P(RejectedInput, unlocksReadsInTurnFocusesThenTells)
{
    const Rejection &r = GetParam();
    fakes::Form form;
    form.setTexts(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4]);

    EXPECT_FALSE(plot::validateInput(form.fields(), form.messageBox));
    EXPECT_EQ(form.log, concat(unlockAll, r.events));
}

// The fake form logs a shown message as its text after "message: ", so these are the entries a
// refusal of each field should leave.
const std::string badA = std::string("message: ") + plot::messages::BadA;
const std::string badXmin = std::string("message: ") + plot::messages::BadXmin;
const std::string badXmax = std::string("message: ") + plot::messages::BadXmax;
const std::string badYmin = std::string("message: ") + plot::messages::BadYmin;
const std::string badYmax = std::string("message: ") + plot::messages::BadYmax;

// Fields are read in turn from Edit1 to Edit7, and reading stops at the first refused field, so
// each refusal expects reads only up to and including that field.
const EventLog readA = {"Edit1 read"};
const EventLog readToXmin = {"Edit1 read", "Edit4 read"};
const EventLog readToXmax = {"Edit1 read", "Edit4 read", "Edit5 read"};
const EventLog readToYmin = {"Edit1 read", "Edit4 read", "Edit5 read", "Edit6 read"};
const EventLog readAll = {"Edit1 read", "Edit4 read", "Edit5 read", "Edit6 read", "Edit7 read"};

// In each refusal, the refused field is focused before its message, except for Xmin, whose cases
// expect the message with no focus event. A case such as "-1O" (a letter O) or "3,0" checks that a
// text that merely looks numeric is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, RejectedInput,
    testing::Values(
        // a: the later fields are not read at all, whatever they hold
        Rejection{"aWithComma",
                  {"1,5", "junk", "junk", "junk", "junk"},
                  concat(readA, {"Edit1 focused", badA})},
        Rejection{"aWithTrailingSpace",
                  {"1.5 ", "-3", "3", "-10", "10"},
                  concat(readA, {"Edit1 focused", badA})},
        Rejection{"aEmpty", {"", "-3", "3", "-10", "10"}, concat(readA, {"Edit1 focused", badA})},
        Rejection{
            "aNegative", {"-0.5", "-3", "3", "-10", "10"}, concat(readA, {"Edit1 focused", badA})},
        Rejection{"aBeyondRange",
                  {"1e5000", "-3", "3", "-10", "10"},
                  concat(readA, {"Edit1 focused", badA})},
        // Xmin: the focus stays where it was
        Rejection{"xminBelowMinusThree",
                  {"1.5", "-3.5", "3", "-10", "10"},
                  concat(readToXmin, {badXmin})},
        Rejection{"xminNoNumber", {"1.5", "x", "3", "-10", "10"}, concat(readToXmin, {badXmin})},
        // Xmax
        Rejection{"xmaxNotSymmetric",
                  {"1.5", "-3", "2", "-10", "10"},
                  concat(readToXmax, {"Edit5 focused", badXmax})},
        Rejection{"xminPositive",
                  {"1.5", "2", "-2", "-10", "10"},
                  concat(readToXmax, {"Edit5 focused", badXmax})},
        Rejection{"xminPositiveXmaxAbove",
                  {"1.5", "2", "3", "-10", "10"},
                  concat(readToXmax, {"Edit5 focused", badXmax})},
        Rejection{"xmaxEqualsXmin",
                  {"1.5", "0", "0", "-10", "10"},
                  concat(readToXmax, {"Edit5 focused", badXmax})},
        Rejection{"xmaxNoNumber",
                  {"1.5", "-3", "3,0", "-10", "10"},
                  concat(readToXmax, {"Edit5 focused", badXmax})},
        // Ymin fails only when it is no number
        Rejection{"yminNoNumber",
                  {"1.5", "-3", "3", "-1O", "10"},
                  concat(readToYmin, {"Edit6 focused", badYmin})},
        Rejection{"yminBeyondRange",
                  {"1.5", "-3", "3", "-1e5000", "1e5000"},
                  concat(readToYmin, {"Edit6 focused", badYmin})},
        // Ymax
        Rejection{"ymaxBelowYmin",
                  {"1.5", "-3", "3", "5", "-5"},
                  concat(readAll, {"Edit7 focused", badYmax})},
        Rejection{"ymaxNotSymmetric",
                  {"1.5", "-3", "3", "-10", "10.5"},
                  concat(readAll, {"Edit7 focused", badYmax})},
        Rejection{"ymaxZeroOverMinusZero",
                  {"1.5", "-3", "3", "-0", "0"},
                  concat(readAll, {"Edit7 focused", badYmax})},
        Rejection{"ymaxEmpty",
                  {"1.5", "-3", "3", "-10", ""},
                  concat(readAll, {"Edit7 focused", badYmax})}),
    [](const testing::TestParamInfo<Rejection> &info) { return std::string(info.param.name); });

// One set of texts that must be accepted, with the five numbers it should give; params follows the
// field order a, Xmin, Xmax, Ymin, Ymax.
struct Acceptance
{
    const char *name;
    std::array<std::string, 5> texts;
    plot::GraphParams params;
};

void PrintTo(const Acceptance &a, std::ostream *os)
{
    *os << a.name;
}

class AcceptedInput : public testing::TestWithParam<Acceptance>
{
};

// On acceptance the only events are the unlocks and the five reads; a focus move or a message
// would mean a field was wrongly refused.
TEST_P(AcceptedInput, givesTheNumbersAndTheTextsWithoutAWord)
{
    const Acceptance &a = GetParam();
    fakes::Form form;
    form.setTexts(a.texts[0], a.texts[1], a.texts[2], a.texts[3], a.texts[4]);

    const auto input = plot::validateInput(form.fields(), form.messageBox);
    ASSERT_TRUE(input);
    // The numbers are compared exactly, so "1.0e30" and "-1e30" must give opposite values of
    // exactly one magnitude, or the symmetry checks would refuse such input.
    EXPECT_EQ(input->params.a, a.params.a);
    EXPECT_EQ(input->params.Xmin, a.params.Xmin);
    EXPECT_EQ(input->params.Xmax, a.params.Xmax);
    EXPECT_EQ(input->params.Ymin, a.params.Ymin);
    EXPECT_EQ(input->params.Ymax, a.params.Ymax);
    // The texts are kept as typed, leading spaces included: "   1.5" comes back unchanged even
    // though its value is 1.5.
    EXPECT_EQ(input->texts, a.texts);                // as typed: the labels show them
    EXPECT_EQ(form.log, concat(unlockAll, readAll)); // no focus move, no message
}

// "." and "e3" for a read as 0, as do the "aLonePoint" and "aExponentOnly" cases, and "1e4000" is
// accepted for a, though such a value lies beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Fields, AcceptedInput,
    testing::Values(
        Acceptance{"startUpTexts", {"1.5", "-3", "3", "-10", "10"}, {1.5L, -3, 3, -10, 10}},
        Acceptance{"leadingSpaces", {"   1.5", " -3", "  3", "-10", "10"}, {1.5L, -3, 3, -10, 10}},
        Acceptance{
            "xmaxWithFraction", {"2", "-3", "3.0", "-1000", "1000"}, {2, -3, 3, -1000, 1000}},
        Acceptance{"aZero",
                   {"0", "-0.5", ".5", "-1e-3", "0.001"},
                   {0, -0.5L, 0.5L, -1.0L / 1000, 1.0L / 1000}},
        Acceptance{"aLonePoint", {".", "-3", "3", "-10", "10"}, {0, -3, 3, -10, 10}},
        Acceptance{"aExponentOnly", {"e3", "-3", "3", "-10", "10"}, {0, -3, 3, -10, 10}},
        Acceptance{"wideYRange",
                   {"1e4000", "-3", "3", "-1e300", "1e300"},
                   {1e4000L, -3, 3, -1e300L, 1e300L}},
        // The same number spelt two ways is one value, however large or small.
        Acceptance{"symmetricLargeSpelledApart",
                   {"2", "-3", "3", "-1e30", "1.0e30"},
                   {2, -3, 3, -1e30L, 1e30L}},
        Acceptance{"symmetricSmallSpelledApart",
                   {"2", "-1e-30", "1.0e-30", "-10", "10"},
                   {2, -1e-30L, 1e-30L, -10, 10}},
        Acceptance{"symmetricDecimals",
                   {"1.5", "-0.3", "0.30", "-2.5e-1", ".25"},
                   {1.5L, -0.3L, 0.3L, -0.25L, 0.25L}}),
    [](const testing::TestParamInfo<Acceptance> &info) { return std::string(info.param.name); });

} // namespace
