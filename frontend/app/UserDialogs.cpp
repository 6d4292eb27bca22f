#include "app/UserDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "core/InOutError.h"

namespace tarne {

QString MessageText(const QString& text) {
    return QString::fromStdString(shownMessage(text.toStdString(), MessageStyle::Box));
}

TUserDialogs::Answer TStandardDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
    const auto button = QMessageBox::question(parent, QStringLiteral("Confirm"), MessageText(text),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void TStandardDialogs::information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Information"), MessageText(text));
}

void TStandardDialogs::warning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Warning"), MessageText(text));
}

TUserDialogs::FileChoice TStandardDialogs::openFile(QWidget* parent, const QString& title,
                                                    const QStringList& filters) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

QString TStandardDialogs::saveFile(QWidget* parent, const QString& title, const QStringList& filters,
                                   const QString& proposed) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("tq7d"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool TExternalPrograms::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool TExternalPrograms::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace tarne
