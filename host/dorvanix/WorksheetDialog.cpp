/*
 * Gathers worksheet pages on tabs and closes them as one transaction. On OK, accept has the pages
 * take their entries and then commits the drafts; Cancel goes to reject, which commits nothing.
 * The page list must not be empty, since showing the dialog asks for its first page.
 */
#include "dorvanix/WorksheetDialog.h"

#include <QDialogButtonBox>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

WorksheetDialog::WorksheetDialog(const std::list<PpgWizardPage*>& pages, QWidget* parent)
    : QDialog(parent), m_pages(pages), m_tabs(new QTabWidget(this))
{
    m_tabs->setTabBarAutoHide(true);
    for (PpgWizardPage* page : pages)
        m_tabs->addTab(page, tr("Dependant %1").arg(m_tabs->count() + 1));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void WorksheetDialog::accept()
{
    // The first refusal brings its page to the front and keeps the dialog open. Committing in this
    // loop would leave earlier pages saved when a later one refuses.
    for (PpgWizardPage* page : m_pages) {
        if (!page->TakeEntries()) {
            m_tabs->setCurrentWidget(page);
            return;
        }
    }
    for (PpgWizardPage* page : m_pages)
        page->Commit();
    QDialog::accept();
}

// Typing starts at the first entry rather than on the tabs.
void WorksheetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as after minimizing, and must not move the
    // focus.
    if (event->spontaneous())
        return;
    for (QWidget* widget : Page().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
