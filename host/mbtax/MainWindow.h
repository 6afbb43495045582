/*
 * Declares the window that shows a ReturnFile and saves it to the path it was given. It refers to
 * the file without owning it, and its pages point at the file's returns, so the file must outlive
 * the window.
 */
#pragma once

#include "mbtax/ReturnFile.h"

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The pages of a return file, with the chosen return's totals and messages below them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(const QString& path, ReturnFile& file);
    ~MainWindow() override;

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // In the order of m_stack.
    struct Page
    {
        // Owned by the scroll area around it.
        BaseTaxPage* widget;
        TaxReturn* taxReturn;
        QString title;
    };

    void LayOut();
    void AddForm(TaxReturn& taxReturn, const TaxReturn::Form& form, QTreeWidgetItem& returnItem);
    void Choose(const QTreeWidgetItem* item);
    const Page& CurrentPage() const;
    void OnEdited(TaxReturn& taxReturn, const CTaxData_Form& form);
    void ShowResults();
    QStringList Refusals() const;
    // Answers false, after telling the user why, if the file could not be written.
    bool Save();
    // May ask the user, and may save, before it answers.
    bool MayClose();

    const QString m_path;
    ReturnFile& m_file;
    std::vector<Page> m_pages;
    QTreeWidget* m_list;
    QStackedWidget* m_stack;
    QLabel* m_totals;
    QPlainTextEdit* m_messages;
};
