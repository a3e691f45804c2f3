/*
 * Checks which file names a picture may be exported under and how copyPictureInto places the copy.
 * The copy goes under the wanted name or, if that is taken, under a numbered one; existing files
 * and links stay as they were. Failure comes back as an empty result with the reason in the error
 * string.
 */
#include "engine/services/picture_export.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/store/store_test_util.hpp"

namespace picture_export_test {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PictureExport, PlainFileNamesOnly) {
    for (const char* ok : {"runway-look-2026-12-30-festive-win.png", "a.png", "look (2).png"})
        EXPECT_TRUE(engine::isPlainFileName(ok)) << ok;
    for (const std::string& bad : {std::string(""), std::string("../x.png"), std::string("a/b.png"), std::string(".hidden.png"),
                                  std::string("tab\t.png"), std::string(201, 'a')})
        EXPECT_FALSE(engine::isPlainFileName(bad)) << bad;
}

TEST(PictureExport, CopiesNeverReplaceAFileOrFollowALink) {
    store_test::TempDir tmp;
    const fs::path source = tmp.path() / "look-1.png", pictures = tmp.path() / "Pictures";
    fs::create_directory(pictures);
    std::ofstream(source, std::ios::binary) << "picture bytes";
    std::ofstream(pictures / "look.png") << "the player's own file";
    std::ofstream(tmp.path() / "elsewhere") << "not to be touched";
    // The first numbered name is a link. Opening it for writing would overwrite the file it points
    // to, outside the pictures folder.
    fs::create_symlink(tmp.path() / "elsewhere", pictures / "look-2.png");

    std::string error;
    const auto saved = engine::copyPictureInto(pictures, source, "look.png", &error);
    ASSERT_TRUE(saved) << error;
    // look.png is a file and look-2.png a link; numbering starts at 2, so look-3.png is the first
    // free name.
    EXPECT_EQ(*saved, pictures / "look-3.png");
    EXPECT_EQ(readFile(*saved), "picture bytes");
    EXPECT_EQ(readFile(pictures / "look.png"), "the player's own file");
    EXPECT_EQ(readFile(tmp.path() / "elsewhere"), "not to be touched");

    EXPECT_FALSE(engine::copyPictureInto(pictures, source, "../escape.png", &error));
    EXPECT_FALSE(fs::exists(tmp.path() / "escape.png"));
    EXPECT_FALSE(engine::copyPictureInto(pictures, tmp.path() / "missing.png", "m.png", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    // A source that cannot be read must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(pictures / "m.png"));
}

TEST(PictureExport, AnUnwritableFolderSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    store_test::TempDir tmp;
    const fs::path source = tmp.path() / "look-1.png", pictures = tmp.path() / "Pictures";
    fs::create_directory(pictures);
    std::ofstream(source) << "x";
    ::chmod(pictures.c_str(), 0500);
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    std::string error;
    EXPECT_FALSE(engine::copyPictureInto(pictures, source, "look.png", &error));
    EXPECT_NE(error.find("cannot write in"), std::string::npos) << error;
}

} // namespace picture_export_test
