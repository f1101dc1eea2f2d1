// The name a picture is saved under (the extension of the save dialog's
// filter entry forced on the chosen name), and where a drawing is written back.
#include "sheet/Enregistrement.h"

#include "platform/codecs/bmp/EcritureBitmap.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

TEST(Enregistrement, extensionForcedByTheFilter)
{
    struct Cas {
        const char *nom;
        int filtre;
        const char *attendu;
    };
    const Cas cas[] = {
        {"/d/chat", 0, "/d/chat.BMP"},
        {"/d/chat.bmp", 1, "/d/chat.VLX"},
        {"/d/chat.jpg", 0, "/d/chat.BMP"},
        {"/d.x/chat", 1, "/d.x/chat.VLX"},
        // A name that already ends with the extension, in any letter case, is kept.
        {"/d/chat.vlx.bmp", 0, "/d/chat.vlx.bmp"},
        {"/d/dessin.bmp", 0, "/d/dessin.bmp"},
        {"/d/Dessin.Vlx", 1, "/d/Dessin.Vlx"},
        {"/d/dessin.bmp.jpg", 0, "/d/dessin.bmp.BMP"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(nomAvecExtension(QString::fromUtf8(c.nom), extensionDuFiltre(c.filtre)),
                  QString::fromUtf8(c.attendu));
}

// The quit form's save adds the filter's extension to a name without one and
// keeps a name typed with one.
TEST(Enregistrement, extensionAddedOnQuittingOnlyWhenNoneWasTyped)
{
    const std::tuple<const char *, int, const char *> cas[] = {
        {"/d/chat", 0, "/d/chat.BMP"},     {"/d/chat", 1, "/d/chat.VLX"},     {"/d.x/chat", 1, "/d.x/chat.VLX"},
        {"/d/chat.jpg", 1, "/d/chat.jpg"}, {"/d/chat.bmp", 1, "/d/chat.bmp"},
    };
    for (const auto &[nom, filtre, attendu] : cas)
        EXPECT_EQ(nomEnQuittant(QString::fromUtf8(nom), filtre), QString::fromUtf8(attendu)) << nom;
}

// A drawing is written back into its own file; one that cannot be written
// there goes into the drawings folder under a free name, and nowhere else.
TEST(Enregistrement, aDrawingThatCannotBeWrittenBackGoesIntoTheDrawingsFolder)
{
    const QTemporaryDir d;
    const QString dossier = d.path() + u'/';
    Bitmap dessin(5, 3);
    dessin.fixerPixel(1, 1, Couleur::rgb(200, 30, 40));
    ecrireBitmap(Bitmap(2, 2), dossier + QStringLiteral("chat.vlx"));
    EXPECT_EQ(ecrireDessin(dessin, dossier + QStringLiteral("chat.vlx"), dossier + QStringLiteral("dessins/")),
              dossier + QStringLiteral("chat.vlx"));
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("chat.vlx")), encoderBitmap(dessin));
    EXPECT_FALSE(QFileInfo::exists(dossier + QStringLiteral("dessins")));

    QFile::setPermissions(dossier + QStringLiteral("chat.vlx"), QFileDevice::ReadOwner);
    const auto avant = lireOctets(dossier + QStringLiteral("chat.vlx"));
    QDir().mkpath(dossier + QStringLiteral("dessins"));
    ecrireBitmap(Bitmap(2, 2), dossier + QStringLiteral("dessins/chat.vlx"));
    const QString ecrit =
        ecrireDessin(dessin, dossier + QStringLiteral("chat.vlx"), dossier + QStringLiteral("dessins/"));
    EXPECT_EQ(ecrit, dossier + QStringLiteral("dessins/chat (2).vlx"));
    EXPECT_EQ(lireOctets(ecrit), encoderBitmap(dessin));
    EXPECT_EQ(lireOctets(dossier + QStringLiteral("chat.vlx")), avant);

    // A drawings folder that cannot be made: the writer's error.
    ecrireOctets(dossier + QStringLiteral("fichier"), {0});
    EXPECT_EQ(messageDe([&] {
                  ecrireDessin(dessin, dossier + QStringLiteral("chat.vlx"), dossier + QStringLiteral("fichier/"));
              }),
              QStringLiteral("Impossible de créer le fichier %1fichier/chat.vlx").arg(dossier));
}
