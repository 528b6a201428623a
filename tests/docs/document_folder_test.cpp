// The program's document folder: documents open to their user alone, a folder that is not the
// user's own refused, documents older than a week removed at start-up.
#include "document_folder.h"
#include "documento_word.h"
#include "private_temp_dir.h"
#include "recording_desktop.h"
#include "tpagebuffer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace {

// lstat reports a symbolic link itself rather than its target, and the 07777 mask keeps the
// permission, setuid, setgid and sticky bits while dropping the file type.
mode_t modeOf(const QString &path)
{
    struct stat status;
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// The user's usual file-creation mask while it lives: new files readable by everyone.
class UsualMask
{
public:
    // umask returns the mask it replaces, kept for the destructor; with 022 a file made at 0666
    // would come out 0644, so the 0600 checks prove the program sets the modes itself.
    UsualMask() : previous_(umask(022)) {}
    ~UsualMask() { umask(previous_); }

private:
    mode_t previous_;
};

// Writes a small page through TPageBuffer and returns the path SaveContent gives; the extension is
// passed through as is, an empty one included.
QString viewedPage(const QString &ext)
{
    TPageBuffer page;
    page.SourceFromString(QStringLiteral("<html><body>Cotización reservada</body></html>"));
    return page.SaveContent(ext);
}

// Writes a word-processor document with some text and returns the path Mostrar gives for it.
QString shownWordDocument()
{
    DocumentoWord doc;
    doc.TypeText(QStringLiteral("Cotización reservada"));
    return doc.Mostrar();
}

// A way to write a document and the extension its path ends with, so the unique base file can be
// found by chopping that extension off.
struct DocumentCase
{
    const char *description;
    std::function<QString()> write;
    const char *ext;
};

const DocumentCase kDocumentCases[] = {
    {"an HTML page", [] { return viewedPage(QStringLiteral(".HTML")); }, ".HTML"},
    {"a page without an extension", [] { return viewedPage(QString()); }, ""},
    {"a word-processor document", shownWordDocument, ".docx"},
};

// Lets gtest print the parameter by its description in failure output.
void PrintTo(const DocumentCase &c, std::ostream *os)
{
    *os << c.description;
}

class DocumentFolderModeTest : public testing::TestWithParam<DocumentCase>
{
};

TEST_P(DocumentFolderModeTest, DocumentsAndTheirFolderAreTheUsersAlone)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    UsualMask mask;
    // The document's path is the unique file's path plus the extension; chopping the extension's
    // length gives the unique file, which for an empty extension is the document itself.
    const QString path = GetParam().write();
    const QString unique = path.chopped(static_cast<qsizetype>(strlen(GetParam().ext)));
    // The document must land in the temporary document folder.
    EXPECT_EQ(QFileInfo(path).absolutePath(), temp.documentFolder());
    // 0700 for the folder and 0600 for both files: only the owner may list, read or write them.
    EXPECT_EQ(modeOf(temp.documentFolder()), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(unique), 0600u);
}

INSTANTIATE_TEST_SUITE_P(DocumentFolder, DocumentFolderModeTest, testing::ValuesIn(kDocumentCases));

TEST(DocumentFolder, AFolderOfTheUsersOwnOpenToOthersIsClosed)
{
    PrivateTempDir temp;
    // The folder is made here and opened to everyone before the program looks; path() must still
    // accept it as the user's own and tighten it to 0700.
    ASSERT_TRUE(QDir().mkdir(temp.documentFolder()));
    ASSERT_EQ(chmod(QFile::encodeName(temp.documentFolder()).constData(), 0777), 0);
    EXPECT_EQ(DocumentFolder::path(), temp.documentFolder());
    EXPECT_EQ(modeOf(temp.documentFolder()), 0700u);
}

// What stands at the folder's path before the program looks; false when it cannot be made.
struct HostileFolderCase
{
    const char *description;
    // Builds the hostile entry at folder, using elsewhere as the second path a link may point to;
    // a false return skips the case.
    bool (*plant)(const QString &folder, const QString &elsewhere);
};

bool linkToAFolder(const QString &folder, const QString &elsewhere)
{
    // A real folder at elsewhere, with a symbolic link to it at the folder's path.
    return QDir().mkdir(elsewhere) && QFile::link(elsewhere, folder);
}

bool linkToNothing(const QString &folder, const QString &elsewhere)
{
    // A dangling link: elsewhere is never created.
    return QFile::link(elsewhere, folder);
}

bool aFile(const QString &folder, const QString &)
{
    // An ordinary empty file takes the folder's place.
    QFile file(folder);
    return file.open(QIODevice::WriteOnly);
}

// Only a privileged user can give a folder away; others skip the case.
bool anotherUsersFolder(const QString &folder, const QString &)
{
    return QDir().mkdir(folder) && chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0;
}

const HostileFolderCase kHostileFolderCases[] = {
    {"a link to a folder", linkToAFolder},
    {"a link to nothing", linkToNothing},
    {"a file", aFile},
    {"another user's folder", anotherUsersFolder},
};

void PrintTo(const HostileFolderCase &c, std::ostream *os)
{
    *os << c.description;
}

class HostileFolderTest : public testing::TestWithParam<HostileFolderCase>
{
};

TEST_P(HostileFolderTest, IsRefusedAndLeftAsItWas)
{
    PrivateTempDir temp;
    RecordingDesktop desktop;
    const QString elsewhere = temp.path() + QStringLiteral("/elsewhere");
    if (!GetParam().plant(temp.documentFolder(), elsewhere))
        GTEST_SKIP() << "cannot plant " << GetParam().description;
    // A snapshot of every entry beside the folder, hidden and system ones included; the listing
    // must match after the refused writes and the cleaning, so nothing was made, removed or
    // replaced.
    const QStringList before = QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    try {
        // The page write must throw, with a message that starts by naming the folder's path.
        viewedPage(QStringLiteral(".HTML"));
        ADD_FAILURE() << "the document was written";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("No se puede usar la carpeta de documentos ")
                                    + temp.documentFolder()))
            << error.what();
    }
    EXPECT_THROW(shownWordDocument(), std::runtime_error);
    // Cleaning old documents must leave the hostile entry alone as well.
    DocumentFolder::removeOldDocuments();
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    // Nothing was written through a link into the folder it points to; for a dangling link
    // elsewhere does not exist and lists empty.
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // No request reached the desktop, so nothing was opened.
    EXPECT_TRUE(desktop.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DocumentFolder, HostileFolderTest, testing::ValuesIn(kHostileFolderCases));

void writeAged(const QString &path, int days)
{
    PrivateTempDir::write(path, "documento");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The modification time goes back the given days, plus a minute for any positive age, so a
    // file aged exactly kDaysKept is already past the limit when the cleaner compares; age 0 stays
    // at the current time.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-days).addSecs(days > 0 ? -60 : 0),
                                 QFileDevice::FileModificationTime));
}

TEST(DocumentFolder, DocumentsOlderThanAWeekAreRemovedAndTheRestKept)
{
    PrivateTempDir temp;
    const QString folder = DocumentFolder::path();
    // Two files eight days old and a hidden one of thirty go, as does one exactly kDaysKept old
    // thanks to the extra minute; six days and today stay, and ajeno-viejo lies outside the folder
    // and must survive.
    writeAged(folder + QStringLiteral("/GESviejo"), 8);
    writeAged(folder + QStringLiteral("/GESviejo.HTML"), 8);
    writeAged(folder + QStringLiteral("/.oculto-viejo"), 30);
    writeAged(folder + QStringLiteral("/GESsemana.docx"), DocumentFolder::kDaysKept);
    writeAged(folder + QStringLiteral("/GESreciente.HTML"), 6);
    writeAged(folder + QStringLiteral("/GEShoy.docx"), 0);
    writeAged(temp.path() + QStringLiteral("/ajeno-viejo"), 30);

    DocumentFolder::removeOldDocuments();

    // Hidden adds hidden files to the listing so the removal of .oculto-viejo is seen, and sorting
    // by name puts GEShoy before GESreciente.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("GEShoy.docx"), QStringLiteral("GESreciente.HTML")}));
    EXPECT_TRUE(QFileInfo::exists(temp.path() + QStringLiteral("/ajeno-viejo")));
}

TEST(DocumentFolder, CleaningWithoutAFolderMakesNone)
{
    PrivateTempDir temp;
    // With no folder present, cleaning must not create one.
    DocumentFolder::removeOldDocuments();
    EXPECT_FALSE(QFileInfo::exists(temp.documentFolder()));
}

} // namespace
