/*
 * Tests the parser that turns sectioned key=value text into TDTables and the lookups on the
 * result. Each case parses into a table and checks a found value, the order of section names, or a
 * section's pairs. It covers splitting, trimming and lower-casing lines, line ends and comments,
 * sorting and search among equal keys, reparsing, and reading a stored dictionary. The
 * table-driven tests put each case's name in its failure message so a failing row can be told
 * apart.
 */
#include "localization/DTables.h"
#include "localization/MemoryStream.h"
#include "localization/StoredDictionary.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

    using namespace std::string_literals;

    // Parses into a fresh TDTables on every call, so no case sees another's sections, and copies
    // the found value into an owned string before the local tables go out of scope.
    std::optional<std::string> lookUp(
        std::string_view text, std::string_view section, std::string_view key)
    {
        TDTables tables;
        tables.parseText(text);
        const auto value = tables.find(section, key);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    }

    // Names come out in the order sections() yields them, which the sorting test expects to be
    // alphabetical.
    std::vector<std::string> sectionNames(const TDTables& tables)
    {
        std::vector<std::string> names;
        for (const auto& section : tables.sections())
            names.emplace_back(section.name());
        return names;
    }

    std::vector<std::string> pairsOf(const TDTables& tables, std::string_view section)
    {
        std::vector<std::string> pairs;
        // findSection's result is used without a check, so callers pass only a section their text
        // defines.
        for (const auto& entry : tables.findSection(section)->entries())
            pairs.push_back(std::string(entry.key) + "=" + std::string(entry.value));
        return pairs;
    }

    struct LookupCase {
        const char* name;
        std::string text;
        std::string section;
        std::string key;
        // std::nullopt means the key must not be found at all, which is distinct from an empty
        // value.
        std::optional<std::string> expected;
    };

    TEST(DTables, ParsesLines)
    {
        // Each row names the line shape it covers. For example, "  key = a = b  " splits at its
        // first equals sign into "key" and "a = b" after both sides are trimmed. The ""s literals
        // build strings that keep the bytes after the zero byte, so the parser, not the string
        // constructor, is what stops there.
        const LookupCase cases[] = {
            { "only the first equals sign splits", "[s]\n  key = a = b  \n", "s", "key", "a = b" },
            { "key lower-cased, value kept", "[s]\nKey=Value", "s", "key", "Value" },
            { "blanks and tabs trimmed", "[s]\n\t k \t=\t v \t\n", "s", "k", "v" },
            { "empty value is found", "[s]\nk=\n", "s", "k", "" },
            { "pairs before any section ignored", "k=v\n[s]\n", "s", "k", std::nullopt },
            { "section name trimmed and lower-cased", "[  Other  ]\nk=v", "other", "k", "v" },
            { "unclosed bracket is no section", "[s]\n[x\nk=v", "s", "k", "v" },
            { "unclosed bracket is no pair either", "[s]\n[x\n", "s", "[x", std::nullopt },
            { "comment", "[s]\n  ; k=v\n", "s", "; k", std::nullopt },
            { "line without equals sign", "[s]\nkey\n", "s", "key", std::nullopt },
            { "empty key ignored", "[s]\n = v\n", "s", "", std::nullopt },
            { "lines end at CR", "[s]\rk=v\rj=w", "s", "j", "w" },
            { "lines end at CR LF", "[s]\r\nk=v\r\n\r\nj=w\r\n", "s", "j", "w" },
            { "lines end at LF CR", "[s]\n\rk=v\n\rj=w", "s", "j", "w" },
            { "line ends mixed", "[s]\rk=v\r\nj=w\nl=x\rm=y", "s", "l", "x" },
            { "line ends mixed, CR after LF", "[s]\rk=v\r\nj=w\nl=x\rm=y", "s", "m", "y" },
            { "zero byte ends the text", "[s]\nk=v\0j=w"s, "s", "j", std::nullopt },
            { "text before a zero byte counts", "[s]\nk=v\0j=w"s, "s", "k", "v" },
        };
        for (const auto& test : cases)
            EXPECT_EQ(lookUp(test.text, test.section, test.key), test.expected) << test.name;
    }

    TEST(DTables, ParsesLinesLongerThanTheBlocksTheyAreScannedIn)
    {
        // Lines are scanned sixteen bytes at a time, lowering the key on the way, while sixteen
        // bytes are left; the rest of the text a byte at a time. The comment line of blanks at the
        // end keeps every line before it in blocks.
        const std::string tail = "\n;" + std::string(20, ' ') + "\n";
        // The value before the CR LF of two cases.
        const std::string thirteen(13, 'V');
        // In the CR LF cases "[s]\r\n" takes bytes 0 to 4 and "k=" bytes 5 and 6. The thirteen V's
        // then end at byte 19, putting the CR at 20 and the LF at 21. The sixteen bytes from the
        // line's start at 5 therefore end on the CR.
        const LookupCase cases[] = {
            { "key lowered across blocks", "[s]\nAbcdefghijklmnopQRSTUVWXYZ = v" + tail, "s",
                "abcdefghijklmnopqrstuvwxyz", "v" },
            { "equals sign in a later block", "[s]\n" + std::string(20, 'K') + "=v" + tail, "s",
                std::string(20, 'k'), "v" },
            { "value in the key's block keeps its case", "[s]\nK=ABCDEFGHIJKLMNOP" + tail, "s", "k",
                "ABCDEFGHIJKLMNOP" },
            { "only the first equals sign splits", "[s]\nK = A=B=C" + tail, "s", "k", "A=B=C" },
            { "lowering stops at a line without equals sign", "[s]\nab\nK=VALUE" + tail, "s", "k",
                "VALUE" },
            { "an equals sign on the next line is not this line's", "[s]\nKey\n=Value" + tail, "s",
                "key", std::nullopt },
            { "CR LF split between blocks", "[s]\r\nk="s + thirteen + "\r\nj=w" + tail, "s", "j",
                "w" },
            { "the line before the CR LF", "[s]\r\nk="s + thirteen + "\r\nj=w" + tail, "s", "k",
                thirteen },
            { "a section line in a block", "[  Long Section Name  ]\nk=v" + tail,
                "long section name", "k", "v" },
            { "accented capitals are not letters", "[s]\n\xC1" + std::string(15, 'B') + "=v" + tail,
                "s", "\xC1" + std::string(15, 'b'), "v" },
        };
        for (const auto& test : cases)
            EXPECT_EQ(lookUp(test.text, test.section, test.key), test.expected) << test.name;
    }

    TEST(DTables, LookupFoldsOnlyAToZ)
    {
        // Byte 0xC1 is a capital A with acute, 0xE1 its small letter.
        const std::string text = "[Dict]\nforward=fd\n\xC1rea=accented\n";
        // Only A to Z are folded. The key "\xC1REA" therefore matches the stored "\xC1rea", while
        // "\xE1rea" stays a different key.
        const LookupCase cases[] = {
            { "upper-case key and section", text, "DICT", "FORWARD", "fd" },
            { "accented capital kept, the rest folded", text, "dict", "\xC1REA", "accented" },
            { "accented small letter is another key", text, "dict", "\xE1rea", std::nullopt },
        };
        for (const auto& test : cases)
            EXPECT_EQ(lookUp(test.text, test.section, test.key), test.expected) << test.name;
    }

    TEST(DTables, KeepsSectionsAndKeysSortedAndStable)
    {
        TDTables tables;
        // The three k pairs must come out in their written order after sorting, which shows the
        // sort is stable. The empty sections a and c are still listed.
        tables.parseText("[b]\nz=1\nk=1\nk=2\nk=3\na=1\n[a]\n[c]\n");
        EXPECT_EQ(sectionNames(tables), (std::vector<std::string> { "a", "b", "c" }));
        EXPECT_EQ(
            pairsOf(tables, "b"), (std::vector<std::string> { "a=1", "k=1", "k=2", "k=3", "z=1" }));
    }

    TEST(DTables, OfEqualKeysTheHalvingMeetsOneFirst)
    {
        // Two equal keys: the halving stops at the first; three: at the middle one. Keys that
        // differ only in letter case are equal once lower-cased, in a sorted section as in an
        // unsorted one.
        EXPECT_EQ(lookUp("[s]\nk=1\nk=2\n", "s", "k"), "1");
        EXPECT_EQ(lookUp("[s]\nk=1\nk=2\nk=3\n", "s", "k"), "2");
        // K=1, k=2 and K=3 become three equal keys once lowered, so the middle one is met.
        EXPECT_EQ(lookUp("[s]\nK=1\nk=2\nK=3\n", "s", "k"), "2");
        // The leading z=0 leaves the section unsorted as written. The looked-up key "K" is folded
        // like the stored ones.
        EXPECT_EQ(lookUp("[s]\nz=0\nK=1\nk=2\nK=3\n", "s", "K"), "2");
    }

    TEST(DTables, SectionsWrittenInOrderKeepTheirPairs)
    {
        TDTables tables;
        // In the first section b=1 and B=2 lower to equal keys and keep their written order. The
        // reversed section comes back sorted.
        tables.parseText("[in order]\na=1\nb=1\nB=2\nc=1\n[reversed]\nc=1\nb=1\na=1\n");
        EXPECT_EQ(
            pairsOf(tables, "in order"), (std::vector<std::string> { "a=1", "b=1", "b=2", "c=1" }));
        EXPECT_EQ(pairsOf(tables, "reversed"), (std::vector<std::string> { "a=1", "b=1", "c=1" }));
        // Both the section name and the key are folded before the search.
        EXPECT_EQ(tables.find("IN ORDER", "C"), "1");
    }

    TEST(DTables, LaterSectionOfTheSameNameHidesTheEarlier)
    {
        // [S] lowers to the same name as [s], so only the later section's pairs can be found.
        const std::string text = "[s]\na=1\n[t]\nx=1\n[S]\nb=2\n";
        EXPECT_EQ(lookUp(text, "s", "b"), "2");
        EXPECT_EQ(lookUp(text, "s", "a"), std::nullopt);
        EXPECT_EQ(lookUp(text, "t", "x"), "1");
    }

    TEST(DTables, ParsingAgainDiscardsTheOldSections)
    {
        TDTables tables;
        tables.parseText("[old]\nk=v\n");
        // The second parse replaces every section of the first rather than merging with them.
        tables.parseText("[new]\nk=v\n");
        EXPECT_EQ(sectionNames(tables), std::vector<std::string> { "new" });
    }

    TEST(DTables, ParsesAStoredDictionary)
    {
        // value() makes a failed read end the test with an exception instead of parsing nothing.
        // The blank inside "forward fd" survives while the blanks around the value are trimmed.
        MemoryStream memory(storedDictionary("[dict]\nforward = forward fd\n", 77));
        TDTables tables;
        tables.parse(readStoredDictionary(memory).value());
        EXPECT_EQ(tables.find("dict", "forward"), "forward fd");
    }

} // namespace
} // namespace velmora
