// Numbers in labels and descriptions: two digits of a label, signed elevations.
#include "NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, TwoDigitsAndSignedNumbers) {
    struct Case {
        std::int32_t n;
        const char* twoDigits;
        const char* signedNumber;
    };
    // TwoDigits holds the last two characters of the number, so 123 gives "23", 100 gives "00",
    // -15 loses its sign and -2 keeps it. SignedNumber adds a plus to positive values and leaves 0
    // bare.
    const Case cases[] = {
        {0, "00", "0"},    {1, "01", "+1"},   {9, "09", "+9"},       {10, "10", "+10"},
        {99, "99", "+99"}, {100, "00", "+100"}, {123, "23", "+123"}, {-2, "-2", "-2"},
        {-15, "15", "-15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwoDigits(c.n), c.twoDigits) << c.n;
        EXPECT_EQ(SignedNumber(c.n), c.signedNumber) << c.n;
    }
}
