// The vendor line when the vendor's address is set outside ASCII: the receipt's texts are
// built here with the address "https://商店.example/", and the line is code page 936 bytes
// like every other text on the receipt.

#include "BuildSettings.h"
#include "ReceiptText.h"

#include <gtest/gtest.h>

namespace {

TEST(VendorLine, AnAddressOutsideAsciiIsPrintedInTheCodePage)
{
    ASSERT_STREQ(kVendorWebAddress, "https://商店.example/");
    const AnsiString purchaseNote = "\xC8\xED\xBC\xFE\xB9\xBA\xC2\xF2";
    const AnsiString shop = "\xC9\xCC\xB5\xEA";
    EXPECT_EQ(Receipt::VendorLine(), purchaseNote + "https://" + shop + ".example/");
}

} // namespace
