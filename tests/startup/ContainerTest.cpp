// The program's container: members written behind other bytes (as behind the player's
// executable) are found by name in any letter case and read in place; damaged and foreign files
// end in the container layer's own messages.
#include "startup/Container.h"
#include "startup/ContainerWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

    std::vector<uint8_t> bytesOf(std::string_view text) { return { text.begin(), text.end() }; }

    std::string contentOf(ByteStream& stream) { return readToEnd(stream).value_or("(failed)"); }

    class ContainerTest : public testing::Test {
    protected:
        void TearDown() override
        {
            Container::instance().setSource(std::nullopt);
            std::filesystem::remove(m_path);
        }

        // The bytes written as a file, behind `before`.
        const std::string& fileOf(std::vector<uint8_t> bytes, std::string_view before = "")
        {
            std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
            out.write(before.data(), static_cast<std::streamsize>(before.size()));
            out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
            return m_path;
        }

        const std::string m_path = testing::TempDir() + "velmora-container-test";
    };

    TEST_F(ContainerTest, MembersBehindAnExecutableAreFoundInAnyCaseAndReadInPlace)
    {
        const std::string& path = fileOf(containerBytes({
                                             { "?project.vmp", bytesOf("to start\nend\n") },
                                             { "empty.txt", {} },
                                             { "zvuk\xE1.wav", bytesOf("RIFF") },
                                         }),
            "\x7f"
            "ELF and the rest of the player");
        Container& container = Container::instance();
        container.load(path, true);
        ASSERT_EQ(container.members().size(), 3u);

        auto project = container.open("?PROJECT.VMP");
        EXPECT_EQ(contentOf(*project), "to start\nend\n");
        EXPECT_EQ(project->seek(3, SeekOrigin::Begin), 3);
        EXPECT_EQ(contentOf(*project), "start\nend\n");
        EXPECT_EQ(project->seek(1, SeekOrigin::End), -1);
        EXPECT_EQ(container.open("Empty.TXT")->size(), 0);
        EXPECT_EQ(contentOf(*container.open("zvuk\xE1.wav")), "RIFF");
        EXPECT_THROW(container.open("zvuka.wav"), ContainerError);

        // The whole file, and no writing to any of it.
        const auto whole = container.openWhole();
        EXPECT_EQ(whole->size(), static_cast<int64_t>(std::filesystem::file_size(path)));
        EXPECT_EQ(whole->bytes()[0], 0x7f);
        const uint8_t byte = 0;
        try {
            project->write({ &byte, 1 });
            ADD_FAILURE() << "a member was written";
        } catch (const ContainerError& error) {
            EXPECT_STREQ(error.what(), "Cannot write to internal stream");
        }
    }

    TEST_F(ContainerTest, TheSourceIsReadAtTheFirstOpen)
    {
        Container& container = Container::instance();
        container.setSource(fileOf(containerBytes({ { "a.lgf", bytesOf("LGF05") } })));
        EXPECT_TRUE(container.contains("A.LGF"));
        EXPECT_EQ(contentOf(*container.open("a.lgf")), "LGF05");
    }

    TEST_F(ContainerTest, AContainerWithoutMembersFindsNone)
    {
        Container& container = Container::instance();
        container.load(fileOf(containerBytes({})), true);
        EXPECT_TRUE(container.members().empty());
        try {
            container.open("?project.vmp");
            ADD_FAILURE() << "a member was found";
        } catch (const ContainerError& error) {
            EXPECT_STREQ(error.what(), "exe stream not found");
        }
    }

    // What each failure says, loaded as the player loads its own container (fatal) and as
    // anything else does.
    TEST_F(ContainerTest, FilesThatAreNoContainersSayWhy)
    {
        Container& container = Container::instance();
        auto failure = [&](const std::string& path, bool fatal) -> std::string {
            try {
                container.load(path, fatal);
            } catch (const ContainerFatal& error) {
                return std::string("fatal: ") + error.what();
            } catch (const ContainerError& error) {
                return error.what();
            }
            return "loaded";
        };
        const std::string& foreign = fileOf(bytesOf("a plain executable without a container"));
        EXPECT_EQ(failure(foreign, true), "fatal: FATAL: The file is corrupt ");
        EXPECT_EQ(failure(foreign, false), "FileProblem");
        const std::string missing = m_path + "-missing";
        EXPECT_EQ(failure(missing, true),
            "fatal: FATAL: Cannot access files (exe stream error 1 " + missing + ")");
        EXPECT_TRUE(container.members().empty());
    }

    // Damage inside the directory leaves it empty rather than reading past the file.
    TEST(ContainerDirectoryTest, ADamagedDirectoryHasNoMembers)
    {
        // "abc", then N at 3, the entry "a.txt" with its size at 13, D at 17 and the magic.
        const std::vector<uint8_t> whole = containerBytes({ { "a.txt", bytesOf("abc") } });
        const auto damaged = [&](size_t at, uint8_t value) {
            std::vector<uint8_t> copy = whole;
            copy[at] = value;
            return readContainerDirectory(copy).size();
        };
        EXPECT_EQ(readContainerDirectory(whole).size(), 1u);
        const size_t lengthAt = whole.size() - 8;
        EXPECT_EQ(damaged(lengthAt, 0xff), 0u); // a directory longer than the file
        EXPECT_EQ(damaged(lengthAt, 4), 0u); // a name without its zero byte
        EXPECT_EQ(damaged(whole.size() - 12, 0xff), 0u); // a member larger than the file
        EXPECT_EQ(damaged(3, 2), 0u); // more members than the directory holds
    }

} // namespace
} // namespace velmora
