// Hostile files in the desktop program: files that are odd but can be
// documents, files that cannot be, and saves the disk refuses. Each refusal
// gives the system's message; the document in its window stays as it was and
// the file on disk is never changed, let alone half-written.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QStatusBar>

#include <cerrno>
#include <cstring>

#include "appfixture.h"
#include "desktop/app/inplacewrite.h"
#include "unprivileged.h"

namespace {

// Both enums pass through the test tables as plain int, so the rows cast them and the helpers
// switch on an int.
enum TReadCase { Plain, Folder, NamedPipe, NoReadPermission, Vanished };
enum TWriteCase { ReadOnlyFile, SaveAsIntoReadOnlyFolder, SaveAsBelowAFile,
                  SaveAsOntoAFolder, FolderVanished };

const QString kAppCaption = QStringLiteral("TELK for Windows");
// What an "X" typed into a freshly opened document makes of kOriginal is kEdited, so the two
// change together. The tests that use the pair type without moving the cursor, which relies on it
// starting at the top of the text.
const QByteArray kOriginal("0001\n");
const QByteArray kEdited("X0001\n");

// Every byte value but the carriage return (a lone one is a line end), twice.
QByteArray BinaryBytes()
{
    // Two rounds of 255 values give 510 bytes. They hold two line feeds, hence the three lines the
    // table expects.
    QByteArray bytes;
    for (int round = 0; round < 2; ++round) {
        for (int value = 0; value < 256; ++value) {
            if (value != '\r')
                bytes.append(char(value));
        }
    }
    return bytes;
}

QByteArray ManyLines(int count)
{
    // Every line is five bytes and ends in a line feed, so an empty line follows the last: 10,000
    // lines count as 10,001 in the editor, and 3,920 make 19,600 bytes.
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "0000\n";
    return bytes;
}

QStringList Entries(const QString& folder)
{
    // Hidden and System bring in dot files and pipes, which a plain listing leaves out; a leftover
    // temporary file could otherwise go unseen. A folder that does not exist, or a path that is a
    // regular file, gives an empty list, which still serves for a before and after comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Returns the file type along with the permissions, so comparing two results also shows a file
// replaced by another kind. A missing path gives 0, and 0 before and after means nothing was
// created there. Mask with 07777 to compare permissions alone.
mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// chmod sets exactly these bits, whereas the mode of a newly made file or folder is first cut down
// by the umask.
bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// What a document window shows and holds, to compare before and after.
struct TDocumentState {
    QString title;
    QString text;
    // Part of the comparison because a refused save must not mark the text as saved.
    bool modified;
    bool operator==(const TDocumentState& other) const
    {
        return title == other.title && text == other.text && modified == other.modified;
    }
};

TDocumentState StateOf(const TMyMDIChild* doc)
{
    return {doc->windowTitle(), doc->tedit->GetText(), doc->tedit->IsModified()};
}

// A small disk of its own (tmpfs) mounted on a folder while it lives; only
// root can mount one.
class TSmallDisk {
public:
    // The folder must exist already. The options go to tmpfs as they are, such as
    // "size=64k,mode=0777"; a failed mount shows only in Mounted(), which the caller has to check.
    TSmallDisk(const QString& folder, const char* options)
        : folder_(QFile::encodeName(folder))
    {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options) == 0;
    }
    ~TSmallDisk()
    {
        // MNT_DETACH takes the disk out of the tree at once even if a file on it is still open; a
        // plain unmount would fail as busy and leave the temporary folder impossible to remove.
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// A folder made immutable while it lives (no file can be added to it or
// taken from it, EPERM even for root); only root may do it, on a file
// system that has the flag.
class TImmutableFolder {
public:
    // The descriptor stays open for the object's whole life, because the destructor uses it to
    // take the flag off again. O_DIRECTORY makes the open fail on anything but a folder.
    explicit TImmutableFolder(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        // The present flags are read first and one bit is added, since FS_IOC_SETFLAGS replaces
        // the whole set. If any step fails, set_ stays false and the test can skip.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~TImmutableFolder()
    {
        int flags = 0;
        // Clears the flag only if this object set it, and reads the flags anew so that the others
        // survive. A folder left immutable could not be emptied by cleanup().
        if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        // Separate from set_: the folder may have opened although the flag could not be set.
        if (fd_ >= 0)
            ::close(fd_);
    }
    TImmutableFolder(const TImmutableFolder&) = delete;
    TImmutableFolder& operator=(const TImmutableFolder&) = delete;
    bool Set() const { return set_; }

private:
    int fd_;
    bool set_ = false;
};

} // namespace

// QTest runs init() and cleanup() around every table row, so each row works in a new, empty folder
// and no row sees what another left behind.
class THostileFilesTest : public QObject {
    Q_OBJECT

private:
    // Valid only between init() and cleanup(), while dir_ is set. The _data functions run before
    // init(), so their rows carry case numbers and bytes, and the paths are built in the tests.
    QString Path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;

    // Makes what the read case opens at path.
    bool Make(int how, const QString& path, const QByteArray& bytes)
    {
        // The result says whether the case could be set up; the caller verifies it, so a broken
        // setup is not taken for a refusal by the program.
        switch (how) {
        case Plain:
            return WriteFile(path, bytes);
        case Folder:
            return QDir().mkpath(path);
        case NamedPipe:
            // Nobody opens the other end, so a program that opened the pipe for reading in the
            // ordinary blocking way would hang here instead of refusing.
            return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        case NoReadPermission:
            // The bytes go in first; 0200 then leaves the owner the right to write but not to
            // read.
            return WriteFile(path, bytes) && SetMode(path, 0200);
        case Vanished:
            return WriteFile(path, bytes) && QFile::remove(path);
        }
        return false;
    }

    // Takes away what the write case needs: a folder, a permission, a name.
    // work/keep.tlk is the document's file; the result is the name to save under.
    QString Refuse(int how)
    {
        // Called once the document is open and edited, so only the save meets the obstacle. It
        // runs with the test's own rights, before TUnprivileged is made.
        switch (how) {
        case ReadOnlyFile:
            // The folder stays open to anyone, so putting a new file in place of the old one would
            // be possible. The row still expects EACCES: the file's own permission has to count.
            SetMode(Path("work/keep.tlk"), 0444);
            return Path("work/keep.tlk");
        case SaveAsIntoReadOnlyFolder:
            QDir().mkpath(Path("locked"));
            SetMode(Path("locked"), 0555);
            return Path("locked/new.asm");
        case SaveAsBelowAFile:
            // A regular file stands where the path needs a folder, so looking up the name fails
            // with ENOTDIR.
            WriteFile(Path("plain"), "plain");
            return Path("plain/new.asm");
        case SaveAsOntoAFolder:
            QDir().mkpath(Path("work/folder.asm"));
            return Path("work/folder.asm");
        case FolderVanished:
            // The document still carries the old path, whose folder is now missing, while its file
            // lives on under "gone" with its bytes to be checked.
            QDir().rename(Path("work"), Path("gone"));
            return Path("work/keep.tlk");
        }
        return QString();
    }

    // Where the document's file is after Refuse(how).
    QString OriginalAfter(int how) const
    {
        return Path(how == FolderVanished ? "gone/keep.tlk" : "work/keep.tlk");
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // An unprivileged user must reach the files the test makes.
        QVERIFY(SetMode(dir_->path(), 0777));
    }

    void cleanup()
    {
        // Give back what a case took away, so the folder can be removed.
        for (const char* name : {"work", "locked", "gone", "work/keep.tlk"}) {
            // A case makes only some of these names. Folders come before the file in the list,
            // since a file can be reached only through a folder that may be entered.
            if (QFileInfo::exists(Path(name)))
                SetMode(Path(name), 0777);
        }
        dir_.reset();
    }

    void oddFilesOpenAndSaveBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        // The length is given because the constructor would otherwise stop at the first NUL. The
        // 15 bytes include the literal's own closing NUL, which lands on the fourth line, after
        // three line feeds.
        QTest::newRow("NUL bytes in UTF-8 text") << QByteArray("0012\n\0\0\0\n9900\n", 15) << 4;
        QTest::newRow("binary, every byte value") << BinaryBytes() << 3;
        QTest::newRow("bytes that are not UTF-8") << QByteArray("caf\xe9 na\xefve \xa0\x80\x9f\xff\n") << 2;
        // The literals are split because "b" and "c" are hex digits and would be drawn into the
        // escape before them. The line separator, U+2028, must not count as a line end: one line
        // feed, two lines.
        QTest::newRow("UTF-8 no-break space and line separator")
            << QByteArray("a\xc2\xa0" "b\xe2\x80\xa8" "c\n") << 2;
        // Accepted here, while 65,535 bytes are refused in the next test; the two rows hold the
        // size limit from both sides.
        QTest::newRow("65533 bytes") << QByteArray(65533, '7') << 1;
        QTest::newRow("10 000 lines") << ManyLines(10000) << 10001;
    }
    void oddFilesOpenAndSaveBackUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        const QString path = Path("odd.dat");
        QVERIFY(WriteFile(path, bytes));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        QVERIFY(doc != nullptr);
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(doc->windowTitle(), path);
        QVERIFY(!doc->tedit->IsModified());
        QCOMPARE(doc->tedit->GetNumLines(), lines);
        // Saved unchanged under another name: the very same bytes.
        TNextAnswer::File(Path("copy.dat"));
        // From here on the document belongs to copy.dat, so the plain save further down goes there
        // and odd.dat must keep its first bytes.
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(ReadFile(Path("copy.dat")), bytes);
        // Saved after an edit: the edit is the only difference.
        doc->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(doc->tedit, "X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(Path("copy.dat")), QByteArray("X") + bytes);
        QCOMPARE(ReadFile(path), bytes);
        QVERIFY(TNextAnswer::Shown().empty());
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void unreadableFileIsRefusedAndTouchesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("65535 bytes") << int(Plain) << QByteArray(65535, '7');
        QTest::newRow("1 MB single line") << int(Plain) << QByteArray(1 << 20, 'a');
        QTest::newRow("a folder") << int(Folder) << QByteArray();
        // Folder and pipe rows carry no bytes, as Make() does not use them for these cases.
        QTest::newRow("a named pipe") << int(NamedPipe) << QByteArray();
        QTest::newRow("no read permission") << int(NoReadPermission) << kOriginal;
        QTest::newRow("vanished after it was chosen") << int(Vanished) << kOriginal;
    }
    void unreadableFileIsRefusedAndTouchesNothing()
    {
        QFETCH(int, how);
        QFETCH(QByteArray, bytes);
        const QString path = Path("hostile.tlk");
        QVERIFY(Make(how, path, bytes));
        // Taken after Make(), so that its own work is not counted as a change. For the vanished
        // file the mode is 0 and must still be 0 afterwards.
        const QStringList entries = Entries(dir_->path());
        const mode_t mode = ModeOf(path);
        TAppFixture fx;
        // A changed document in another window, which nothing may touch.
        TMyMDIChild* witness = fx.New();
        QTest::keyClicks(witness->tedit, "0012");
        const TDocumentState witnessBefore = StateOf(witness);
        // The answers are laid ready before the command, because the dialogs open and close inside
        // Trigger().
        TNextAnswer::File(path);
        TNextAnswer::Box(TBoxAnswer::Ok);
        {
            // The block limits the ordinary user to the one command under test; setup and checks
            // stand outside it.
            TUnprivileged user;
            if (!user.Active())
                QSKIP("root could not act as an ordinary user, so permissions do not apply");
            QVERIFY(fx.Trigger(CM_FILEOPEN));
        }
        // The count comes first for a reason: a failed QCOMPARE leaves the test, so back() is not
        // called on an empty list.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().caption, kAppCaption);
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("Unable to read file %1 from disk.").arg(path));
        // No window is left behind for the file.
        QCOMPARE(fx.Documents(), 1);
        QCOMPARE(fx.Active(), witness);
        QVERIFY(StateOf(witness) == witnessBefore);
        QCOMPARE(Entries(dir_->path()), entries);
        QCOMPARE(ModeOf(path), mode);
        // The other cases have no bytes to compare, and reading the pipe would block. Permission
        // to read is given back only after the mode was compared, since this changes it.
        if (how == Plain || how == NoReadPermission) {
            QVERIFY(SetMode(path, 0644));
            QCOMPARE(ReadFile(path), bytes);
        }
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void refusedSaveKeepsTheDocumentAndTheFile_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("saveAs");
        // The system's reason, shown in the status bar beside the box.
        QTest::addColumn<int>("reason");
        // The reason column holds the errno the save should end with, so a row fails if the save
        // is refused for another cause.
        QTest::newRow("file without write permission") << int(ReadOnlyFile) << false << EACCES;
        QTest::newRow("save as into a folder without write permission")
            << int(SaveAsIntoReadOnlyFolder) << true << EACCES;
        QTest::newRow("save as below a regular file") << int(SaveAsBelowAFile) << true << ENOTDIR;
        QTest::newRow("save as onto a folder") << int(SaveAsOntoAFolder) << true << EISDIR;
        QTest::newRow("folder vanished meanwhile") << int(FolderVanished) << false << ENOENT;
    }
    void refusedSaveKeepsTheDocumentAndTheFile()
    {
        QFETCH(int, how);
        QFETCH(bool, saveAs);
        QFETCH(int, reason);
        // The document's folder and file are open to anyone; each case takes one thing away.
        QVERIFY(QDir().mkpath(Path("work")) && SetMode(Path("work"), 0777));
        QVERIFY(WriteFile(Path("work/keep.tlk"), kOriginal) && SetMode(Path("work/keep.tlk"), 0666));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(Path("work/keep.tlk"));
        QVERIFY(doc != nullptr);
        QTest::keyClicks(doc->tedit, "X");
        // Taken after the edit, so it holds modified as true and the old path as title. A refused
        // Save As must not give the window the new name.
        const TDocumentState before = StateOf(doc);
        const QStringList menuBar = fx.MenuTitles();
        const QString target = Refuse(how);
        const QString original = OriginalAfter(how);
        // These snapshots follow Refuse(), whose own changes are thus part of the starting point.
        // With the folder vanished, original is gone/keep.tlk and target work/keep.tlk; the
        // target's list is empty and must stay so, which shows that the folder was not made again.
        const mode_t mode = ModeOf(original);
        const QStringList entries = Entries(QFileInfo(original).path());
        const QStringList targetEntries = Entries(QFileInfo(target).path());
        // A plain save asks for no name, so an answer is prepared only for Save As.
        if (saveAs)
            TNextAnswer::File(target);
        TNextAnswer::Box(TBoxAnswer::Ok);
        {
            TUnprivileged user;
            if (!user.Active())
                QSKIP("root could not act as an ordinary user, so permissions do not apply");
            QVERIFY(fx.Trigger(saveAs ? CM_FILESAVEAS : CM_FILESAVE));
        }
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().caption, kAppCaption);
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("Unable to write file %1 to disk.").arg(target));
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), "Not saved: " + QString::fromLocal8Bit(std::strerror(reason)));
        QVERIFY(StateOf(doc) == before);
        QCOMPARE(fx.MenuTitles(), menuBar);
        QVERIFY(fx.Enabled(CM_FILESAVE));
        // No temporary file is left behind, and the old file is as it was.
        QCOMPARE(Entries(QFileInfo(original).path()), entries);
        QCOMPARE(Entries(QFileInfo(target).path()), targetEntries);
        QCOMPARE(ModeOf(original), mode);
        QCOMPARE(ReadFile(original), kOriginal);
        // Nothing of the text was lost: it saves whole where the disk allows.
        TNextAnswer::File(Path("rescued.tlk"));
        // Runs outside the block above and into the test's main folder, where nothing was taken
        // away. The count of boxes staying at one shows that this save raised none.
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(ReadFile(Path("rescued.tlk")), kEdited);
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void saveOntoAFileThatVanishedWritesItAnew()
    {
        const QString path = Path("keep.tlk");
        QVERIFY(WriteFile(path, kOriginal));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        QVERIFY(doc != nullptr);
        QTest::keyClicks(doc->tedit, "X");
        // Only the file is gone and its folder remains, so the save can succeed, unlike the
        // FolderVanished case.
        QVERIFY(QFile::remove(path));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(ReadFile(path), kEdited);
        // The parentheses around the braces keep the macro from taking the commas for further
        // arguments.
        QCOMPARE(StateOf(doc), (TDocumentState{path, QString::fromLatin1(kEdited), false}));
    }

    void saveInAFolderThatRefusesNewFilesWritesTheFileInPlace_data()
    {
        QTest::addColumn<bool>("immutable");
        QTest::newRow("no write permission (EACCES)") << false;
        QTest::newRow("immutable (EPERM)") << true;
    }
    void saveInAFolderThatRefusesNewFilesWritesTheFileInPlace()
    {
        QFETCH(bool, immutable);
        // The folder refuses the temporary file; the file itself may be written.
        QVERIFY(QDir().mkpath(Path("work")) && SetMode(Path("work"), 0777));
        QVERIFY(WriteFile(Path("work/keep.tlk"), kOriginal) && SetMode(Path("work/keep.tlk"), 0666));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(Path("work/keep.tlk"));
        QVERIFY(doc != nullptr);
        QTest::keyClicks(doc->tedit, "X");
        const QStringList entries = Entries(Path("work"));
        {
            // Optional, so that each row builds just the guard it needs, yet the guard lives on
            // past the if and covers the save.
            std::optional<TImmutableFolder> locked;
            std::optional<TUnprivileged> user;
            if (immutable) {
                locked.emplace(Path("work"));
                if (!locked->Set())
                    QSKIP("no folder can be made immutable here (root on a file system with the flag)");
            } else {
                // The mode has to change before the switch to the ordinary user, who may not own
                // the folder.
                QVERIFY(SetMode(Path("work"), 0555));
                user.emplace();
                if (!user->Active())
                    QSKIP("root could not act as an ordinary user, so permissions do not apply");
            }
            QVERIFY(fx.Trigger(CM_FILESAVE));
        }
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(ReadFile(Path("work/keep.tlk")), kEdited);
        QCOMPARE(Entries(Path("work")), entries);
        // 07777 drops the file type bits; the permissions must be those set before the save.
        QCOMPARE(ModeOf(Path("work/keep.tlk")) & 07777, mode_t(0666));
        QVERIFY(!doc->tedit->IsModified());
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void inPlaceWriteFailingAtAnyByteKeepsTheOldBytes_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("now");
        QTest::newRow("longer") << QByteArray("0001\n0002\n") << QByteArray("0001\r\n0002\r\n0003\r\n");
        QTest::newRow("shorter") << QByteArray("0001\r\n0002\r\n0003\r\n") << QByteArray("0001\n0002\n");
        QTest::newRow("as long") << QByteArray("0001\n0002\n") << QByteArray("9999\n8888\n");
        // With no new bytes there is no byte to fail at, so the loop does not run and this row
        // checks only the write that succeeds.
        QTest::newRow("emptied") << QByteArray("0001\n") << QByteArray();
        QTest::newRow("from empty") << QByteArray() << QByteArray("0001\n");
    }
    void inPlaceWriteFailingAtAnyByteKeepsTheOldBytes()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        const QString path = Path("keep.tlk");
        // Fails once at every byte of the new content. In the "longer" row that is 0 to 17 over
        // ten old bytes; a failure at 12 lies past the old end, and the file must still come back
        // as exactly those ten.
        for (qint64 failAt = 0; failAt < now.size(); ++failAt) {
            // The old bytes are written anew each round, so one round's result does not carry into
            // the next.
            QVERIFY(WriteFile(path, old));
            QVERIFY2(!WriteFileInPlace(path, now, failAt), qPrintable(QString::number(failAt)));
            QVERIFY2(ReadFile(path) == old, qPrintable(QStringLiteral("failed at byte %1").arg(failAt)));
        }
        QVERIFY(WriteFile(path, old));
        QVERIFY(WriteFileInPlace(path, now));
        QCOMPARE(ReadFile(path), now);
        // Exactly one name may be in the folder: the writes leave no helper file behind.
        QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("keep.tlk")});
    }

    void inPlaceSaveOnAFullDiskKeepsTheOldFile()
    {
        // 64 KB with 24 KB in use and a 19,600-byte document: its new text
        // of 65,534 bytes cannot fit, and the folder refuses a new file.
        if (::geteuid() != 0)
            QSKIP("only root can mount the small disk this needs");
        const QString disk = Path("disk");
        QVERIFY(QDir().mkpath(disk));
        // Declared before the fixture and so destroyed after it: the disk goes away once the
        // program is closed.
        TSmallDisk small(disk, "size=64k,mode=0777");
        if (!small.Mounted())
            QSKIP("no tmpfs could be mounted here");
        // Leaves at most 65,536 - 24,576 = 40,960 bytes for the document, even if the room its old
        // text takes is used again.
        QVERIFY(WriteFile(disk + "/filler", QByteArray(24 * 1024, 'x')));
        const QByteArray original = ManyLines(3920);
        const QString path = disk + "/keep.tlk";
        QVERIFY(WriteFile(path, original) && SetMode(path, 0666));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        QVERIFY(doc != nullptr);
        // 13,106 times 5 plus 4 is 65,534 bytes, just under the 65,535 that are refused on
        // opening.
        doc->tedit->SetText(QString("1111\n").repeated(13106) + "1111");
        // Set by hand so that the check for a still modified document at the end does not depend
        // on what SetText() does to the flag.
        doc->tedit->document()->setModified(true);
        // This mode belongs to the root of the mounted disk and goes with it, so cleanup() has no
        // need to restore it.
        QVERIFY(SetMode(disk, 0555));
        const QStringList entries = Entries(disk);
        TNextAnswer::Box(TBoxAnswer::Ok);
        {
            TUnprivileged user;
            if (!user.Active())
                QSKIP("root could not act as an ordinary user, so permissions do not apply");
            QVERIFY(fx.Trigger(CM_FILESAVE));
        }
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("Unable to write file %1 to disk.").arg(path));
        // The message must name the full disk, not the folder's earlier refusal of a new file.
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Not saved: No space left on device"));
        QVERIFY(ReadFile(path) == original);
        QCOMPARE(Entries(disk), entries);
        QVERIFY(doc->tedit->IsModified());
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void saveKeepsTheFilesPermissionsAndLinks()
    {
        const QString path = Path("private.tlk");
        QVERIFY(WriteFile(path, kOriginal) && SetMode(path, 0600));
        // Makes a symbolic link named link.tlk that points to the file.
        QVERIFY(QFile::link(path, Path("link.tlk")));
        TAppFixture fx;
        TMyMDIChild* first = fx.Open(path);
        QTest::keyClicks(first->tedit, "X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), kEdited);
        QCOMPARE(ModeOf(path) & 07777, mode_t(0600));
        // The link names the same file, which gets a window of its own only
        // once the first is closed.
        first->close();
        QTRY_COMPARE(fx.Documents(), 0);
        // Saved through a symbolic link, the file it names is written and the link stays.
        QTest::keyClicks(fx.Open(Path("link.tlk"))->tedit, "Y");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QVERIFY(QFileInfo(Path("link.tlk")).isSymLink());
        // "Y" typed before "X0001" gives "YX0001": the second window read what the first one
        // saved.
        QCOMPARE(ReadFile(path), QByteArray("Y") + kEdited);
        QVERIFY(TNextAnswer::Shown().empty());
    }

    void closingWhenTheSaveFailsKeepsTheWindow()
    {
        QVERIFY(QDir().mkpath(Path("work")));
        QVERIFY(WriteFile(Path("work/keep.tlk"), kOriginal));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(Path("work/keep.tlk"));
        QTest::keyClicks(doc->tedit, "X");
        const TDocumentState before = StateOf(doc);
        QVERIFY(QDir().rename(Path("work"), Path("gone")));
        // Yes to saving, then the write fails: the window stays, and so does the program.
        for (int command : {0, int(CM_EXIT)}) {
            // The order matters: the question whether to save comes first, then the message that
            // the write failed.
            TNextAnswer::Box(TBoxAnswer::Yes);
            TNextAnswer::Box(TBoxAnswer::Ok);
            if (command == 0)
                doc->close();
            else
                QVERIFY(fx.Trigger(command));
            QCOMPARE(TNextAnswer::Shown().back().text,
                     QStringLiteral("Unable to write file %1 to disk.").arg(Path("work/keep.tlk")));
            QCOMPARE(fx.Documents(), 1);
            QVERIFY(fx.app->Frame->isVisible());
            QVERIFY(StateOf(doc) == before);
        }
        QCOMPARE(ReadFile(Path("gone/keep.tlk")), kOriginal);
        // Two rounds with two boxes each.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(4));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }
};

// Supplies main(), which sets up the application and runs the test slots. The .moc file is
// included after the class because Q_OBJECT is used in a source file and the generated code needs
// the full definition.
QTEST_MAIN(THostileFilesTest)
#include "hostilefiles_test.moc"
