// The single-instance lock: held once per name, and kept where no other user
// could make its file first.
#include "platform/InstanceUnique.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
// Without a runtime folder the lock goes into the user's cache, in a folder
// only the user may enter, even one somebody made open to all beforehand.
TEST(InstanceUnique, withoutARuntimeFolderTheLockIsInAPrivateFolder)
{
    const QTemporaryDir cache;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cacheAvant = qgetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString dossier = cache.path() + QStringLiteral("/zinnabel");
    QDir().mkpath(dossier);
    QFile::setPermissions(dossier, QFileDevice::Permissions(0x7777));

    VerrouInstance premier, second, autre;
    const bool premierTenu = premier.acquerir(QStringLiteral("ZINNABEL"));
    const bool secondTenu = second.acquerir(QStringLiteral("ZINNABEL"));
    const bool autreTenu = autre.acquerir(QStringLiteral("un autre nom"));
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("XDG_CACHE_HOME", cacheAvant);

    EXPECT_TRUE(premierTenu);
    EXPECT_FALSE(secondTenu) << "the name is held";
    EXPECT_TRUE(autreTenu);
    const QFileInfo info(dossier);
    EXPECT_EQ(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files).size(), 2);
}
#endif
