#include "bmp/bmp_file.h"
#include "bmp_builders.h"
#include "messages/notice_texts.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace celvo;

TEST(BmpFile, LoadsAnAcceptedPicture) {
    TempDir dir;
    WriteBytes(dir.File("a.bmp"), FourBitBmp({"4f4", "ff4"}, BmpTestPalette()));
    const BmpLoad load = LoadBmpFile(dir.File("a.bmp"));
    ASSERT_EQ(load.status, BmpLoadStatus::Loaded) << NoticeText(load.notice);
    ASSERT_TRUE(load.picture);
    EXPECT_EQ(load.picture->nColors, 2);
}

TEST(BmpFile, AFileThatCannotBeReadIsAFileErrorNamingItNotARefusal) {
    TempDir dir;
    for (const std::string& path : {dir.File("missing.bmp"), dir.Path()}) {
        const BmpLoad load = LoadBmpFile(path);
        EXPECT_EQ(load.status, BmpLoadStatus::FileError) << path;
        EXPECT_FALSE(load.picture);
        EXPECT_NE(NoticeText(load.notice).find(path), std::string::npos) << NoticeText(load.notice);
        EXPECT_NE(NoticeText(load.notice), BMP_WRONG_FORMAT_MESSAGE);
    }
}

TEST(BmpFile, ARefusedPictureGivesItsRefusalText) {
    TempDir dir;
    WriteBytes(dir.File("short.bmp"), std::vector<std::uint8_t>(53, 'B'));
    const BmpLoad load = LoadBmpFile(dir.File("short.bmp"));
    EXPECT_EQ(load.status, BmpLoadStatus::Refused);
    EXPECT_EQ(NoticeText(load.notice), BMP_WRONG_FORMAT_MESSAGE);
}

TEST(BmpFile, AFileLongerThanAnyPictureIsJudgedByItsWholeLength) {
    // 30000 rows of 4 bytes: the headers agree with the file's real length, which is far beyond
    // the part that is read, so the refusal is for the height and not for the length.
    BmpHeader header;
    header.width = 1;
    header.height = 30000;
    header.sizeImage = 4 * 30000;
    header.fileSize = 118 + header.sizeImage;
    TempDir dir;
    WriteBytes(dir.File("tall.bmp"), RawBmp(header, header.sizeImage));
    const BmpLoad load = LoadBmpFile(dir.File("tall.bmp"));
    EXPECT_EQ(load.status, BmpLoadStatus::Refused);
    EXPECT_EQ(NoticeText(load.notice), BMP_BAD_SIZE_MESSAGE);
}
