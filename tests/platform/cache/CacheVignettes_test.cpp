// The desktop's thumbnail cache: the names it gives files, pictures kept and
// found again, the ones that no longer match their file, the modes, and the
// failures noted until the file changes.
#include "platform/cache/CacheVignettes.h"
#include "platform/textes/Textes.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Checks the thumbnail cache through the files it leaves on disk, as other desktop programs would
// see them. The fixture gives each test its own small photo.jpg and a cache folder supplied by
// DossiersXdg. Thumbnails are then stored and read back, forged by hand with chosen PNG texts, or
// replaced by a noted failure. The photo's bytes are no real picture, as the tests need only its
// path, time and size.
mode_t modeDe(const QString &chemin)
{
    // Zeroed, so that after a failed stat the function returns mode 0 and not leftover memory.
    struct stat etat {};
    EXPECT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0) << chemin.toStdString();
    return etat.st_mode & 0777;
}

// The format has no alpha channel, so pixels read back compare equal to the opaque values of qRgb.
QImage uni(int largeur, int hauteur, QRgb couleur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

class Cache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.valide());
        ASSERT_TRUE(dossier.isValid());
        // Exactly five bytes: the forged thumbnails below count on a size of 5.
        ecrireOctets(photo(), {1, 2, 3, 4, 5});
    }
    QString photo() const { return dossier.filePath(QStringLiteral("photo.jpg")); }
    QString enCache(int cote) const { return cheminEnCache(photo(), cote); }

    DossiersXdg xdg;
    QTemporaryDir dossier;
};

} // namespace

TEST(CacheNoms, theUriAndItsMd5AsTheDesktopNamesThem)
{
    // The space, the # and the ? are escaped, and é becomes its two UTF-8 bytes C3 A9, while
    // slashes, parentheses and the plus stay. One different escape would give another MD5, and so
    // another file name than other programs look for.
    EXPECT_EQ(uriDe(QStringLiteral("/tmp/a b/été (1)+x#?.png")),
              QByteArray("file:///tmp/a%20b/%C3%A9t%C3%A9%20(1)+x%23%3F.png"));
    DossiersXdg xdg;
    // The side asked for chooses only the folder, 128 for normal and 256 for large; the MD5 name
    // is the same in both. The picture itself need not exist.
    EXPECT_EQ(cheminEnCache(QStringLiteral("/home/jens/photos/me.png"), 128),
              xdg.cache() + QStringLiteral("/thumbnails/normal/c6ee772d9e49320e97ec29a7eb5b1697.png"));
    EXPECT_EQ(cheminEnCache(QStringLiteral("/home/jens/photos/me.png"), 256),
              xdg.cache() + QStringLiteral("/thumbnails/large/c6ee772d9e49320e97ec29a7eb5b1697.png"));
}

TEST_F(Cache, keptAndFoundAgainTheOwnersAlone)
{
    ecrireVignetteEnCache(QFileInfo(photo()), uni(128, 96, qRgb(200, 10, 10)));
    const QImage lue = lireVignetteEnCache(QFileInfo(photo()), 128);
    ASSERT_EQ(lue.size(), QSize(128, 96));
    EXPECT_EQ(lue.pixel(60, 40), qRgb(200, 10, 10));
    // Only the owner may read the thumbnails, since they show what is in private pictures; the
    // folders are closed in the same way.
    EXPECT_EQ(modeDe(enCache(128)), 0600u);
    EXPECT_EQ(modeDe(xdg.cache() + QStringLiteral("/thumbnails")), 0700u);
    EXPECT_EQ(modeDe(xdg.cache() + QStringLiteral("/thumbnails/normal")), 0700u);

    // A larger picture goes to large/ and serves a smaller request too.
    ecrireVignetteEnCache(QFileInfo(photo()), uni(256, 192, qRgb(0, 0, 250)));
    EXPECT_TRUE(QFile::exists(enCache(256)));
    oublierVignettes(photo());
    EXPECT_FALSE(QFile::exists(enCache(128)));
    EXPECT_FALSE(QFile::exists(enCache(256)));
    // The normal thumbnail has just been removed, so the request for 128 can only be met by
    // halving this one: 256 x 192 becomes 128 x 96.
    ecrireVignetteEnCache(QFileInfo(photo()), uni(256, 192, qRgb(0, 0, 250)));
    EXPECT_EQ(lireVignetteEnCache(QFileInfo(photo()), 128).size(), QSize(128, 96));
    EXPECT_EQ(lireVignetteEnCache(QFileInfo(photo()), 256).size(), QSize(256, 192));
}

TEST_F(Cache, aPictureNoLongerMatchingItsFileIsNotUsed)
{
    const QDateTime temps = QFileInfo(photo()).lastModified();
    // Each row writes a PNG as another program could have, with these texts.
    struct Ligne {
        const char *nom;
        QString uri, mtime, taille;
        bool utilisee;
        // Left empty, no Software text is written at all.
        QString logiciel = {};
    };
    const QString uri = QString::fromUtf8(uriDe(photo()));
    // The PNG text holds whole seconds, so the fraction of the file's time is dropped here too.
    const QString secondes = QString::number(temps.toSecsSinceEpoch());
    const Ligne lignes[] = {
        {"all three match", uri, secondes, QStringLiteral("5"), true},
        {"no size: the time is enough", uri, secondes, QString(), true},
        {"the file changed since", uri, QString::number(temps.toSecsSinceEpoch() - 1), QStringLiteral("5"), false},
        {"another size", uri, secondes, QStringLiteral("6"), false},
        {"no time", uri, QString(), QStringLiteral("5"), false},
        {"another file's picture", QStringLiteral("file:///autre.jpg"), secondes, QStringLiteral("5"), false},
        {"a file manager's", uri, secondes, QStringLiteral("5"), true, QStringLiteral("GNOME::ThumbnailFactory")},
        // The earlier versions of the program showed phone photos sideways.
        {"an earlier version's", uri, secondes, QStringLiteral("5"), false, QStringLiteral("ZINNABEL")},
    };
    // The forged pictures are saved directly, and QImage::save makes no folders.
    QDir().mkpath(xdg.cache() + QStringLiteral("/thumbnails/normal"));
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.nom);
        QImage image = uni(100, 80, qRgb(1, 2, 3));
        image.setText(QStringLiteral("Thumb::URI"), l.uri);
        // An empty value leaves the text out, which is another case than a wrong value: a missing
        // size is accepted, a missing time is not.
        if (!l.mtime.isEmpty())
            image.setText(QStringLiteral("Thumb::MTime"), l.mtime);
        if (!l.taille.isEmpty())
            image.setText(QStringLiteral("Thumb::Size"), l.taille);
        if (!l.logiciel.isEmpty())
            image.setText(QStringLiteral("Software"), l.logiciel);
        ASSERT_TRUE(image.save(enCache(128), "PNG"));
        EXPECT_EQ(!lireVignetteEnCache(QFileInfo(photo()), 128).isNull(), l.utilisee);
    }
    // An empty file, then one that stops just after the first bytes of the PNG signature. Both
    // must give a null image, not an error.
    for (const auto &octets : {std::vector<uint8_t>{}, std::vector<uint8_t>{0x89, 'P', 'N', 'G', 1, 2}}) {
        ecrireOctets(enCache(128), octets);
        EXPECT_TRUE(lireVignetteEnCache(QFileInfo(photo()), 128).isNull()) << "a damaged picture";
    }
}

TEST_F(Cache, aFailureStandsUntilTheFileChanges)
{
    // A failure bears the same MD5 name as the thumbnail would, so the name is taken from enCache;
    // its folder carries the program's version.
    const QString nom = xdg.cache() + QStringLiteral("/thumbnails/fail/zinnabel-") + Textes::Version + u'/'
                        + QFileInfo(enCache(128)).fileName();
    EXPECT_FALSE(echecEnCache(QFileInfo(photo())));
    noterEchecEnCache(QFileInfo(photo()));
    EXPECT_TRUE(echecEnCache(QFileInfo(photo())));

    // What the desktop expects of a failure: a 1 x 1 PNG naming the file and
    // its time, the owner's alone as the rest of the cache.
    const QImage point(nom, "png");
    EXPECT_EQ(point.size(), QSize(1, 1));
    EXPECT_EQ(point.text(QStringLiteral("Thumb::URI")).toUtf8(), uriDe(photo()));
    EXPECT_EQ(point.text(QStringLiteral("Thumb::MTime")),
              QString::number(QFileInfo(photo()).lastModified().toSecsSinceEpoch()));
    EXPECT_EQ(modeDe(nom), 0600u);
    EXPECT_EQ(modeDe(QFileInfo(nom).absolutePath()), 0700u);
    EXPECT_EQ(modeDe(xdg.cache() + QStringLiteral("/thumbnails/fail")), 0700u);
    EXPECT_TRUE(lireVignetteEnCache(QFileInfo(photo()), 128).isNull()) << "a failure is no picture";

    QFile fichier(photo());
    // setFileTime works only on an open file.
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    // The content and the size of 5 stay the same, so the time alone shows the change. A minute is
    // well above the one-second precision of the stored text.
    ASSERT_TRUE(fichier.setFileTime(QFileInfo(photo()).lastModified().addSecs(60), QFileDevice::FileModificationTime));
    fichier.close();
    EXPECT_FALSE(echecEnCache(QFileInfo(photo()))) << "the file changed since";

    // Noted again for the new time, so that there is a valid failure for oublierVignettes to
    // remove.
    noterEchecEnCache(QFileInfo(photo()));
    oublierVignettes(photo());
    EXPECT_FALSE(QFile::exists(nom));
}
