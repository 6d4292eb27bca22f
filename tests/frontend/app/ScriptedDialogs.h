// Answers for the main window's dialogs and message boxes, and a record of
// what they were asked and told, so tests drive the real main window.
#pragma once

#include <QQueue>
#include <QStringList>
#include <QUrl>

#include "app/UserDialogs.h"

namespace tarne::test {

class ScriptedDialogs : public TUserDialogs {
public:
    QQueue<Answer> Answers;             // for askYesNoCancel; Cancel when empty
    QQueue<FileChoice> OpenChoices;     // for openFile; cancelled when empty
    QQueue<QString> SaveChoices;        // for saveFile; cancelled when empty
    QStringList Questions, Informations, Warnings;
    QStringList FileDialogTitles;       // every file dialog's title
    QStringList LastFilters;
    QString LastProposed;

    Answer askYesNoCancel(QWidget*, const QString& text) override {
        Questions << text;
        return Answers.isEmpty() ? Answer::Cancel : Answers.dequeue();
    }
    void information(QWidget*, const QString& text) override { Informations << text; }
    void warning(QWidget*, const QString& text) override { Warnings << text; }
    FileChoice openFile(QWidget*, const QString& title, const QStringList& filters) override {
        FileDialogTitles << title;
        LastFilters = filters;
        return OpenChoices.isEmpty() ? FileChoice{} : OpenChoices.dequeue();
    }
    QString saveFile(QWidget*, const QString& title, const QStringList& filters, const QString& proposed) override {
        FileDialogTitles << title;
        LastFilters = filters;
        LastProposed = proposed;
        return SaveChoices.isEmpty() ? QString() : SaveChoices.dequeue();
    }
    void clear() {
        Questions.clear();
        Informations.clear();
        Warnings.clear();
        FileDialogTitles.clear();
    }
};

class RecordedPrograms : public TExternalPrograms {
public:
    bool Starts = true;                 // whether a program starts
    QList<QStringList> Started;         // program, then its arguments
    QList<QUrl> Opened;
    bool startDetached(const QString& program, const QStringList& arguments) override {
        Started << (QStringList{program} + arguments);
        return Starts;
    }
    bool openUrl(const QUrl& url) override {
        Opened << url;
        return true;
    }
};

}  // namespace tarne::test
