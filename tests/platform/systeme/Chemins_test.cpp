// The rules of file names: the name part of a path and the .vlx test.
#include "platform/systeme/Chemins.h"

#include <gtest/gtest.h>

TEST(Chemins, vlxTestAndNamePart)
{
    const std::pair<const char *, bool> cas[] = {
        {"/d/CHAT.VLX", true}, {"/d/chat.vlx", true}, {"/d/Chat.Vlx", true}, {"/d/chat.vlx.bmp", false},
        {"", false},           {"/d/vlx", false},     {"/d.vlx/chat", false},
    };
    for (const auto &[nom, vlx] : cas)
        EXPECT_EQ(estImageVlx(QString::fromUtf8(nom)), vlx) << nom;
    EXPECT_EQ(partieNom(QStringLiteral("/a/b/chat.vlx")), QStringLiteral("chat.vlx"));
    EXPECT_EQ(partieNom(QString()), QString());
}
