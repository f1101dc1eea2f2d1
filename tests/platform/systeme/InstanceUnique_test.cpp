// The single-instance lock: held once per name and per user whatever the
// session's environment, and kept where no other user could make its file
// first.
#include "platform/systeme/InstanceUnique.h"
#include "tests/support/Outils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions Prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions OuvertATous = QFileDevice::Permissions(0x7777);

// Without a private runtime folder the lock goes into the user's cache, in a
// folder only the user may enter, even one somebody made open to all
// beforehand.
TEST(InstanceUnique, withoutARuntimeFolderTheLockIsInAPrivateFolder)
{
    const QTemporaryDir cache;
    const QString dossier = cache.path() + QStringLiteral("/zinnabel");
    QDir().mkpath(dossier);
    QFile::setPermissions(dossier, OuvertATous);

    const QString verrous = dossierVerrous(cache.path() + QStringLiteral("/absent"), cache.path());
    VerrouInstance premier, second, autre;
    EXPECT_TRUE(premier.acquerir(QStringLiteral("ZINNABEL"), verrous));
    EXPECT_FALSE(second.acquerir(QStringLiteral("ZINNABEL"), verrous)) << "the name is held";
    EXPECT_TRUE(autre.acquerir(QStringLiteral("un autre nom"), verrous));
    EXPECT_EQ(verrous, dossier);
    EXPECT_EQ(QFileInfo(dossier).permissions(), Prive);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files).size(), 2);
}

struct Lieu {
    const char *nom;
    // Makes the runtime folder and the cache of the row under `base`.
    std::function<void(const QString &base)> preparer;
    const char *attendu; // the lock folder under base, or "" when none may be used
};

void dossier(const QString &nom, QFileDevice::Permissions mode)
{
    QDir().mkpath(nom);
    QFile::setPermissions(nom, mode);
}

const Lieu Lieux[] = {
    {"PrivateRuntimeFolder", [](const QString &b) { dossier(b + QStringLiteral("/run"), Prive); }, "/run"},
    {"RuntimeFolderOpenToOthers", [](const QString &b) { dossier(b + QStringLiteral("/run"), OuvertATous); },
     "/cache/zinnabel"},
    {"RuntimeFolderIsALink",
     [](const QString &b) {
         dossier(b + QStringLiteral("/ailleurs"), Prive);
         QFile::link(b + QStringLiteral("/ailleurs"), b + QStringLiteral("/run"));
     },
     "/cache/zinnabel"},
    {"CacheFolderIsALink",
     [](const QString &b) {
         dossier(b + QStringLiteral("/ailleurs"), OuvertATous);
         dossier(b + QStringLiteral("/cache"), Prive);
         QFile::link(b + QStringLiteral("/ailleurs"), b + QStringLiteral("/cache/zinnabel"));
     },
     ""},
    {"RuntimeFolderOfAnotherUser",
     [](const QString &b) {
         dossier(b + QStringLiteral("/run"), Prive);
         if (::chown(QFile::encodeName(b + QStringLiteral("/run")).constData(), ::getuid() + 1, ::getgid()) != 0)
             GTEST_SKIP() << "cannot give a folder to another user here";
     },
     "/cache/zinnabel"},
};

class LieuDesVerrous : public testing::TestWithParam<Lieu> {};

TEST_P(LieuDesVerrous, isAFolderOfTheUsersOwnClosedToOthers)
{
    const QTemporaryDir base;
    GetParam().preparer(base.path());
    if (testing::Test::IsSkipped())
        return;
    const QString attendu = *GetParam().attendu ? base.path() + QString::fromLatin1(GetParam().attendu) : QString();
    const QFileInfo ailleurs(base.path() + QStringLiteral("/ailleurs"));
    const QFileDevice::Permissions avant = ailleurs.permissions();
    EXPECT_EQ(dossierVerrous(base.path() + QStringLiteral("/run"), base.path() + QStringLiteral("/cache")), attendu);
    EXPECT_EQ(QFileInfo(ailleurs.filePath()).permissions(), avant) << "nothing changed through a link";
}

INSTANTIATE_TEST_SUITE_P(Places, LieuDesVerrous, testing::ValuesIn(Lieux),
                         [](const testing::TestParamInfo<Lieu> &rang) { return std::string(rang.param.nom); });

const char *const VariableNom = "ZINNA_VERROU_TENU";

// A second session of the same user with another environment (runtime
// folder, home, cache) finds the lock the first one holds.
TEST(InstanceUnique, aSecondSessionOfTheUserFindsTheLockHeld)
{
    if (qEnvironmentVariableIsSet(VariableNom)) { // the second session's part
        VerrouInstance second;
        EXPECT_FALSE(second.acquerir(qEnvironmentVariable(VariableNom)));
        return;
    }
    const QString nom = QStringLiteral("essai %1").arg(QCoreApplication::applicationPid());
    const QString verrous = dossierVerrousUtilisateur();
    ASSERT_FALSE(verrous.isEmpty());
    const QStringList avant = QDir(verrous).entryList(QDir::Files);
    VerrouInstance premier;
    ASSERT_TRUE(premier.acquerir(nom));
    const QTemporaryDir ailleurs;
    const int code = executer(
        QStringLiteral("env %1='%2' XDG_RUNTIME_DIR='%3' HOME='%3' XDG_CACHE_HOME='%3' '%4' "
                       "--gtest_filter=InstanceUnique.aSecondSessionOfTheUserFindsTheLockHeld")
            .arg(QString::fromLatin1(VariableNom), nom, ailleurs.path(), QCoreApplication::applicationFilePath()));
    for (const QString &fichier : QDir(verrous).entryList(QDir::Files))
        if (!avant.contains(fichier))
            QFile::remove(verrous + u'/' + fichier);
    EXPECT_EQ(code, 0);
}

} // namespace
#endif
