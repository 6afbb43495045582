#pragma once

#include "dorvanix/PpgWizardPage.h"

#include <QDialog>

#include <list>

class QTabWidget;

// Shows one worksheet, or one per dependant on tabs. OK commits them all; Cancel none.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes the pages over.
    WorksheetDialog(const std::list<PpgWizardPage*>& pages, QWidget* parent);

    void accept() override;

protected:
    // With one page, for the derived dialog to fill.
    explicit WorksheetDialog(QWidget* parent) : WorksheetDialog({new PpgWizardPage(nullptr)}, parent) {}
    PpgWizardPage& Page() { return *m_pages.front(); }

    void showEvent(QShowEvent* event) override;

private:
    std::list<PpgWizardPage*> m_pages;
    QTabWidget* m_tabs;
};
