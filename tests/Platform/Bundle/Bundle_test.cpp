/*
 * Checks that a bundle takes its entries from the property list named after the program with
 * ".Info.plist" appended, and that a lookup which finds no string gives nullopt. The first test
 * reads the list of the running test program; the second writes lists into a temporary directory
 * beside a program path where no program is ever created.
 */
#include "Platform/Bundle/Bundle.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using Platform::Bundle;

TEST(Bundle, TheMainBundleIsThePropertyListBesideTheProgram) {
    const Bundle &bundle = Bundle::main();
    ASSERT_TRUE(bundle.hasInfoDictionary()) << bundle.infoPlistPath();
    EXPECT_EQ(bundle.infoString("CFBundleIdentifier"), "com.tarsel.tests.bundle");
    EXPECT_EQ(bundle.infoString("CFBundleName"), "Bundle tests");
    EXPECT_TRUE(bundle.infoString("CFBundleVersion").has_value());
    EXPECT_EQ(bundle.infoString("TarselTestEntry"), "Caf\u00e9 & <more>");
    EXPECT_EQ(bundle.infoString("NoSuchKey"), std::nullopt);
}

TEST(Bundle, EntriesOfOtherTypesAndMissingOrBrokenListsGiveNothing) {
    tarsel::test::TempDir dir;
    const auto program = (dir / "program").string();
    // The stream is a temporary, so the list is flushed and closed when this statement ends,
    // before forExecutable() reads it.
    std::ofstream(program + ".Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>CFBundleVersion</key><integer>87</integer>"
           "<key>CFBundleName</key><string>Named</string></dict></plist>";
    const Bundle typed = Bundle::forExecutable(program);
    EXPECT_EQ(typed.infoString("CFBundleVersion"), std::nullopt);
    EXPECT_EQ(typed.infoString("CFBundleName"), "Named");

    EXPECT_FALSE(Bundle::forExecutable((dir / "missing").string()).hasInfoDictionary());
    // This is well-formed XML, but its top value is an array, which doesn't count as an info
    // dictionary.
    std::ofstream(program + ".Info.plist", std::ios::trunc) << "<plist><array></array></plist>";
    EXPECT_FALSE(Bundle::forExecutable(program).hasInfoDictionary());
    std::ofstream(program + ".Info.plist", std::ios::trunc) << "\x01\x02 not a list";
    EXPECT_EQ(Bundle::forExecutable(program).infoString("CFBundleName"), std::nullopt);
}
