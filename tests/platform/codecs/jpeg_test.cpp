// The JPEG reader's orientation: photos from the reference encoder with an
// EXIF block in either byte order come out upright, and damaged or foreign
// blocks are no error.
#include "platform/codecs/jpeg/LectureJpeg.h"
#include "tests/support/Photos.h"

#include <gtest/gtest.h>

TEST(LectureJpeg, photosComeOutUprightInBothByteOrders)
{
    const std::vector<uint8_t> photo = photoQuartiers();
    ASSERT_EQ(quartiers(lireJpeg(photo)), QuartiersDebout[1]);
    for (const bool grandBoutiste : {false, true})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(::testing::Message() << (grandBoutiste ? "MM" : "II") << " orientation " << orientation);
            const std::vector<uint8_t> octets = avecOrientation(photo, orientation, grandBoutiste);
            const bool couchee = orientation >= 5;
            const Bitmap debout = lireJpeg(octets);
            EXPECT_EQ(debout.largeur(), couchee ? 16 : 32);
            EXPECT_EQ(quartiers(debout), QuartiersDebout[size_t(orientation)]);
            // Decoded at a smaller scale, for a small picture, it is upright too.
            const Bitmap petite = lireJpegReduit(octets, 16);
            EXPECT_EQ(petite.largeur(), couchee ? 8 : 16);
            EXPECT_EQ(quartiers(petite), QuartiersDebout[size_t(orientation)]);
        }
}

TEST(LectureJpeg, damagedOrForeignExifBlocksLeaveThePhotoAsStored)
{
    const std::vector<uint8_t> valide = avecOrientation({0xFF, 0xD8}, 6, false);
    const std::vector<uint8_t> bloc(valide.begin() + 6, valide.end());
    ASSERT_EQ(orientationExif(bloc), 6);
    const auto change = [&bloc](size_t position, std::initializer_list<uint8_t> octets) {
        std::vector<uint8_t> b = bloc;
        for (const uint8_t octet : octets)
            b.at(position++) = octet;
        return b;
    };
    // The TIFF header starts at 6, its first directory at 14, the orientation
    // entry at 28 with its value at 36.
    const std::pair<const char *, std::vector<uint8_t>> cas[] = {
        {"empty", {}},
        {"only the name", {'E', 'x', 'i', 'f', 0, 0}},
        {"XMP instead",
         {'h', 't', 't', 'p', ':', '/', '/', 'n', 's', '.', 'a', 'd', 'o', 'b', 'e', '.', 'c', 'o', 'm'}},
        {"unknown byte order", change(6, {'I', 'M'})},
        {"not 42", change(8, {43, 0})},
        {"directory past the end", change(10, {0xF0, 0xFF, 0xFF, 0xFF})},
        {"directory at the last byte", change(10, {uint8_t(bloc.size() - 7), 0, 0, 0})},
        {"more entries than bytes",
         [&] {
             std::vector<uint8_t> b = change(14, {0xFF, 0xFF});
             b.resize(28);
             return b;
         }()},
        {"cut inside the entry", std::vector<uint8_t>(bloc.begin(), bloc.begin() + 36)},
        {"value 0", change(36, {0, 0})},
        {"value 9", change(36, {9, 0})},
        {"long instead of short", change(30, {4, 0})},
        {"two values", change(32, {2, 0, 0, 0})},
    };
    const std::vector<uint8_t> photo = photoQuartiers();
    for (const auto &[nom, donnees] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(orientationExif(donnees), 1);
        EXPECT_EQ(quartiers(lireJpeg(avecApp1(photo, donnees))), QuartiersDebout[1]);
    }
}
