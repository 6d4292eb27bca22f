// TUserDialogs: every question, message and file dialog the main window and
// its run command put to the user, behind one interface, so that tests
// answer them instead of a person. TStandardDialogs shows the real ones.
//
// TExternalPrograms: the programs the main window starts without waiting
// for them (text editor, help viewers, web browser); tests record the
// requests instead.
#pragma once

#include <QString>
#include <QStringList>

class QUrl;
class QWidget;

namespace tarne {

class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;

    enum class Answer { Yes, No, Cancel };

    // "\r" in a text is a line break.
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& text) = 0;

    // The chosen existing file and the 1-based index of the filter chosen,
    // or an empty path when cancelled.
    struct FileChoice {
        QString path;
        int filterIndex = 0;
    };
    virtual FileChoice openFile(QWidget* parent, const QString& title, const QStringList& filters) = 0;
    // The chosen name, or empty when cancelled. Asks before overwriting.
    virtual QString saveFile(QWidget* parent, const QString& title, const QStringList& filters,
                             const QString& proposed) = 0;
};

class TStandardDialogs : public TUserDialogs {
public:
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    FileChoice openFile(QWidget* parent, const QString& title, const QStringList& filters) override;
    QString saveFile(QWidget* parent, const QString& title, const QStringList& filters,
                     const QString& proposed) override;
};

class TExternalPrograms {
public:
    virtual ~TExternalPrograms() = default;
    // Starts `program` with `arguments` (no shell); false when it cannot start.
    virtual bool startDetached(const QString& program, const QStringList& arguments);
    // Opens a file or web address with the desktop's program for it.
    virtual bool openUrl(const QUrl& url);
};

// "\r" line breaks of the program's messages as the boxes show them.
QString MessageText(const QString& text);

}  // namespace tarne
