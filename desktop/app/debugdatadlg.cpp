#include "desktop/app/debugdatadlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "core/run/runoptions.h"
#include "desktop/platform/filedialog.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/resources/strings.h"

namespace {

const char kDataSetFilter[] = "Data Files(*.DAT)|*.DAT|All Files (*.*)|*.*|";

} // namespace

TDebugDataDlg::TDebugDataDlg(QWidget* parent, TRunOptions& options)
    : TDialog(parent, kDebugDataDialog), edit(new QLineEdit), usedebugcheck(new QCheckBox),
      usedatasetcheck(new QCheckBox), folder_(QFile::decodeName(options.Folder.c_str())), options_(options)
{
    Bind(IDC_DATANAME, edit);
    Bind(IDC_USEDEBUG, usedebugcheck);
    Bind(IDC_USEDATASET, usedatasetcheck);
    connect(Button(IDC_BROWSEDATA), &QPushButton::clicked, this, &TDebugDataDlg::CmBrowse);
}

void TDebugDataDlg::SetupWindow()
{
    edit->insert(QFile::decodeName(options_.DataName.c_str()));
    usedebugcheck->setChecked(options_.DebugIt != 0);
    usedatasetcheck->setChecked(options_.DataSet != 0);
}

bool TDebugDataDlg::CanClose()
{
    const QByteArray name = QFile::encodeName(edit->text());
    if (usedatasetcheck->isChecked() && name.isEmpty()) {
        MessageBox(this, Caption::DataSetInfo, QString::fromLatin1(kNameDataSetText));
        return false;
    }
    // Kept whole, however long; the machine gets what its field holds.
    options_.DataName = name.toStdString();
    options_.DebugIt = usedebugcheck->isChecked() ? 1 : 0;
    options_.DataSet = usedatasetcheck->isChecked() ? 1 : 0;
    return true;
}

// The name a data set at path is given: relative to the folder a relative
// name is looked up in, when the file lies inside it; else the whole path.
QString TDebugDataDlg::NameFor(const QString& path) const
{
    const QDir base(folder_.isEmpty() ? QDir::currentPath() : folder_);
    const QString relative = base.relativeFilePath(path);
    if (relative.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(relative))
        return QDir::cleanPath(path);
    return relative;
}

void TDebugDataDlg::CmBrowse()
{
    const QString path = OpenFileName(this, QString::fromLatin1(kDataSetFilter), folder_);
    if (path.isEmpty())
        return;
    edit->setText(NameFor(path));
    usedatasetcheck->setChecked(true);
}
